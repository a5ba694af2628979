// Reads what the GPU drew: the bound framebuffer's pixels into an Image (screenshots, render textures).
#pragma once

#include "engine/io/Image.h"
#include "engine/io/OpaqueRows.h"

namespace stage {

// How the framebuffer's rows lie: a window's run bottom-up, our render textures' top-down.
enum class RowOrder { BottomFirst, TopFirst };

// The width x height pixels from (x, y) of the bound framebuffer (its bottom left by default),
// returned top row first, premultiplied RGBA as drawn. Call after the renderer has flushed.
Image readFramebufferPixels(int width, int height, RowOrder order, int x = 0, int y = 0);
// The same pixels of a bottom-up framebuffer as an opaque picture, whatever alpha the drawing
// left, read a band of rows at a time: only the rows and one band are ever held.
OpaqueRows readFramebufferOpaqueRows(int width, int height, int x = 0, int y = 0);

}  // namespace stage
