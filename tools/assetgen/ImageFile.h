// Encoding cairo surfaces as the game's PNG and JPEG files, and reading them back for previews.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// PNG with straight (non-premultiplied) alpha, no time or text chunks: same pixels, same bytes.
std::vector<uint8_t> encodePng(cairo_surface_t* surface);

// Baseline JPEG of the surface flattened onto opaque black.
std::vector<uint8_t> encodeJpeg(cairo_surface_t* surface, int quality = 90);

// PNG or JPEG chosen by the file name's extension; empty on an unknown extension.
std::vector<uint8_t> encodeFor(const std::string& fileName, cairo_surface_t* surface);

// Reads a PNG or JPEG file into an ARGB32 surface; nullptr (and `error`) when it cannot.
cairo_surface_t* loadImage(const std::string& path, std::string* error = nullptr);

// Writes bytes to `path` through a temporary file and a rename, so a crash leaves no half file.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);

bool hasExtension(const std::string& fileName, const std::string& extension);

}  // namespace assetgen
