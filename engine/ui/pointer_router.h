#pragma once

#include "engine/core/ref.h"

namespace eng {

class Button;
class EventSystem;
class GameObject;
class UiLayout;
struct Pointer;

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

  private:
    void press(GameObject* hit, EventSystem* events);
    void release(GameObject* hit, EventSystem* events);

    Ref<GameObject> pressed_;
    Ref<Button> button_;
};

}  // namespace eng
