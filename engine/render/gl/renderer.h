#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/module.h"
#include "engine/render/frame_builder.h"
#include "engine/render/gl/gpu_mesh_cache.h"
#include "engine/render/gl/gpu_texture_cache.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/ui_draw_list.h"

namespace eng {

class Camera;

// Draws each frame on OpenGL ES 3.0 (the WebGL2 subset): every live camera in order of depth
// (meshes, sky, blob shadows, trails, transparent meshes, particles), then for the main camera
// the debug lines and the world-space interface batches, then the screen-space interface over
// everything, then presents. Add it as the last module, after the one that fills the interface
// list, so that it draws the finished frame.
class Renderer final : public Module {
  public:
    // Needs a current GLES 3.0 context. `present` shows the finished frame (swaps buffers).
    explicit Renderer(std::function<void()> present);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;

    void render(Engine& engine) override;

    // The interface's list for this frame; read during render(), never changed.
    void setUiDrawList(const UiDrawList* list) { ui_ = list; }
    // The next frame is also written to `path` as PNG, before it is presented.
    void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // Whether the last requested screenshot was written; empty until one was taken.
    std::optional<bool> screenshotWritten() const { return screenshotWritten_; }

    // GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& deviceName() const { return deviceName_; }
    // Gathered for the main camera (or the last camera drawn) in the last frame.
    const FrameBuilder::Stats& stats() const { return stats_; }

  private:
    void drawCamera(const Camera& camera, bool isMain);
    void drawMeshes(const std::vector<MeshBatch>& batches);
    void drawSky();
    void drawShadows();
    void drawRibbons();
    void drawParticles();
    void drawDebugLines();
    void drawUi(bool worldSpace);
    void setSceneUniforms(ShaderProgram& program);
    void pointInstances(size_t first);
    template <class T>
    void uploadStream(GLuint buffer, const std::vector<T>& data);

    std::function<void()> present_;
    const UiDrawList* ui_ = nullptr;
    std::string screenshotPath_;
    std::optional<bool> screenshotWritten_;
    std::string deviceName_;
    long frame_ = 0;
    int width_ = 0, height_ = 0;

    FrameBuilder builder_;
    FrameBuilder::Stats stats_;
    GpuMeshCache meshes_;
    GpuTextureCache textures_;
    // Mesh programs by [lit][textured].
    std::unique_ptr<ShaderProgram> meshPrograms_[2][2];
    std::unique_ptr<ShaderProgram> sky_, shadow_, particle_, ribbon_, line_, uiProgram_;
    GLuint instanceBuffer_ = 0, quadBuffer_ = 0, streamBuffer_ = 0;
    GLuint emptyArray_ = 0, quadArray_ = 0, ribbonArray_ = 0, lineArray_ = 0, uiArray_ = 0;
    std::vector<float> lineVertices_;
    std::vector<UiVertex> uiVertices_;
};

}  // namespace eng
