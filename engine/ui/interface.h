#pragma once

#include "engine/core/module.h"
#include "engine/core/ref.h"
#include "engine/render/live_list.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/glyph_warm_up.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_draw_builder.h"
#include "engine/ui/ui_layout.h"

namespace eng {

class Canvas;
class Component;
class Text;

// The interface module: routes the primary pointer at the start of each frame (before the
// physics and game steps, so the game can ask eventSystem()->selected() whether a press went to
// the interface), and, when drawing is on, lays out again after the game steps and fills the
// draw list for the renderer. It lays out only what needs a layout: a frame in which the pointer
// goes down or up (the press and release are hit-tested), drawing, and whoever reads layout().
// Headless runs leave drawing off, so most of their frames lay out nothing and make no triangles.
//
// Wiring (app): engine.addModule(interface) with the other modules (after the RenderWorld, whose
// main camera world-space canvases face), interface.setDrawing(true)
// when there is a window, renderer.setUiDrawList(&interface.drawList()), and the renderer
// added last, so that it draws this frame's list.
class Interface final : public Module {
  public:
    explicit Interface(FontFiles fonts = {});

    void beginFrame(Engine& engine) override;
    void render(Engine& engine) override;
    void sceneUnloading(Engine& engine, Scene& scene) override;

    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }
    // This frame's triangles; empty while drawing is off.
    const UiDrawList& drawList() const { return drawList_; }

    // The text's block of lines in canvas units.
    Vec2 measure(const Text& text);

    // The scene's live EventSystem (the last one enabled), or null: without one the interface
    // takes no input.
    EventSystem* eventSystem() const { return events_.get(); }
    void setEventSystem(EventSystem* events) { events_ = events; }

    // Every live canvas laid out as the scene stands now (laid out again if the scene may have
    // changed since the last layout: a frame's steps ran or a scene went). Empty before the
    // first frame.
    const UiLayout& layout();
    const PointerRouter& pointerRouter() const { return pointer_; }

    // A canvas joins its engine's interface when it becomes live and leaves when it stops.
    static void join(Canvas& canvas);
    static void leave(Canvas& canvas);
    const TextRenderer& textRenderer() const { return text_; }
    // The interface of the component's engine, or null.
    static Interface* of(const Component& component);

  private:
    void layOut(Engine& engine);

    bool drawing_ = false;
    Engine* engine_ = nullptr;  // the engine this module serves, known from its first frame
    bool layoutCurrent_ = false;
    UiLayout layout_;
    PointerRouter pointer_;
    TextRenderer text_;
    UiDrawBuilder builder_;
    GlyphWarmUp warmUp_;
    UiDrawList drawList_;
    Ref<EventSystem> events_;
    LiveList<Canvas> canvases_;
};

}  // namespace eng
