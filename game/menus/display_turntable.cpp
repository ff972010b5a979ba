/*
 * Keeps one shared angle and writes it to each turning node on show, so a copy activated later
 * joins at the current angle.
 */
#include "game/menus/display_turntable.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/menus/str_name.h"

namespace ruzar {

void DisplayTurntable::onFrame() {
    // At 40 degrees per second a 0.5 s frame adds 20, so 350 becomes 370 and wraps to 10.
    angle_ = std::fmod(angle_ + degreesPerSecond * scene().engine().time().deltaTime, 360.0f);
    for (eng::Transform* child : transform().children()) {
        const eng::GameObject& copy = child->gameObject();
        if (!copy.activeSelf() || !copy.getComponent<str_name>() || child->childCount() == 0)
            continue;
        child->child(0)->setLocalEulerAngles({0, angle_, 0});
    }
}

void DisplayTurntable::fields(eng::FieldVisitor& v) {
    v.visit("degreesPerSecond", degreesPerSecond);
    v.visit("angle", angle_);
}

}  // namespace ruzar
