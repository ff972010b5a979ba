/*
 * Redraws the map screen from the unlock count: Check derives the price, the balance and the
 * button state from index, and Buy changes index and the gems, then runs Check again.
 */
#include "game/menus/scr_Map.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/menus/Scr_Fade.h"
#include "game/profile/scr_Perm.h"

namespace ruzar {

void scr_Map::Check() {
    i_cost = cost(index);
    // With index 2, objects 0 and 1 are shown and the rest are hidden.
    for (size_t k = 0; k < allobjects.size(); ++k)
        allobjects[k]->setActive(static_cast<int>(k) < index);

    const std::string gems = std::to_string(scr_Perm::i_gems);
    txt_gemsOut->text = gems;
    txt_gems->text = gems;

    const bool affordable = scr_Perm::i_gems >= i_cost;
    but_Buy->interactable = affordable;
    txt_cost->color = affordable ? kAffordable : kTooDear;

    // Also past the end: a profile from a map with more objects is complete here.
    if (index >= static_cast<int>(allobjects.size())) {
        max = true;
        txt_cost->text = "max";
        txt_cost->color = kAffordable;
        but_Buy->interactable = false;
    } else {
        txt_cost->text = std::to_string(i_cost);
    }
}

void scr_Map::Buy() {
    if (index >= static_cast<int>(allobjects.size())) return;
    // The price tested here is the one the last Check left in i_cost, so Check must follow each
    // change of index.
    if (scr_Perm::i_gems < i_cost) return;
    scr_Perm::i_gems -= i_cost;
    index += 1;
    Check();
    scr_Perm::Save(scene().engine().platform());
}

void scr_Map::Back() {
    Scr_Fade::SetScene(0);
}

}  // namespace ruzar
