#pragma once

#include "engine/core/ref.h"

namespace eng {

class Button;
class EventSystem;
class GameObject;
class UiLayout;
struct Pointer;

// The live button that a press on `hit` goes to: on it or an ancestor; null when none.
Button* buttonUnder(GameObject& hit);

// Hands the primary pointer to the interface elements under it, through the scene's
// EventSystem (without one the interface takes no input). A press goes to the topmost touch
// target; if it or an ancestor carries a live Button, that button's object receives it:
//  - interactable: it becomes the selection and gets the pointer-down call; the release sends
//    the pointer-up call and, released over the same button, runs its click actions once;
//  - not interactable: the press is swallowed and nothing happens.
// A target without a button gets the pointer calls itself and selects nothing, but still keeps
// the press from whatever lies under it. The release always clears the selection.
class PointerRouter {
  public:
    void update(const Pointer& pointer, const UiLayout& layout, EventSystem* events);
    // Forget a press in progress (its scene is going).
    void reset();

    // The taps so far that pressed and released the same button, and that button's object (null
    // once it is gone), so that a tool can tell which button a tap reached.
    long taps() const { return taps_; }
    GameObject* lastTapped() const;

  private:
    void press(GameObject* hit, EventSystem* events);
    void release(GameObject* hit, EventSystem* events);

    Ref<GameObject> pressed_;
    Ref<Button> button_;
    Ref<GameObject> lastTapped_;
    long taps_ = 0;
};

}  // namespace eng
