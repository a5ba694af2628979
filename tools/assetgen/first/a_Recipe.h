// Registration shorthand for the first-version recipes of the styling and henna scenes.
#pragma once

#include "../Registry.h"
#include "FirstKit.h"

#include <functional>
#include <string>
#include <utility>

namespace firstA {

inline constexpr const char* kFirstVersion = "first-1";

inline void image(const std::string& folder, const std::string& file, int w, int h,
                  std::function<void(cairo_t*, int, int)> draw) {
    assetgen::add(assetgen::Asset{folder, file, w, h, kFirstVersion, std::move(draw)});
}

// An image cut out of the design-space picture so that design point (cx, cy) is its centre.
inline void layer(const std::string& folder, const std::string& file, int w, int h, double cx, double cy,
                  std::function<void(cairo_t*)> paint) {
    image(folder, file, w, h, [cx, cy, paint](cairo_t* cr, int width, int height) {
        cairo_save(cr);
        firstkit::designSpace(cr, width, height, cx, cy);
        paint(cr);
        cairo_restore(cr);
    });
}

}  // namespace firstA
