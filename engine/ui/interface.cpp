/*
 * Keeps one layout of the live canvases and shares it between pointer input, drawing and size
 * queries. beginFrame marks it stale and routes the pointer; render lays out again after the game
 * steps and builds the draw list from the result. Between those points layout() rebuilds only
 * while the stale flag is set, so repeated size queries share one build.
 */
#include "engine/ui/interface.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace eng {

Interface::Interface(FontFiles fonts) : text_(std::move(fonts)) {}

Interface* Interface::of(const Component& component) {
    return component.scene().engine().module<Interface>();
}

void Interface::join(Canvas& canvas) {
    if (Interface* ui = of(canvas)) ui->canvases_.add(&canvas);
}

void Interface::leave(Canvas& canvas) {
    if (Interface* ui = of(canvas)) ui->canvases_.remove(&canvas);
}

void Canvas::onEnable() {
    Interface::join(*this);
}

void Canvas::onDisable() {
    Interface::leave(*this);
}

Vec2 RectTransform::size() const {
    // Called for its effect: the layout writes size_ back through setLaidOutSize. An element that
    // no layout has reached yet answers with sizeDelta.
    if (Interface* ui = Interface::of(*this)) ui->layout();
    return laidOut_ ? size_ : sizeDelta;
}

void Interface::layOut(Engine& engine) {
    std::optional<Quat> cameraRotation;
    if (const RenderWorld* world = engine.module<RenderWorld>())
        if (const Camera* camera = world->mainCamera())
            cameraRotation = camera->transform().rotation();
    const Input& input = engine.input();
    layout_.build(*engine.scene(), canvases_.all(), Vec2(input.screenWidth, input.screenHeight),
                  cameraRotation);
    layoutCurrent_ = true;
}

const UiLayout& Interface::layout() {
    // engine_ stays null until the first beginFrame, so an earlier caller gets the empty layout.
    if (!layoutCurrent_ && engine_ && engine_->scene()) layOut(*engine_);
    return layout_;
}

void Interface::beginFrame(Engine& engine) {
    engine_ = &engine;
    layoutCurrent_ = false;
    if (!engine.scene()) return;
    // Only a press and a release are hit-tested; a window also lays out here for whatever reads
    // the layout before this frame draws.
    const Pointer& pointer = engine.input().pointer;
    // With no press, no release and drawing off, the old layout is passed on unread, since update
    // hit-tests only on those two flags.
    if (pointer.pressed || pointer.released || drawing_) layOut(engine);
    pointer_.update(pointer, layout_, events_.get());
}

void Interface::render(Engine& engine) {
    if (!drawing_ || !engine.scene()) {
        layoutCurrent_ = false;  // the frame's steps ran since
        drawList_.clear();
        return;
    }
    // The game steps have moved, scaled and switched elements since the frame began.
    layOut(engine);
    builder_.build(layout_, text_, drawList_);
    warmUp_.step(layout_, text_);
}

void Interface::sceneUnloading(Engine&, Scene&) {
    // The laid-out elements hold raw pointers to the scene's objects, so they are dropped here
    // along with the press in progress.
    pointer_.reset();
    layout_.clear();
    layoutCurrent_ = false;
    warmUp_.reset();
    drawList_.clear();
}

Vec2 Interface::measure(const Text& text) {
    return text_.measure(text.text, static_cast<float>(text.fontSize), text.bold);
}

}  // namespace eng
