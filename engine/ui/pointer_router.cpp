/*
 * Turns presses and releases into calls on interface objects, remembering in between which object
 * took the press. press stores the receiver and its button; release takes them back, decides
 * whether it was a tap and clears the selection.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_layout.h"

namespace eng {

// The walk starts at the hit object itself, so the nearest live button wins and a button that is
// not live is passed over in favour of one further up.
Button* buttonUnder(GameObject& hit) {
    for (Transform* t = &hit.transform(); t; t = t->parent())
        if (Button* b = t->gameObject().getComponent<Button>(); b && b->isLive()) return b;
    return nullptr;
}

void PointerRouter::update(const Pointer& pointer, const UiLayout& layout, EventSystem* events) {
    // When both flags are set in one frame the press runs first, so the release finds its receiver
    // and a quick tap still counts.
    if (pointer.pressed) press(layout.hit(pointer.position), events);
    if (pointer.released) release(layout.hit(pointer.position), events);
}

GameObject* PointerRouter::lastTapped() const {
    return lastTapped_.get();
}

void PointerRouter::reset() {
    pressed_.reset();
    button_.reset();
}

void PointerRouter::press(GameObject* hit, EventSystem* events) {
    // Done before the early returns, so a press that reaches nothing cannot leave an older
    // receiver for the next release.
    reset();
    if (!events) return;
    events->setSelected(nullptr);
    if (!hit) return;
    Button* button = buttonUnder(*hit);
    if (button && !button->interactable) return;
    GameObject& receiver = button ? button->gameObject() : *hit;
    if (button) events->setSelected(&receiver);
    pressed_ = &receiver;
    button_ = button;
    receiver.sendPointerDown();
}

void PointerRouter::release(GameObject* hit, EventSystem* events) {
    GameObject* receiver = pressed_.get();
    Button* button = button_.get();
    // Comes after the two reads above, because it empties both references.
    reset();
    if (events) events->setSelected(nullptr);
    if (!receiver) return;
    // Told before the pointer-up call, which may take the button away (a panel it closes).
    const bool tapped = button && hit && buttonUnder(*hit) == button;
    if (tapped) {
        ++taps_;
        lastTapped_ = receiver;
    }
    receiver->sendPointerUp();
    if (tapped && button->isLive() && button->interactable) button->click();
}

}  // namespace eng
