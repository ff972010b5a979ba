#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

// A button action bound in the scene: an operation of a target component. The target is a Ref,
// so copies of templates rebind to their own components.
struct Action {
    Ref<Component> target;
    void (*invoke)(Component&) = nullptr;
    std::string label;  // "Type.Operation", shown in the scene dump

    void operator()() const {
        if (Component* c = target.get(); c && invoke) invoke(*c);
    }
};

// bindAction<&scr_Game::GameRestart>(game, "scr_Game.GameRestart")
template <auto Method, class T>
Action bindAction(T& target, std::string label) {
    Action a;
    a.target = Ref<Component>(static_cast<Component*>(&target));
    a.invoke = [](Component& c) { (static_cast<T&>(c).*Method)(); };
    a.label = std::move(label);
    return a;
}

}  // namespace eng
