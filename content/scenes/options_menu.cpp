#include "content/scenes/options_menu.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/scene_common.h"
#include "content/scenes/ui_builder.h"
#include "content/sprites/game_sprites.h"
#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/platform.h"
#include "game/menus/ShareApp.h"
#include "game/menus/scr_SoundToggles.h"
#include "game_version.h"

namespace ruzar {

namespace {

using ui::at;

const eng::Color kPanel{ui::kPanelColour.r, ui::kPanelColour.g, ui::kPanelColour.b, 1};  // opaque
constexpr int kOptionsSortingOrder = 2;  // over the game's interface and its gem balance
const eng::Color kRate{1, 0.78f, 0.25f, 1};
const eng::Color kQuit{1, 0.45f, 0.42f, 1};
const eng::Color kVersionInk{0.45f, 0.42f, 0.5f, 1};  // quiet on the panel's cream
constexpr eng::Vec2 kRowSize{440, 96};
constexpr float kPanelWidth = 560;
constexpr float kHeadingBelowTop = 90;
constexpr float kFirstRowBelowTop = 220;  // the rows' centres, from the top one down
constexpr float kRowStep = 114;
constexpr float kVersionBelowLastRow = 76;
constexpr float kPanelBelowVersion = 40;
constexpr float kIconSize = 76;
constexpr int kLabelSize = 44;

// Written by hand because ClickVib is called with an argument, which the bindAction calls in this
// file have no place for. The lambda captures nothing and reaches the game through the action's
// target; if that is gone the press does nothing. The cast holds only because the target is set
// from a scr_Game, so the two must change together.
eng::Action clickVibrationAction(scr_Game& game) {
    eng::Action a;
    a.target = eng::Ref<eng::Component>(&game);
    a.invoke = [](const eng::Action& self) {
        if (eng::Component* c = self.target.get()) static_cast<scr_Game&>(*c).ClickVib(false);
    };
    a.label = "scr_Game.ClickVib(false)";
    return a;
}

// The panel is as tall as its rows, and everything on it is placed from its top.
struct PanelRows {
    int count;
    float height() const {
        return kFirstRowBelowTop + kRowStep * static_cast<float>(count - 1) + kVersionBelowLastRow +
               kPanelBelowVersion;
    }
    float top() const { return height() / 2; }
    float y(int index) const {
        return top() - kFirstRowBelowTop - kRowStep * static_cast<float>(index);
    }
    float last() const { return y(count - 1); }
};

// A row of the menu: a wide button with its label, and an icon at its left when given.
eng::Button& row(eng::Scene& s, std::string name, eng::Transform& panel, float y, eng::Color colour,
                 const std::string& label, std::shared_ptr<eng::Sprite> icon = nullptr) {
    eng::Image& face =
        ui::panel(s, std::move(name), panel, at(ui::kCentre, {0, y}, kRowSize), colour, true);
    // With an icon the label moves right by 38 and narrows by 76, from 440 to 364, so its right
    // edge stays on the row's edge (220 + 38 + 182 = 440). Without one it fills the row.
    const float shift = icon ? kIconSize / 2 : 0;
    // The icon has to be created before the label: addOptionsMenu picks up the vibration icon as
    // child 0 of its row.
    if (icon)
        ui::image(s, "Icon", face.transform(),
                  at({0, 0.5f}, {kIconSize / 2 + 16, 0}, {kIconSize, kIconSize}), {1, 1, 1, 1})
            .sprite = std::move(icon);
    ui::textPair(s, "Label", face.transform(),
                 at(ui::kCentre, {shift, 0}, {kRowSize.x - 2 * shift, kRowSize.y}), label,
                 kLabelSize);
    return face.gameObject().addComponent<eng::Button>();
}

// A switch of the menu: its row, with the icon that shows its setting handed to `iconImage`.
eng::Button& toggleRow(eng::Scene& s, std::string name, eng::Transform& panel, float y,
                       const std::string& label, std::shared_ptr<eng::Sprite> icon,
                       eng::Ref<eng::Image>& iconImage) {
    eng::Button& button = row(s, std::move(name), panel, y, ui::kRoundButton, label, icon);
    iconImage = button.transform().child(0)->gameObject().getComponent<eng::Image>();
    return button;
}

}  // namespace

void addOptionsMenu(eng::Scene& s, eng::Transform& canvas, scr_Game& game,
                    const eng::Action& click) {
    eng::Button& open =
        ui::roundButton(s, "Options", canvas, at(ui::kTopLeft, {90, -90}, {120, 120}),
                        ui::kRoundButton, gameSprites().options);
    game.obj_option = &open.gameObject();

    // The menu has a canvas of its own; while it is open the game's interface is off, and the
    // dimmed screen around it takes every press that misses its panel.
    eng::Transform& menuCanvas = addCanvas(s, "OptionsCanvas", kOptionsSortingOrder);
    auto& services = menuCanvas.gameObject().addComponent<ShareApp>();
    eng::GameObject& menu = ui::element(s, "Menu", menuCanvas, ui::fill());
    const std::vector<eng::Action> openMenu = {eng::setActiveAction(menu, true),
                                               eng::setActiveAction(canvas.gameObject(), false)};
    const std::vector<eng::Action> closeMenu = {eng::setActiveAction(menu, false),
                                                eng::setActiveAction(canvas.gameObject(), true)};
    ui::pressable(open, click, openMenu);
    // A press beside the panel closes the menu; one on the panel stays there: neither reaches
    // the start tap under them.
    eng::Button& outside = ui::image(s, "Dim", menu.transform(), ui::fill(), ui::kDimColour, true)
                               .gameObject()
                               .addComponent<eng::Button>();
    outside.onClick = closeMenu;
    // A browser page cannot end itself: there the menu has no quit row (it would only leave a
    // dead page), and the panel is a row shorter.
    const bool canQuit = s.engine().platform().canQuit();
    const PanelRows rows{canQuit ? 7 : 6};
    eng::Image& panel =
        ui::panel(s, "Panel", menu.transform(),
                  at(ui::kCentre, {0, 0}, {kPanelWidth, rows.height()}), kPanel, true);
    panel.gameObject().addComponent<eng::Button>();
    eng::Transform& p = panel.transform();
    ui::textPair(s, "Heading", p, at(ui::kCentre, {0, rows.top() - kHeadingBelowTop}, {400, 100}),
                 "OPTIONS", 56);
    eng::Button& close = ui::roundButton(s, "Close", p, at(ui::kTopLeft, {58, -58}, {80, 80}),
                                         ui::kRoundButton, gameSprites().back);
    ui::pressable(close, click, closeMenu);

    // The switches' icons show their settings.
    const GameSprites& sprites = gameSprites();
    ui::pressable(
        toggleRow(s, "Vibration", p, rows.y(0), "VIBRATION", sprites.vibrationOn, game.img_Vib),
        click, {clickVibrationAction(game)});
    game.spr_VibOn = sprites.vibrationOn;
    game.spr_VibOff = sprites.vibrationOff;
    auto& toggles = menuCanvas.gameObject().addComponent<scr_SoundToggles>();
    ui::pressable(
        toggleRow(s, "Music", p, rows.y(1), "MUSIC", sprites.musicOn, toggles.img_Music), click,
        {eng::bindAction<&scr_SoundToggles::ClickMusic>(toggles, "scr_SoundToggles.ClickMusic")});
    ui::pressable(
        toggleRow(s, "Sound", p, rows.y(2), "SOUND", sprites.soundOn, toggles.img_Sound), click,
        {eng::bindAction<&scr_SoundToggles::ClickSound>(toggles, "scr_SoundToggles.ClickSound")});
    toggles.spr_MusicOn = sprites.musicOn;
    toggles.spr_MusicOff = sprites.musicOff;
    toggles.spr_SoundOn = sprites.soundOn;
    toggles.spr_SoundOff = sprites.soundOff;

    ui::pressable(row(s, "Share", p, rows.y(3), ui::kGoButton, "SHARE"), click,
                  {eng::bindAction<&ShareApp::shareText>(services, "ShareApp.shareText")});
    ui::pressable(row(s, "Rate", p, rows.y(4), kRate, "RATE"), click,
                  {eng::bindAction<&ShareApp::rate>(services, "ShareApp.rate")});
    ui::pressable(row(s, "PrivacyPolicy", p, rows.y(5), ui::kLinkButton, "PRIVACY POLICY"), click,
                  {eng::bindAction<&ShareApp::PP>(services, "ShareApp.PP")});
    if (canQuit)
        ui::pressable(row(s, "Quit", p, rows.y(6), kQuit, "QUIT"), click,
                      {eng::bindAction<&ShareApp::Quit>(services, "ShareApp.Quit")});
    // The version a player reports a problem with, small under the last row.
    eng::Text& version = ui::text(
        s, "Version", p, at(ui::kCentre, {0, rows.last() - kVersionBelowLastRow}, {400, 40}),
        "v" + std::string(kGameVersion), 26);
    version.color = kVersionInk;
    version.bold = false;
    version.outlineWidth = 0;
    menu.setActive(false);
}

}  // namespace ruzar
