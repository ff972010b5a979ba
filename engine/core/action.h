#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

class GameObject;

// A button action bound in the scene: an operation of a target component, or a change of an
// object, with the values it was bound with. Targets and bound objects are Refs, so copies of
// templates rebind to their own counterparts, and an action whose target is gone does nothing.
struct Action {
    Ref<Component> target;
    Ref<GameObject> object;  // an object the operation is bound with (a clicked button)
    int argument = 0;        // a value the operation is bound with (a page index, a flag)
    // Runs the operation; it reads the target and the bound values from the action.
    void (*invoke)(const Action&) = nullptr;
    std::string label;  // "Type.Operation", shown in the scene dump

    void operator()() const {
        if (invoke) invoke(*this);
    }
};

// bindAction<&scr_Game::GameRestart>(game, "scr_Game.GameRestart")
template <auto Method, class T>
Action bindAction(T& target, std::string label) {
    Action a;
    a.target = Ref<Component>(static_cast<Component*>(&target));
    a.invoke = [](const Action& self) {
        if (Component* c = self.target.get()) (static_cast<T&>(*c).*Method)();
    };
    a.label = std::move(label);
    return a;
}

// An action that shows (`active`) or hides `object`, as content binds the opening and closing
// of a panel.
Action setActiveAction(GameObject& object, bool active);

}  // namespace eng
