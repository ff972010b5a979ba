#include "game/play/scr_wall.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/volume.h"
#include "game/play/slide.h"

namespace ruzar {

void scr_wall::fields(eng::FieldVisitor& v) {
    v.visit("tr", tr);
    v.visit("v30", v30);
    v.visit("v31", v31);
    v.visit("bl_hin", bl_hin);
    v.visit("radius", radius);
    v.visit("speed", speed);
    v.visit("moveDist", moveDist);
    v.visit("stärke", stärke);
    v.visit("ps", ps);
}

void scr_wall::onStart() {
    tr = &transform();
    const eng::Vec3 start = tr->position();
    v30 = Slide::plusEnd(start, moveDist);
    v31 = Slide::minusEnd(start, moveDist);
}

void scr_wall::onFrame() {
    const float dt = scene().engine().time().deltaTime;
    tr->setPosition(Slide::step(tr->position(), v30, v31, bl_hin, speed, dt));
}

void scr_wall::onTriggerEnter(eng::Volume& other) {
    eng::GameObject& removed = other.gameObject();
    if (removed.compareTag("Player")) return;
    removed.setActive(false);
    ps->transform().setPosition(removed.transform().position());
    ps->play();
}

}  // namespace ruzar
