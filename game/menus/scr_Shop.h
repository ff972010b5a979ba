#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/launch_values.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"

namespace ruzar {

// The skin shop: one page per skin template (its display copy, its name and a button that buys
// it or, once owned, selects it), paged with wrap-around. The machine carries one copy of every
// skin and shows the selected one. Built once per scene load at the start step, which then
// hides the panel; every later opening turns the pages back to the selected skin. The owned and
// selected skins are part of the profile.
class scr_Shop final : public eng::Behaviour<scr_Shop> {
  public:
    static inline std::vector<int32_t> skins;  // owned skins, in the order they were acquired
    static inline int i_selectedSkin = 0;

    // How a display copy stands under tr_parent (in the panel's units) and a player copy under
    // tr_player. Content frames the display and its pedestal by these.
    static constexpr eng::Vec3 kDisplayPosition{0, 0, -40};
    static constexpr eng::Vec3 kDisplayEuler{45, 180, 0};
    static constexpr eng::Vec3 kDisplayScale{40, 26.666666f, 40};
    static constexpr eng::Vec3 kPlayerEuler{0, -180, 0};
    static constexpr eng::Vec3 kPageButtonPosition{0, -240, 0};
    static constexpr float kPriceLabelShift = 16;  // the price makes room for the gem icon

    std::vector<eng::Ref<eng::GameObject>> pref_skins;  // each with a str_name
    eng::Ref<eng::GameObject> pref_shopButton;  // child 0 the label, child 1 the price's icon
    eng::Ref<eng::Transform> tr_parent;         // its parent is the panel a selection closes
    eng::Ref<eng::Transform> tr_player;
    eng::Ref<eng::GameObject> obj_shopCam;
    eng::Ref<eng::GameObject> obj_otherCanvas;
    eng::Ref<eng::Text> txt_name;  // child 0: its outline copy
    std::shared_ptr<eng::Sprite> spr_select, spr_buy;

    void onEnable() override;
    void onStart() override;

    // Page button i's click: selects skin i when owned (and closes the shop), else buys it
    // when the gems suffice (and stays open). Saves either way.
    void BuyOrSelect(int i, eng::GameObject* button);
    // The arrows: the next page to the right (true) or left, wrapping around.
    void ChangeSkinSelection(bool right);

    void fields(eng::FieldVisitor& v) override;

  private:
    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(skins, i_selectedSkin);

    void BuildShop();
    void ChangeValues();
    bool Bought(int i) const;
    void wear(int i);

    std::vector<eng::Ref<eng::GameObject>> shopSkins, shopButton, skinsImPlayer;
    int cost = 750;
    int i_selectedPage = 0;
    bool first = false;
};

}  // namespace ruzar
