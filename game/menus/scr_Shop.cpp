/*
 * Builds the skin pages and the machine's copies once, then works by switching prepared objects on
 * and off. Three lists share one index, the skin's number: display copy, page button and worn
 * copy. i_selectedPage is the page being looked at and i_selectedSkin the skin being worn; they
 * differ while the player browses and are brought together again when the shop opens. ChangeValues
 * draws the button and the name for the current page, so the page index has to be set before it is
 * called.
 */
#include "game/menus/scr_Shop.h"

#include <algorithm>
#include <string>

#include "engine/core/action.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/menus/str_name.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"
#include "game/run/scr_Sounds.h"

namespace ruzar {

namespace {

const eng::Color kLabelColour{1, 1, 1, 1};

// The button template must keep a Text on its child 0, as the result is dereferenced without a
// test.
eng::Text& labelOf(eng::GameObject& button) {
    return *button.transform().child(0)->gameObject().getComponent<eng::Text>();
}

void setLabelX(eng::Text& label, float x) {
    const eng::Vec3 p = label.transform().localPosition();
    label.transform().setLocalPosition({x, p.y, 0});
}

// Page button i's click action.
eng::Action buyOrSelectAction(scr_Shop& shop, int i, eng::GameObject& button) {
    eng::Action a;
    a.target = eng::Ref<eng::Component>(&shop);
    a.object = &button;
    a.argument = i;
    a.invoke = [](const eng::Action& self) {
        // The shop is looked up at click time through the reference, and the click does nothing if
        // that yields null.
        if (eng::Component* c = self.target.get())
            static_cast<scr_Shop&>(*c).BuyOrSelect(self.argument, self.object.get());
    };
    a.label = "scr_Shop.BuyOrSelect(" + std::to_string(i) + ")";
    return a;
}

}  // namespace

// On the first enabling the lists are still empty, and ChangeValues would throw from at(); so that
// call just records itself in first and leaves the work to onStart.
void scr_Shop::onEnable() {
    if (!first) {
        first = true;  // the start step, which runs after this, builds the shop
        return;
    }
    // The shop may have been closed on another page. With skin 1 worn and page 3 left open, this
    // hides page 3 and shows page 1.
    for (size_t i = 0; i < shopSkins.size(); ++i) {
        const bool shown = static_cast<int>(i) == i_selectedSkin;
        shopSkins[i]->setActive(shown);
        shopButton[i]->setActive(shown);
    }
    i_selectedPage = i_selectedSkin;
    ChangeValues();
}

void scr_Shop::onStart() {
    // Skin 0 is added if it is missing, so an empty list becomes {0} and a list that holds it
    // gains no duplicate.
    if (!Bought(0)) skins.push_back(0);
    // A profile from a game with more skins than this one wears the one that is always owned.
    if (i_selectedSkin < 0 || static_cast<size_t>(i_selectedSkin) >= pref_skins.size()) {
        eng::log::warn("the saved skin " + std::to_string(i_selectedSkin) +
                       " is not in this game; wearing skin 0");
        // Must happen before BuildShop, which uses the selected skin as an index into its lists.
        i_selectedSkin = 0;
    }
    BuildShop();
    // Comes last because the shop has to be built before its panel is hidden; later openings go
    // through onEnable.
    transform().parent()->gameObject().setActive(false);
}

// Makes everything inactive first and then activates the selected entry of each list, so one page
// and one worn skin are visible whatever the number of templates.
void scr_Shop::BuildShop() {
    const size_t n = pref_skins.size();
    shopSkins.assign(n, nullptr);
    skinsImPlayer.assign(n, nullptr);
    shopButton.assign(n, nullptr);
    eng::Scene& s = scene();
    for (size_t i = 0; i < n; ++i) {
        eng::GameObject& display = s.instantiate(*pref_skins[i]);
        display.transform().setLocalEulerAngles(kDisplayEuler);
        display.transform().setLocalScale(kDisplayScale);
        display.transform().setLocalPosition(kDisplayPosition);
        display.transform().setParent(tr_parent.get(), false);
        display.setActive(false);
        shopSkins[i] = &display;

        eng::GameObject& button = s.instantiate(*pref_shopButton);
        button.transform().setParent(tr_parent.get(), false);
        button.transform().setLocalPosition(kPageButtonPosition);
        button.setActive(false);
        button.getComponent<eng::Button>()->onClick.push_back(
            buyOrSelectAction(*this, static_cast<int>(i), button));
        shopButton[i] = &button;

        // The machine gets a copy of its own, so paging through the display copies leaves the worn
        // skin unchanged.
        eng::GameObject& worn = s.instantiate(*pref_skins[i]);
        worn.transform().setParent(tr_player.get(), false);
        worn.transform().setLocalPosition({0, 0, 0});
        worn.transform().setLocalEulerAngles(kPlayerEuler);
        worn.transform().setLocalScale({1, 1, 1});
        worn.setActive(false);
        skinsImPlayer[i] = &worn;
    }
    if (n > 0) {
        const auto selected = static_cast<size_t>(i_selectedSkin);
        shopSkins.at(selected)->setActive(true);
        shopButton.at(selected)->setActive(true);
        skinsImPlayer.at(selected)->setActive(true);
    }
    i_selectedPage = i_selectedSkin;
    ChangeValues();
}

// Sets label, colour, position, icon and sprite in both branches, because the same button passes
// from the price look to the owned look after a purchase and must keep nothing of the former.
void scr_Shop::ChangeValues() {
    eng::GameObject& button = *shopButton.at(static_cast<size_t>(i_selectedPage));
    eng::Text& label = labelOf(button);
    eng::GameObject& icon = button.transform().child(1)->gameObject();
    eng::Image& face = *button.getComponent<eng::Image>();
    if (Bought(i_selectedPage)) {
        label.text = "SELECT";
        icon.setActive(false);
        setLabelX(label, 0);
        label.color = kLabelColour;
        face.sprite = spr_select;
    } else {
        label.text = std::to_string(cost);
        face.sprite = spr_buy;
        label.color = kLabelColour;
        setLabelX(label, kPriceLabelShift);
        icon.setActive(true);
    }
    const std::string& name =
        shopSkins.at(static_cast<size_t>(i_selectedPage))->getComponent<str_name>()->skinName;
    txt_name->text = name;
    txt_name->transform().child(0)->gameObject().getComponent<eng::Text>()->text = name;
}

// With 800 gems and a cost of 750, the first click on an unowned skin leaves 50 gems, adds the
// skin and wears it while the shop stays open. The next click finds it owned and closes the shop.
// With 700 gems the click changes neither gems nor skins.
void scr_Shop::BuyOrSelect(int i, eng::GameObject* /*button*/) {
    if (Bought(i)) {
        wear(i);
        tr_parent->parent()->gameObject().setActive(false);
        obj_otherCanvas->setActive(true);
        obj_shopCam->setActive(false);
    } else {
        if (scr_Perm::i_gems >= cost) {
            scr_Sounds::play(scr_Sounds::ac_unlock);
            skins.push_back(i);
            scr_Perm::i_gems -= cost;
            wear(i);
            scr_Game::ChangeCoins();
        }
        ChangeValues();
    }
    scr_Perm::Save(scene().engine().platform());
}

// The old copy is hidden before i_selectedSkin is overwritten, as its index would otherwise be
// lost and two skins would show. Wearing the current skin again hides and reshows the same copy.
void scr_Shop::wear(int i) {
    skinsImPlayer.at(static_cast<size_t>(i_selectedSkin))->setActive(false);
    i_selectedSkin = i;
    skinsImPlayer.at(static_cast<size_t>(i))->setActive(true);
}

// Hides the old page, moves the index, refreshes the new button, then shows it. With five skins,
// last is 4: right from 4 gives 0, and left from 0 gives 4.
void scr_Shop::ChangeSkinSelection(bool right) {
    scr_Sounds::play(scr_Sounds::ac_but);
    const int p = i_selectedPage;
    shopButton.at(static_cast<size_t>(p))->setActive(false);
    shopSkins.at(static_cast<size_t>(p))->setActive(false);
    const int last = static_cast<int>(pref_skins.size()) - 1;
    const int page = right ? (p < last ? p + 1 : 0) : (p > 0 ? p - 1 : last);
    i_selectedPage = page;
    ChangeValues();
    shopButton.at(static_cast<size_t>(page))->setActive(true);
    shopSkins.at(static_cast<size_t>(page))->setActive(true);
}

// The list is in order of acquisition, not sorted, so it is searched from end to end.
bool scr_Shop::Bought(int i) const {
    return std::find(skins.begin(), skins.end(), i) != skins.end();
}

// The owned and selected skins are not visited here: they are statics shared by the class, not
// state of one component.
void scr_Shop::fields(eng::FieldVisitor& v) {
    v.visit("pref_skins", pref_skins);
    v.visit("pref_shopButton", pref_shopButton);
    v.visit("tr_parent", tr_parent);
    v.visit("tr_player", tr_player);
    v.visit("obj_shopCam", obj_shopCam);
    v.visit("obj_otherCanvas", obj_otherCanvas);
    v.visit("txt_name", txt_name);
    v.visit("spr_select", spr_select);
    v.visit("spr_buy", spr_buy);
    v.visit("shopSkins", shopSkins);
    v.visit("shopButton", shopButton);
    v.visit("skinsImPlayer", skinsImPlayer);
    v.visit("cost", cost);
    v.visit("i_selectedPage", i_selectedPage);
    v.visit("first", first);
}

}  // namespace ruzar
