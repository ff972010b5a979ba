#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/options.h"

namespace eng {
class Engine;
class Module;
class Renderer;
class SdlPlatform;
}  // namespace eng

namespace ruzar {

class PointerScript;

// Registers the scenes and creates the game's modules (physics, render world, interface, audio),
// adding them to the engine in the order they are to run; runWindow adds the renderer after them
// and keeps them for as long as the window is open. The renderer is passed so that the interface
// can hand it its draw list. Scene 0 is loaded afterwards.
using SceneSetupFn =
    std::function<std::vector<std::unique_ptr<eng::Module>>(eng::Engine&, eng::Renderer&)>;

// Runs the game in a window until it quits or `--frames` are done. With `--screenshot` it renders
// offscreen instead (no window system needed) with fixed 1/60 s frames and writes the last frame
// as PNG. Returns the process exit code; failures are reported on standard error. In a browser
// page it returns before the first frame, which the page's animation callback then runs: the
// hook must own whatever it uses.
// `beforeFrame`, when given, runs before every frame (the bot's turn) and ends the loop by
// returning false.
using FrameHook = std::function<bool(eng::Engine&, eng::SdlPlatform&)>;
int runWindow(const Options& options, const SceneSetupFn& setup, const FrameHook& beforeFrame = {});

// A hook for runWindow that replays `script` on the window's own pointer, beside the mouse.
FrameHook replayPointer(PointerScript script);

}  // namespace ruzar
