// What both hosts need to play a script: reading it, drawing and reading the screen for a shot,
// and saying how much memory the process holds.
#pragma once

#include "engine/io/OpaqueRows.h"
#include "hosts/headless/Script.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace stage {
class GLRenderer;
class Renderer;
}  // namespace stage

namespace hosts {

// The script in `file` ("-": standard input; "": the built-in demo); nothing (and a message on
// `err`) when it cannot be read. Parse errors are in the result.
std::optional<ParsedScript> loadScript(const std::string& file, std::ostream& err);

// Draws the scene into `screen`'s framebuffer as it stands and reads it back as a phone shows it:
// opaque. `frameRenderer` is given back to the director afterwards; `betweenDrawAndRead` runs
// once the scene is drawn, before the pixels are read.
stage::OpaqueRows drawAndReadScreen(stage::GLRenderer& screen, stage::Renderer& frameRenderer, std::string& error,
                                    const std::function<void()>& betweenDrawAndRead = nullptr);
// Draws a frame of the scene as it stands, as a window's next frame would (nothing where nothing
// changed: the screen keeps the last one), and returns the screen as drawAndReadScreen() does.
stage::OpaqueRows drawFrameAndReadScreen(stage::GLRenderer& screen, std::string& error);

// "resident 412.3 MB, peak 430.1 MB": what the process holds now, and the most it has held.
std::string memoryInUse();

}  // namespace hosts
