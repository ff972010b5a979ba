#pragma once

#include "engine/core/action.h"
#include "engine/core/scene.h"
#include "game/presentation/anim_button.h"

namespace ruzar {

// What the shop is opened from and works on.
struct ShopLinks {
    anim_button& openButton;       // the title's cart button
    eng::GameObject& otherCanvas;  // the game's interface, hidden while the shop is open
    eng::Transform& machine;       // wears the skins
    eng::Action click;             // the sound of the buttons that open and close it
};

// The skin shop of the game scene: the skin templates, the panel over the dimmed game (the
// skin's name, the arrows, the page buttons, a close button), and the camera that draws the
// skin on show turning on its pedestal. The cart button opens it.
void addShop(eng::Scene& scene, const ShopLinks& links);

}  // namespace ruzar
