/*
 * Packs an activation change into an Action.
 */
#include "engine/core/action.h"

#include "engine/core/game_object.h"

namespace eng {

Action setActiveAction(GameObject& object, bool active) {
    Action a;
    a.object = &object;
    a.argument = active ? 1 : 0;
    // A plain function pointer cannot capture, so the object and flag are read from `self`, which
    // also lets a rebound copy act on its own object.
    a.invoke = [](const Action& self) {
        if (GameObject* o = self.object.get()) o->setActive(self.argument != 0);
    };
    a.label = object.name() + (active ? ".SetActive(true)" : ".SetActive(false)");
    return a;
}

}  // namespace eng
