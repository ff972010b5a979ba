#include "engine/render/gl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gpu_mesh_cache.h"
#include "engine/render/gl/gpu_texture_cache.h"
#include "engine/render/gl/screenshot.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/render_world.h"
#include "engine/render/ui_flat_runs.h"

namespace eng {

namespace {

// 64 + 36 + 16 + 16 bytes: plain floats without padding, the normal matrix being three columns of
// 12 bytes, which is how pointInstances steps through it.
static_assert(sizeof(MeshInstance) == 132, "instance layout must match the vertex attributes");
static_assert(sizeof(UiVertex) == 36, "interface vertex layout must match the attributes");

constexpr long kEvictEvery = 120;     // frames between cache clean-ups
constexpr long kMaxIdleFrames = 300;  // GPU copies of assets not drawn for this long go
// A software rasteriser's threads start on what was submitted only at a flush; the opaque
// meshes are flushed in pieces of about this many triangles, so that its threads draw the
// nearest pieces while this thread still prepares the rest.
constexpr long kTrianglesPerFlush = 8000;
// Under this many texels per pixel (mip level 0.4) an interface texture is drawn from level 0
// alone: the nearest mip level there is level 0 anyway.
constexpr float kLevelZeroBelow = 1.32f;
// Scene pixels around an area of smoothed edges that the edge filter also covers: the edge
// filter reads this far along an edge.
constexpr float kEdgeMargin = 8;

// Rasterisers that run on the CPU, by the start of GL_RENDERER.
bool isSoftwareRasteriser(const std::string& device) {
    // Searching backwards from position 0 can match only at the very start, so a device name that
    // holds one of these words further in does not count.
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"})
        if (device.rfind(name, 0) == 0) return true;
    return false;
}

// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
void* offset(size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

// Attribute `location` reads `components` floats at `at` bytes into each element of `stride`,
// from the buffer bound now; `perCopy` advances once per instance.
void floatAttribute(GLuint location, GLint components, size_t stride, size_t at, bool perCopy) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          offset(at));
    glVertexAttribDivisor(location, perCopy ? 1 : 0);
}

}  // namespace

// The GL side: programs, buffers and GPU copies of assets; kept out of the header so that only
// this file sees the GLES declarations.
class Renderer::Impl {
  public:
    explicit Impl(std::function<void()> present);
    ~Impl();

    void render(Engine& engine);
    void writeScreenshot(const std::string& path);

    std::function<void()> present_;
    const UiDrawList* ui_ = nullptr;
    std::string screenshotPath_;
    std::optional<bool> screenshotWritten_;
    std::string deviceName_;
    bool software_ = false;
    bool frameInFlight_ = false;
    int sceneSamples_ = 0;          // per scene pixel; 0: no multisampling
    bool sceneEdgeFilter_ = false;  // while not multisampled
    bool presentPending_ = false;   // the last frame drawn waits to be presented
    FrameBuilder::Stats stats_;
    long scenePixelBudget_ = 0;
    float sceneScale_ = 1;

  private:
    // Binds the buffer the scenes draw into at `width` x `height` pixels, made or resized first.
    void bindSceneTarget(int width, int height);
    void resolveScene();
    // The edge filter over the areas of this frame's smoothed edges, drawn over the stretched
    // scene: with it, so no pass of its own, and into the screen, which the rasteriser finishes
    // while the game goes on to the next frame.
    void smoothSceneEdges(bool blocks);
    // Draws the scene buffer over the whole screen, in blocks of `blocks` x `blocks` screen
    // pixels per scene pixel (1: unscaled), or smoothly when it is 0.
    void stretchScene(int blocks);
    // A rectangle of screen pixels (x, y from the bottom left, width, height) in scene pixels.
    glm::ivec4 sceneArea(glm::ivec4 screen) const;
    void drawCamera(const Camera& camera, bool isMain);
    void drawMeshes(const std::vector<MeshBatch>& batches);
    void drawSky();
    void drawShadows();
    void drawRibbons();
    void drawParticles();
    void drawDebugLines();
    // The interface's world-space batches, or its screen-space ones over every camera (its
    // soft or its sharp ones), or those of one camera's backdrop.
    void drawUi(bool worldSpace, const Camera* backdropOf = nullptr, bool soft = false);
    void setSceneUniforms(ShaderProgram& program);
    void pointInstances(size_t first);
    template <class T>
    void uploadStream(GLuint buffer, const std::vector<T>& data);

    const RenderWorld* world_ = nullptr;  // the one drawn in this frame
    long frame_ = 0;
    int width_ = 0, height_ = 0;
    FrameBuilder builder_;
    GpuMeshCache meshes_;
    GpuTextureCache textures_;
    // Mesh programs by [lit][textured].
    std::unique_ptr<ShaderProgram> meshPrograms_[2][2];
    std::unique_ptr<ShaderProgram> sky_, shadow_, particle_, ribbon_, line_, stretch_, edgeFilter_,
        uiProgram_, uiFlat_;
    // Level 0 only, smooth: for interface textures drawn at about their own size, and the scene
    // buffer read by the edge filter.
    GLuint levelZeroSampler_ = 0;
    std::vector<UiRun> uiRuns_;  // of the batch being drawn
    GLuint instanceBuffer_ = 0, quadBuffer_ = 0, streamBuffer_ = 0;
    GLuint emptyArray_ = 0, quadArray_ = 0, ribbonArray_ = 0, lineArray_ = 0, uiArray_ = 0,
           edgeArray_ = 0;
    std::vector<float> lineVertices_;
    std::vector<UiVertex> uiVertices_;
    GLuint sceneFramebuffer_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    // With multisampling the scenes draw into these and are resolved into the scene texture.
    int boundSamples_ = 0;
    GLuint multiFramebuffer_ = 0, multiColor_ = 0, multiDepth_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;  // the scene buffer's size
    int sceneFilter_ = 0;                   // the scene texture's filter
    // This frame's areas of smoothed edges, in scene pixels (x0, y0, x1, y1), over all cameras.
    std::vector<Vec4> edgeAreas_;
    std::vector<Vec2> edgeVertices_;
};

Renderer::Impl::Impl(std::function<void()> present) : present_(std::move(present)) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    deviceName_ = name ? name : "unknown";
    software_ = isSoftwareRasteriser(deviceName_);

    for (int lit = 0; lit < 2; ++lit)
        for (int textured = 0; textured < 2; ++textured)
            meshPrograms_[lit][textured] = std::make_unique<ShaderProgram>(
                shaders::kMeshVertex, shaders::kMeshFragment,
                std::string(lit ? "#define LIT\n" : "") + (textured ? "#define TEXTURED\n" : ""));
    sky_ = std::make_unique<ShaderProgram>(shaders::kSkyVertex, shaders::kSkyFragment);
    shadow_ = std::make_unique<ShaderProgram>(shaders::kShadowVertex, shaders::kShadowFragment);
    particle_ =
        std::make_unique<ShaderProgram>(shaders::kParticleVertex, shaders::kParticleFragment);
    ribbon_ = std::make_unique<ShaderProgram>(shaders::kRibbonVertex, shaders::kRibbonFragment);
    line_ = std::make_unique<ShaderProgram>(shaders::kLineVertex, shaders::kLineFragment);
    stretch_ = std::make_unique<ShaderProgram>(shaders::kStretchVertex, shaders::kStretchFragment);
    edgeFilter_ = std::make_unique<ShaderProgram>(shaders::kAreaVertex, shaders::kEdgeFragment);
    uiProgram_ = std::make_unique<ShaderProgram>(shaders::kUiVertex, shaders::kUiFragment);
    uiFlat_ =
        std::make_unique<ShaderProgram>(shaders::kUiVertex, shaders::kUiFragment, "#define FLAT\n");
    glGenSamplers(1, &levelZeroSampler_);
    glSamplerParameteri(levelZeroSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(levelZeroSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(levelZeroSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(levelZeroSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    GLuint buffers[3];
    glGenBuffers(3, buffers);
    instanceBuffer_ = buffers[0];
    quadBuffer_ = buffers[1];
    streamBuffer_ = buffers[2];
    GLuint arrays[6];
    glGenVertexArrays(6, arrays);
    emptyArray_ = arrays[0];
    quadArray_ = arrays[1];
    ribbonArray_ = arrays[2];
    lineArray_ = arrays[3];
    uiArray_ = arrays[4];
    edgeArray_ = arrays[5];

    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);

    glBindVertexArray(ribbonArray_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    floatAttribute(0, 3, sizeof(RibbonVertex), offsetof(RibbonVertex, position), false);
    floatAttribute(1, 4, sizeof(RibbonVertex), offsetof(RibbonVertex, color), false);
    floatAttribute(2, 2, sizeof(RibbonVertex), offsetof(RibbonVertex, uv), false);

    glBindVertexArray(lineArray_);
    floatAttribute(0, 3, 7 * sizeof(float), 0, false);
    floatAttribute(1, 4, 7 * sizeof(float), 3 * sizeof(float), false);

    glBindVertexArray(uiArray_);
    floatAttribute(0, 3, sizeof(UiVertex), offsetof(UiVertex, position), false);
    floatAttribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv), false);
    floatAttribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color), false);

    glBindVertexArray(edgeArray_);
    floatAttribute(0, 2, sizeof(Vec2), 0, false);
    glBindVertexArray(0);
}

Renderer::Impl::~Impl() {
    const GLuint buffers[] = {instanceBuffer_, quadBuffer_, streamBuffer_};
    glDeleteBuffers(3, buffers);
    const GLuint arrays[] = {emptyArray_, quadArray_, ribbonArray_,
                             lineArray_,  uiArray_,   edgeArray_};
    glDeleteVertexArrays(6, arrays);
    glDeleteSamplers(1, &levelZeroSampler_);
    if (sceneFramebuffer_) {
        glDeleteFramebuffers(1, &sceneFramebuffer_);
        glDeleteTextures(1, &sceneColor_);
        glDeleteRenderbuffers(1, &sceneDepth_);
    }
    if (multiFramebuffer_) {
        glDeleteFramebuffers(1, &multiFramebuffer_);
        const GLuint multi[] = {multiColor_, multiDepth_};
        glDeleteRenderbuffers(2, multi);
    }
}

void Renderer::Impl::bindSceneTarget(int width, int height) {
    if (!sceneFramebuffer_) {
        glGenFramebuffers(1, &sceneFramebuffer_);
        glGenRenderbuffers(1, &sceneDepth_);
    }
    if (width != sceneWidth_ || height != sceneHeight_) {
        sceneWidth_ = width;
        sceneHeight_ = height;
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
        // A texture's storage is immutable: a new size takes a new texture.
        glDeleteTextures(1, &sceneColor_);
        glGenTextures(1, &sceneColor_);
        glBindTexture(GL_TEXTURE_2D, sceneColor_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        sceneFilter_ = 0;
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  sceneDepth_);
        boundSamples_ = 0;  // the multisampled buffers take the new size too
    }
    if (sceneSamples_ > 0 && boundSamples_ != sceneSamples_) {
        if (!multiFramebuffer_) {
            glGenFramebuffers(1, &multiFramebuffer_);
            glGenRenderbuffers(1, &multiColor_);
            glGenRenderbuffers(1, &multiDepth_);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, multiFramebuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, multiColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sceneSamples_, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, multiDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sceneSamples_, GL_DEPTH_COMPONENT24,
                                         width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  multiColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  multiDepth_);
        boundSamples_ = sceneSamples_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneSamples_ > 0 ? multiFramebuffer_ : sceneFramebuffer_);
}

void Renderer::Impl::resolveScene() {
    if (sceneSamples_ <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multiFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneFramebuffer_);
    glBlitFramebuffer(0, 0, sceneWidth_, sceneHeight_, 0, 0, sceneWidth_, sceneHeight_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Renderer::Impl::smoothSceneEdges(bool blocks) {
    if (!sceneEdgeFilter_ || sceneSamples_ > 0 || edgeAreas_.empty()) return;  // never twice
    edgeVertices_.clear();
    const Vec2 size(sceneWidth_, sceneHeight_);
    for (const Vec4& area : edgeAreas_) {
        const Vec2 lo = glm::clamp(glm::floor(Vec2(area) - kEdgeMargin), Vec2(0), size);
        const Vec2 hi = glm::clamp(glm::ceil(Vec2(area.z, area.w) + kEdgeMargin), Vec2(0), size);
        for (const Vec2 corner : {lo, Vec2(hi.x, lo.y), hi, lo, hi, Vec2(lo.x, hi.y)})
            edgeVertices_.push_back(corner);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    edgeFilter_->use();
    edgeFilter_->set("uScene", 0);
    edgeFilter_->set("uTexel", 1.0f / size);
    edgeFilter_->set("uBlocks", blocks ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    glBindSampler(0, levelZeroSampler_);  // the filter reads between pixels
    uploadStream(streamBuffer_, edgeVertices_);
    glBindVertexArray(edgeArray_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(edgeVertices_.size()));
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glEnable(GL_DEPTH_TEST);
}

void Renderer::Impl::stretchScene(int blocks) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    stretch_->use();
    stretch_->set("uScene", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    // The block count matters here only as a choice of filter: nearest repeats each scene pixel
    // exactly, linear blends neighbours when the sizes do not divide evenly.
    const int filter = blocks > 0 ? GL_NEAREST : GL_LINEAR;
    if (filter != sceneFilter_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        sceneFilter_ = filter;
    }
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

// Replaces the buffer's whole storage, so draws already submitted keep the old data and one buffer
// can serve several draws in a frame. It leaves `buffer` bound, which the floatAttribute calls
// after it rely on.
template <class T>
void Renderer::Impl::uploadStream(GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
                 GL_STREAM_DRAW);
}

void Renderer::Impl::render(Engine& engine) {
    if (presentPending_) {
        presentPending_ = false;
        present_();
    }
    ++frame_;
    edgeAreas_.clear();
    // The interface's changed textures (a glyph atlas grows when a text first shows) go up
    // before the frame draws anything: later, a software rasteriser first finishes the frame so
    // far, and the game waits for it.
    if (ui_)
        for (const UiBatch& batch : ui_->batches) textures_.get(batch.texture, frame_);
    width_ = engine.input().screenWidth;
    height_ = engine.input().screenHeight;
    const double pixels = static_cast<double>(width_) * height_;
    sceneScale_ = 1;
    if (scenePixelBudget_ > 0 && pixels > static_cast<double>(scenePixelBudget_)) {
        const double fit = std::sqrt(static_cast<double>(scenePixelBudget_) / pixels);
        // From half the size down, the whole fraction (1/2, 1/3, ...) nearest by ratio: the
        // stretch then copies each scene pixel to a block, at half a smooth stretch's cost per
        // screen pixel, and a large screen has many.
        const double blocks = std::floor(1 / fit);
        const double nearest = 1 / fit <= std::sqrt(blocks * (blocks + 1)) ? blocks : blocks + 1;
        sceneScale_ = static_cast<float>(fit > 0.5 ? fit : 1 / nearest);
    }
    // The scenes always draw into a buffer of their own, even unscaled: the screen then needs
    // no depth buffer, which is what lets a software rasteriser stretch and draw the interface
    // on its fast path.
    const glm::ivec4 scene = sceneArea({0, 0, width_, height_});
    bindSceneTarget(scene.z, scene.w);
    glViewport(0, 0, scene.z, scene.w);

    // Cameras draw in order of depth; equal depths keep the order they became live in.
    static const RenderWorld kNothing;  // an engine without a world draws an empty sky
    RenderWorld* found = engine.module<RenderWorld>();
    world_ = found ? found : &kNothing;
    std::vector<Camera*> cameras = world_->all<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const Camera* main = world_->mainCamera();
    if (cameras.empty()) {
        const Color c = world_->settings.seenFog();
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) drawCamera(*camera, camera == main);
    drawUi(false, nullptr, true);  // soft layers, at the scene's resolution
    // Stretched over the screen, in blocks when the screen is a whole multiple of the scene,
    // else smoothly; the interface then draws sharp on top.
    const int blocks = static_cast<int>(std::lround(1 / sceneScale_));
    const bool whole = scene.z * blocks == width_ && scene.w * blocks == height_;
    resolveScene();
    stretchScene(whole ? blocks : 0);
    smoothSceneEdges(whole && blocks > 1);
    drawUi(false);

    if (!screenshotPath_.empty()) writeScreenshot(screenshotPath_);
    if (found) found->debugLines.clear();
    if (frame_ % kEvictEvery == 0) {
        meshes_.evictUnused(frame_, kMaxIdleFrames);
        textures_.evictUnused(frame_, kMaxIdleFrames);
    }
    if (frameInFlight_ && present_) {
        glFlush();  // the rasteriser draws the rest of the frame while the game goes on
        presentPending_ = true;
    } else if (present_) {
        present_();
    }
}

void Renderer::Impl::writeScreenshot(const std::string& path) {
    // Uses the size of the last rendered frame, so at least one render has to come first.
    screenshotWritten_ = writeScreenshotPng(path, width_, height_);
    // Must follow the write: render passes screenshotPath_ itself as `path`, and clearing it
    // earlier would empty the name in use. Clearing also makes a request good for one picture
    // only.
    screenshotPath_.clear();
}

void Renderer::Impl::setSceneUniforms(ShaderProgram& program) {
    const RenderSettings& s = world_->settings;
    const ViewSetup& view = builder_.view();
    program.use();
    program.set("uViewProjection", view.viewProjection);
    program.set("uCameraPosition", view.position);
    program.set("uCameraForward", view.forward);
    program.set("uFogColor", s.seenFog());
    const float span = std::max(s.fogEnd - s.fogStart, 1e-3f);
    program.set("uFogParams", Vec3(s.fogStart, 1.0f / span, view.fog ? 1.0f : 0.0f));
}

void Renderer::Impl::drawCamera(const Camera& camera, bool isMain) {
    builder_.build(*world_, camera);
    if (isMain || !world_->mainCamera()) stats_ = builder_.stats();

    const glm::ivec4 area = sceneArea(camera.viewportPixels());
    const bool part = area != glm::ivec4(0, 0, sceneWidth_, sceneHeight_);
    const Vec2 origin(area.x, area.y), span(area.z, area.w);
    for (const Vec4& edges : builder_.edgeAreas())
        edgeAreas_.emplace_back(origin + (Vec2(edges) * 0.5f + 0.5f) * span,
                                origin + (Vec2(edges.z, edges.w) * 0.5f + 0.5f) * span);
    if (part) {
        glEnable(GL_SCISSOR_TEST);  // the clear keeps to the viewport
        glScissor(area.x, area.y, area.z, area.w);
    }
    switch (camera.clear) {
        case Camera::Clear::Sky:
        case Camera::Clear::SolidColor: {
            const Color c = camera.clear == Camera::Clear::Sky ? world_->settings.seenFog()
                                                               : camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::Clear::DepthOnly:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
    }
    if (part) glDisable(GL_SCISSOR_TEST);
    drawUi(false, &camera);  // its backdrop canvases, over the whole screen
    glViewport(area.x, area.y, area.z, area.w);

    uploadStream(instanceBuffer_, builder_.instances());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    drawMeshes(builder_.opaque());
    glDisable(GL_CULL_FACE);
    // After the opaque meshes, so that only the uncovered pixels pay for the sky.
    if (camera.clear == Camera::Clear::Sky) drawSky();

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawShadows();
    drawRibbons();
    drawMeshes(builder_.transparent());
    drawParticles();
    if (isMain) {
        drawDebugLines();
        drawUi(true);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glViewport(0, 0, sceneWidth_, sceneHeight_);
}

// At half scale, a viewport of (960, 0, 960, 1080) becomes (480, 0, 480, 540). Sizes stay at 1 or
// more, because GL refuses texture storage of size 0.
glm::ivec4 Renderer::Impl::sceneArea(glm::ivec4 screen) const {
    if (sceneScale_ == 1) return screen;
    const auto scaled = [this](int pixels) {
        return static_cast<int>(std::lround(static_cast<float>(pixels) * sceneScale_));
    };
    return {scaled(screen.x), scaled(screen.y), std::max(1, scaled(screen.z)),
            std::max(1, scaled(screen.w))};
}

// OpenGL ES 3.0 has no draw call with a starting instance, so each batch moves the attribute
// pointers instead: `first` = 10 starts at byte 1320. The mesh's vertex array must be bound, as
// the pointers are stored in it. The matrices take a location per column, 4 to 7 and 8 to 10,
// followed by colour at 11 and emission at 12.
void Renderer::Impl::pointInstances(size_t first) {
    const size_t base = first * sizeof(MeshInstance);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              offset(base + offsetof(MeshInstance, model) + i * sizeof(Vec4)));
    for (GLuint i = 0; i < 3; ++i)
        glVertexAttribPointer(
            8 + i, 3, GL_FLOAT, GL_FALSE, stride,
            offset(base + offsetof(MeshInstance, normalMatrix) + i * sizeof(Vec3)));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride,
                          offset(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride,
                          offset(base + offsetof(MeshInstance, emission)));
}

void Renderer::Impl::drawMeshes(const std::vector<MeshBatch>& batches) {
    if (batches.empty()) return;
    const RenderSettings& s = world_->settings;
    const SceneLight& light = builder_.light();
    // All four programs get the uniforms that are the same for every batch up front, so the loop
    // can switch between them with nothing but use().
    for (auto& pair : meshPrograms_)
        for (auto& program : pair) {
            setSceneUniforms(*program);
            program->set("uToLight", light.toLight);
            program->set("uLightColor", light.color);
            program->set("uAmbient", s.ambient);
            program->set("uMainTex", 0);
        }
    glActiveTexture(GL_TEXTURE0);
    ShaderProgram* current = nullptr;
    long waiting = 0;  // triangles submitted since the last flush
    for (const MeshBatch& batch : batches) {
        const bool lit = batch.shading != Material::Shading::Unlit;
        // The two conditions serve directly as indices, false being 0 and true 1.
        ShaderProgram* program = meshPrograms_[lit][batch.texture != nullptr].get();
        if (program != current) {
            program->use();
            current = program;
        }
        program->set("uUvScale", batch.textureScale);
        program->set("uGloss", batch.gloss);
        // Meshes wind counter-clockwise about their outward normals; the mirror from our
        // left-handed world into GL's right-handed view turns that clockwise on screen, and a
        // mirrored copy turns it back.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        if (batch.texture) glBindTexture(GL_TEXTURE_2D, textures_.get(batch.texture, frame_));
        // Fetched before the vertex array is bound, because an upload ends by binding array 0.
        const GpuMesh& gpu = meshes_.get(*batch.mesh, frame_);
        glBindVertexArray(gpu.vertexArray);
        pointInstances(batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, gpu.indexType, nullptr,
                                static_cast<GLsizei>(batch.count));
        // A batch of 4 copies with 3000 indices each adds 1000 * 4 = 4000 triangles, so the second
        // such batch reaches the limit and is flushed.
        waiting += gpu.indexCount / 3 * static_cast<long>(batch.count);
        if (software_ && waiting >= kTrianglesPerFlush) {
            glFlush();
            waiting = 0;
        }
    }
    glBindVertexArray(0);
}

void Renderer::Impl::drawSky() {
    const RenderSettings& s = world_->settings;
    const ViewSetup& view = builder_.view();
    sky_->use();
    sky_->set("uCameraForward", view.forward);
    sky_->set("uRightSpan", view.right * (view.tanHalfFov * view.aspect));
    sky_->set("uUpSpan", view.up * view.tanHalfFov);
    sky_->set("uHorizon", s.seenFog());
    sky_->set("uZenith", s.skyColor);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void Renderer::Impl::drawShadows() {
    const std::vector<ShadowInstance>& shadows = builder_.shadows();
    if (shadows.empty()) return;
    setSceneUniforms(*shadow_);
    shadow_->set("uShadowColor", world_->settings.shadowColor);
    glBindVertexArray(quadArray_);
    // Each attribute keeps the buffer bound when it is set, so the corners are pointed at before
    // uploadStream binds the stream buffer for the per-copy ones.
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    floatAttribute(0, 2, 2 * sizeof(float), 0, false);
    uploadStream(streamBuffer_, shadows);
    floatAttribute(1, 4, sizeof(ShadowInstance), offsetof(ShadowInstance, centerRadius), true);
    floatAttribute(2, 4, sizeof(ShadowInstance), offsetof(ShadowInstance, stretch), true);
    // drawParticles uses the same vertex array and leaves location 3 enabled; its old pointer
    // could read past the end of the shadow data.
    glDisableVertexAttribArray(3);
    // The shadows lie on the ground, at nearly the same depth. The negative offset draws them
    // slightly nearer, so they pass the depth test instead of flickering against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(shadows.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

void Renderer::Impl::drawRibbons() {
    const std::vector<RibbonVertex>& vertices = builder_.ribbons();
    if (vertices.empty()) return;
    setSceneUniforms(*ribbon_);
    uploadStream(streamBuffer_, vertices);
    glBindVertexArray(ribbonArray_);
    // Each run of three vertices is a triangle of its own, so separate ribbons need no separate
    // draws.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}

void Renderer::Impl::drawParticles() {
    const std::vector<ParticleInstance>& particles = builder_.particles();
    if (particles.empty()) return;
    setSceneUniforms(*particle_);
    particle_->set("uCameraRight", builder_.view().right);
    particle_->set("uCameraUp", builder_.view().up);
    // Shares quadArray_ with drawShadows, so every attribute is set up anew, the corners first and
    // then the instances from the stream buffer.
    glBindVertexArray(quadArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    floatAttribute(0, 2, 2 * sizeof(float), 0, false);
    uploadStream(streamBuffer_, particles);
    const size_t stride = sizeof(ParticleInstance);
    floatAttribute(1, 4, stride, offsetof(ParticleInstance, positionSize), true);
    floatAttribute(2, 4, stride, offsetof(ParticleInstance, color), true);
    floatAttribute(3, 2, stride, offsetof(ParticleInstance, rotationShape), true);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles.size()));
    glBindVertexArray(0);
}

void Renderer::Impl::drawDebugLines() {
    const DebugLines& debug = world_->debugLines;
    if (!debug.enabled || debug.lines.empty()) return;
    lineVertices_.clear();
    // Each line becomes two vertices of seven floats, 14 in all, so dividing the size by 7 below
    // gives the vertex count.
    for (const DebugLines::Line& line : debug.lines)
        for (const Vec3& p : {line.from, line.to})
            lineVertices_.insert(lineVertices_.end(), {p.x, p.y, p.z, line.color.r, line.color.g,
                                                       line.color.b, line.color.a});
    line_->use();
    line_->set("uViewProjection", builder_.view().viewProjection);
    uploadStream(streamBuffer_, lineVertices_);
    glBindVertexArray(lineArray_);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lineVertices_.size() / 7));
    glBindVertexArray(0);
}

void Renderer::Impl::drawUi(bool worldSpace, const Camera* backdropOf, bool soft) {
    if (!ui_) return;
    const auto drawnNow = [&](const UiBatch& batch) {
        return batch.worldSpace == worldSpace && batch.backdropOf == backdropOf &&
               batch.soft == soft;
    };
    uiVertices_.clear();
    for (const UiBatch& batch : ui_->batches)
        if (drawnNow(batch))
            uiVertices_.insert(uiVertices_.end(), batch.vertices.begin(), batch.vertices.end());
    if (uiVertices_.empty()) return;

    const Mat4 transform = worldSpace ? builder_.view().viewProjection
                                      : glm::ortho(0.0f, static_cast<float>(width_),
                                                   static_cast<float>(height_), 0.0f, -1.0f, 1.0f);
    for (ShaderProgram* program : {uiFlat_.get(), uiProgram_.get()}) {
        program->use();
        program->set("uTexture", 0);
        program->set("uTransform", transform);
    }
    if (!worldSpace) glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    uploadStream(streamBuffer_, uiVertices_);
    glBindVertexArray(uiArray_);
    glActiveTexture(GL_TEXTURE0);
    // A software rasteriser draws a screen-aligned textured rectangle on its fast path when the
    // colour is the draw's and the texture has one level (see kLevelZeroBelow).
    const bool flatRuns = software_ && !worldSpace;
    GLint first = 0;
    for (const UiBatch& batch : ui_->batches) {
        if (!drawnNow(batch) || batch.vertices.empty()) continue;
        glBindTexture(GL_TEXTURE_2D, textures_.get(batch.texture, frame_));
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        if (!flatRuns) {
            glDrawArrays(GL_TRIANGLES, first, count);
            first += count;
            continue;
        }
        const bool levelZero = batch.texture && batch.texture->smooth && !batch.texture->repeat &&
                               largestTexelsPerPixel(batch.vertices, batch.texture->width,
                                                     batch.texture->height) < kLevelZeroBelow;
        glBindSampler(0, levelZero ? levelZeroSampler_ : 0);
        flatColourRuns(batch.vertices, uiRuns_);
        for (const UiRun& run : uiRuns_) {
            if (run.flat) {
                uiFlat_->use();
                uiFlat_->setRgba("uColor", *run.flat);
            } else {
                uiProgram_->use();
            }
            glDrawArrays(GL_TRIANGLES, first + static_cast<GLint>(run.first),
                         static_cast<GLsizei>(run.count));
        }
        first += count;
    }
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

Renderer::Renderer(std::function<void()> present)
    : impl_(std::make_unique<Impl>(std::move(present))) {}
Renderer::~Renderer() = default;

void Renderer::render(Engine& engine) {
    impl_->render(engine);
}
void Renderer::setUiDrawList(const UiDrawList* list) {
    impl_->ui_ = list;
}
void Renderer::setScenePixelBudget(long pixels) {
    impl_->scenePixelBudget_ = pixels;
}
float Renderer::sceneScale() const {
    return impl_->sceneScale_;
}
void Renderer::requestScreenshot(std::string path) {
    impl_->screenshotPath_ = std::move(path);
}
void Renderer::writeScreenshot(const std::string& path) {
    impl_->writeScreenshot(path);
}
std::optional<bool> Renderer::screenshotWritten() const {
    return impl_->screenshotWritten_;
}
void Renderer::setSceneSamples(int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    impl_->sceneSamples_ = samples > 1 ? std::min(samples, static_cast<int>(most)) : 0;
}
void Renderer::setSceneEdgeFilter(bool on) {
    impl_->sceneEdgeFilter_ = on;
}
void Renderer::setFrameInFlight(bool on) {
    impl_->frameInFlight_ = on;
}
bool Renderer::softwareRasteriser() const {
    return impl_->software_;
}
const std::string& Renderer::deviceName() const {
    return impl_->deviceName_;
}
const FrameBuilder::Stats& Renderer::stats() const {
    return impl_->stats_;
}

}  // namespace eng
