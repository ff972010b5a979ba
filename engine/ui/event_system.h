#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace eng {

// The interface's current selection: the interactable button the pointer is holding down (set
// by the press, cleared by the release). While live it is its engine's interface's event system
// (Interface::eventSystem); the game asks it whether a press went to the interface before
// treating the press as a tap.
class EventSystem final : public Behaviour<EventSystem> {
  public:
    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* object) { selected_ = object; }

    void onEnable() override;
    void onDisable() override;
    void fields(FieldVisitor& v) override { v.visit("selected", selected_); }

  private:
    Ref<GameObject> selected_;
};

}  // namespace eng
