#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/module.h"
#include "engine/render/frame_builder.h"
#include "engine/render/ui_draw_list.h"

namespace eng {

// Draws each frame on OpenGL ES 3.0 (the WebGL2 subset): every live camera in order of depth
// (its backdrop canvases, then in its viewport meshes, sky, blob shadows, trails, transparent
// meshes, particles, and for the main camera the debug lines and the world-space interface
// batches), then the screen-space interface over everything, then presents (at once, or with a
// frame in flight when the next frame starts). Add it as the last module, after the one that
// fills the interface list, so that it draws the finished frame.
class Renderer final : public Module {
  public:
    // Needs a current GLES 3.0 context. `present` shows the finished frame (swaps buffers).
    explicit Renderer(std::function<void()> present);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;

    void render(Engine& engine) override;

    // The interface's list for this frame; read during render(), never changed.
    void setUiDrawList(const UiDrawList* list);
    // The next frame is also written to `path` as PNG, before it is presented.
    void requestScreenshot(std::string path);
    // Writes the last frame drawn to `path` now, and drops a request not yet taken. Only an
    // offscreen surface is sure to keep its pixels once the frame is presented.
    void writeScreenshot(const std::string& path);
    // Whether the last requested screenshot was written; empty until one was taken.
    std::optional<bool> screenshotWritten() const;

    // The scenes (everything but the screen-space interface) draw at about this many pixels,
    // into a buffer of their own that is then stretched over the screen (copied, when it fits
    // it) before the interface draws on top at full resolution: on a larger screen they draw at
    // a smaller scale; from half the size down the scale is the nearest whole fraction, and the
    // stretch copies blocks. 0: always full.
    void setScenePixelBudget(long pixels);
    // The scale the scenes drew at in the last frame (1: full resolution).
    float sceneScale() const;

    // Samples per scene pixel (0 or 1: none): the scenes' edges are smoothed by multisampling,
    // resolved before the stretch. Up to what the driver allows.
    void setSceneSamples(int samples);
    // The edges of materials that ask for it (Material::smoothEdges) are smoothed by a luma edge
    // filter over the screen areas they cover, before the stretch: where multisampling costs too
    // much, as the filter's cost goes with the pixels it covers. Left out while the scenes are
    // multisampled.
    void setSceneEdgeFilter(bool on);

    // With a frame in flight, each frame is presented when the next one starts to draw, not as
    // soon as it is drawn: a software rasteriser's threads then finish it while the game
    // prepares the next frame, as a GPU would, and the picture shows up to a frame later.
    void setFrameInFlight(bool on);
    // GL_RENDERER names a rasteriser that runs on the CPU (llvmpipe, softpipe, SwiftShader).
    bool softwareRasteriser() const;

    // GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& deviceName() const;
    // Gathered for the main camera (or the last camera drawn) in the last frame.
    const FrameBuilder::Stats& stats() const;

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
