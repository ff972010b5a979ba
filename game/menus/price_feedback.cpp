/*
 * Works from what the button shows at the moment: every frame and every tap read the label again
 * and compare it with the gem balance, so nothing has to announce a new page or balance. A tap
 * only starts the shake; onFrame moves the button and puts it back.
 */
#include "game/menus/price_feedback.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Sounds.h"

namespace ruzar {

void PriceFeedback::fields(eng::FieldVisitor& v) {
    v.visit("c_affordable", c_affordable);
    v.visit("c_tooDear", c_tooDear);
    v.visit("ac_denied", ac_denied);
}

int PriceFeedback::shownPrice() const {
    const eng::Transform& t = transform();
    if (t.childCount() < 2 || !t.child(1)->gameObject().activeSelf()) return -1;
    const eng::Text* label = t.child(0)->gameObject().getComponent<eng::Text>();
    // Nine digits at most, so stoi cannot overflow: 999999999 still fits an int.
    if (!label || label->text.empty() || label->text.size() > 9 ||
        !std::all_of(label->text.begin(), label->text.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; }))
        return -1;
    return std::stoi(label->text);
}

bool PriceFeedback::tooDear() const {
    const int price = shownPrice();
    return price >= 0 && scr_Perm::i_gems < price;
}

void PriceFeedback::onPointerUp() {
    if (!tooDear()) return;
    scr_Sounds::play(ac_denied);
    // Kept from the first tap: taking x again mid-shake would make a displaced position the rest.
    if (shaking_ < 0) restX_ = transform().localPosition().x;
    shaking_ = 0;
}

void PriceFeedback::onFrame() {
    if (eng::Image* face = gameObject().getComponent<eng::Image>())
        face->color = tooDear() ? c_tooDear : c_affordable;
    if (shaking_ < 0) return;
    shaking_ += scene().engine().time().deltaTime;
    eng::Vec3 at = transform().localPosition();
    if (shaking_ >= kShakeSeconds) {
        at.x = restX_;
        shaking_ = -1;
    } else {
        // The swing dies away evenly: at 0.175 s fade is 0.5, so x strays at most 7 units.
        const float fade = 1 - shaking_ / kShakeSeconds;
        at.x = restX_ + kShakeUnits * fade * std::sin(2 * glm::pi<float>() * kShakeHz * shaking_);
    }
    transform().setLocalPosition(at);
}

}  // namespace ruzar
