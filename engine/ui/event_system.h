#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace eng {

// The interface's current selection: the interactable button the pointer is holding down (set
// by the press, cleared by the release). The game asks it whether a press went to the interface
// before treating the press as a tap.
class EventSystem final : public Behaviour<EventSystem> {
  public:
    static EventSystem* current() { return current_.get(); }

    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* object) { selected_ = object; }

    void onEnable() override { current_ = this; }
    void onDisable() override {
        if (current_.get() == this) current_ = nullptr;
    }
    void fields(FieldVisitor& v) override { v.visit("selected", selected_); }

  private:
    static inline Ref<EventSystem> current_;
    Ref<GameObject> selected_;
};

}  // namespace eng
