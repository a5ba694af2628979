// The henna levels' hands and feet, their ten designs each in fresh and stained henna, and the
// thumbnails of the designs.
#include "art/HennaBody.h"
#include "art/HennaDesigns.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Thumbnail.h"

#include <string>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr const char* kFolder = "MehndiView";

// The selection scene places each design 6 units below the hand, the application scene (which
// flips them) 6 units above: a design kept inside the hand moved by 12 stays on it in both.
constexpr double kSelectionSlack = -12;

// A picture of the application scene cut out around (cx, cy). `flippedY`: the scene shows it
// flipped vertically, so it is stored upside down.
void cut(const std::string& file, int width, int height, double cx, double cy, bool flippedY,
         std::function<void(cairo_t*)> paint)
{
    Asset a;
    a.folder = kFolder;
    a.file = file;
    a.width = width;
    a.height = height;
    a.priority = kFullQuality;
    a.draw = [=](cairo_t* cr, int w, int h) {
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, 1, flippedY ? 1 : -1);
        cairo_translate(cr, -cx, -cy);
        paint(cr);
        cairo_restore(cr);
    };
    add(std::move(a));
}

// A tile with one hand or foot close up, showing design n stained.
void thumb(const std::string& file, bool hand, int n)
{
    addPicture(kFolder, file, 100, 100, [hand, n](cairo_t* cr, int w, int h) {
        thumbnailTile(cr, w, h, hand ? marigold() : rose());
        cairo_save(cr);
        cairo_new_path(cr);
        roundedRect(cr, 8, 6, w - 16, h - 16, 14);
        cairo_clip(cr);
        cairo_translate(cr, w / 2.0, h / 2.0 - 2);
        // The hand as the selection shows it (fingers up), the foot toes down.
        const double scale = hand ? 0.215 : 0.19;
        cairo_scale(cr, scale, hand ? scale : -scale);
        if (hand) {
            cairo_translate(cr, -190, -560);
            henna::paintHands(cr);
            henna::onHands(cr, 0, [&] { henna::handDesign(cr, n, hennaStained(), 3.6); });
        } else {
            cairo_translate(cr, -222, -330);
            henna::paintFeet(cr);
            henna::onFeet(cr, [&] { henna::footDesign(cr, n, hennaStained(), 3.6); });
        }
        cairo_restore(cr);
    });
}

const Recipes recipes([] {
    cut("HMHand.png", 768, 880, 384, 555, true, henna::paintHands);
    cut("HMNail0.png", 768, 300, 384, 350, true, henna::paintNails);
    cut("LMLeg.png", 768, 920, 389, 518, false, henna::paintFeet);
    for (int n = 1; n <= henna::kDesignCount; ++n) {
        const std::string num = std::to_string(n);
        for (const auto& [prefix, ink] : {std::pair{"Mehndi", hennaFresh()}, std::pair{"RedMehndi", hennaStained()}}) {
            const Rgba colour = ink;
            cut(std::string("HM") + prefix + num + ".png", 768, 880, 384, 549, true, [n, colour](cairo_t* cr) {
                henna::onHands(cr, kSelectionSlack, [&] { henna::handDesign(cr, n, colour); });
            });
            cut(std::string("LM") + prefix + num + ".png", 768, 920, 390, 444, false, [n, colour](cairo_t* cr) {
                henna::onFeet(cr, [&] { henna::footDesign(cr, n, colour); });
            });
        }
        thumb("HMMehndiThumb" + num + ".png", true, n);
        thumb("LMMehndiThumb" + num + ".png", false, n);
    }
});

}  // namespace

}  // namespace assetgen
