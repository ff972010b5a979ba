#include "content/scenes/game_scene.h"

#include <functional>
#include <memory>
#include <vector>

#include "content/scenes/options_menu.h"
#include "content/scenes/scene_common.h"
#include "content/scenes/shop_content.h"
#include "content/scenes/track_content.h"
#include "content/scenes/ui_builder.h"
#include "content/sounds/game_sounds.h"
#include "content/sprites/game_sprites.h"
#include "engine/audio/audio_source.h"
#include "engine/core/action.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/Scr_PP.h"
#include "game/menus/scr_Notification.h"
#include "game/play/scr_Player.h"
#include "game/presentation/anim_Popup.h"
#include "game/presentation/anim_PopupText.h"
#include "game/presentation/anim_taptostart.h"
#include "game/presentation/anim_winPanel.h"
#include "game/presentation/anim_winshine.h"
#include "game/presentation/hide_on_show.h"
#include "game/presentation/level_cap_fit.h"
#include "game/presentation/level_caption.h"
#include "game/presentation/steer_hint.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"
#include "game/run/scr_LevelBar.h"
#include "game/run/scr_Sounds.h"

namespace ruzar {

namespace {

using eng::Vec2;
using ui::at;
using ui::fill;
using ui::kBottomCentre, ui::kBottomLeft, ui::kBottomRight, ui::kCentre, ui::kTopCentre,
    ui::kTopLeft, ui::kTopRight;
using ui::kRoundButton;

// Saturated pastels on a bright beach.
const eng::Color kTransparent{1, 1, 1, 0};
const eng::Color kPanel = ui::kPanelColour;
const eng::Color kDim = ui::kDimColour;
const eng::Color kContinue = ui::kGoButton;
const eng::Color kRetry = ui::kStopButton;
const eng::Color kMarker{1, 0.3f, 0.36f, 1};
const eng::Color kReviveFill{1, 0.8f, 0.25f, 1};
const eng::Color kLink = ui::kLinkButton;
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kLevelCap{0.98f, 0.55f, 0.25f, 1};
const eng::Color kLevelCell{1, 1, 1, 0.8f};
const eng::Color kLevelCellDone{0.36f, 0.85f, 0.45f, 1};
const eng::Color kBodyText{0.25f, 0.22f, 0.38f, 1};
const eng::Color kLost{1, 0.42f, 0.4f, 1};
const eng::Color kRays{1, 0.95f, 0.7f, 0.55f};
const eng::Color kBackdrop{0.1f, 0.12f, 0.22f, 0.6f};
const eng::Color kCard{1, 0.98f, 0.95f, 1};

// What the interface builders share: the run controller the buttons drive, and the click that
// every button but a purchase plays.
struct Wiring {
    scr_Game& game;
    eng::Action click;
};

void addTitleScreen(eng::Scene& s, eng::Transform& canvas, const Wiring& w) {
    scr_Game& game = w.game;
    // Under every other element, so a press lands on it only when no button is hit.
    game.img_start = &ui::image(s, "StartTap", canvas, fill(), kTransparent, true);

    game.obj_titel =
        &ui::textPair(s, "Title", canvas, at(kCentre, {0, 340}, {680, 260}), "RUZAR\nAVO RORED", 84)
             .plain->gameObject();

    // Under the title, the level a tap starts; it goes with the title.
    eng::Image& levelPill = ui::panel(s, "LevelPill", game.obj_titel->transform(),
                                      at(kCentre, {0, -175}, {300, 84}), kLevelCap);
    const ui::TextPair level =
        ui::textPair(s, "Level", levelPill.transform(), fill(), "LEVEL 1", 50);
    levelPill.gameObject().addComponent<LevelCaption>().texts = {level.plain, level.out};

    eng::GameObject& tts = ui::element(s, "TapToStart", canvas, at(kCentre, {0, -300}, {640, 200}));
    ui::textPair(s, "Prompt", tts.transform(), at(kCentre, {0, 40}, {640, 90}), "TAP TO START", 60);
    ui::image(s, "Finger", tts.transform(), at(kCentre, {0, -60}, {90, 90}), kWhite).sprite =
        gameSprites().finger;
    tts.addComponent<anim_taptostart>();
    game.obj_tts = &tts;

    // The shop binds its own opening.
    eng::Button& shop = ui::roundButton(s, "Shop", canvas, at(kBottomLeft, {100, 140}, {150, 150}),
                                        kRoundButton, gameSprites().shop);
    ui::pressable(shop, w.click, {});
    game.obj_shop = &shop.gameObject();

    eng::Button& map = ui::roundButton(s, "Map", canvas, at(kBottomRight, {-100, 140}, {150, 150}),
                                       kRoundButton, gameSprites().map);
    ui::pressable(map, w.click, {eng::bindAction<&scr_Game::ClickMap>(game, "scr_Game.ClickMap")});
    game.obj_map = &map.gameObject();
    eng::Image& mark =
        ui::image(s, "Marker", map.transform(), at(kTopRight, {-18, -18}, {44, 44}), kMarker);
    mark.sprite = gameSprites().markerDot;
    mark.gameObject().setActive(false);
    game.obj_mark = &mark.gameObject();
}

// The level bar: a cap with the level, one cell per stage (built at the bar's start), a cap
// with the next level or "NEW BEACH".
void addLevelBar(eng::Scene& s, eng::GameObject& bar) {
    auto& levelBar = bar.addComponent<scr_LevelBar>();
    const GameSprites& sprites = gameSprites();
    // Round caps: a disc for the level, a disc for the next level too, widened with round
    // ends for "NEW BEACH" (LevelCapFit rounds it off once it is labelled).
    const auto cap = [&](const char* name, float width, int fontSize) {
        eng::Image& image =
            ui::image(s, name, bar.transform(), at(kCentre, {0, 0}, {width, 72}), kLevelCap);
        image.sprite = sprites.levelCap;
        image.type = eng::Image::Type::Sliced;
        image.raycastTarget = false;
        ui::textPair(s, "Label", image.transform(), fill(), "1", fontSize);
        return &image;
    };
    levelBar.img_first = cap("First", 72, 42);
    // Wide enough for "NEW BEACH" before a new beach.
    levelBar.img_last = cap("Last", 180, 26);
    auto& fit = bar.addComponent<LevelCapFit>();
    fit.img_cap = levelBar.img_last;
    fit.numberFontSize = 42;

    eng::GameObject& cell = s.createTemplate("LevelCell");
    auto& rect = cell.addComponent<eng::RectTransform>();
    rect.sizeDelta = {36, 26};
    auto& empty = cell.addComponent<eng::Image>();
    empty.sprite = sprites.levelCell;
    empty.type = eng::Image::Type::Sliced;
    empty.color = kLevelCell;
    empty.raycastTarget = false;
    eng::GameObject& done = s.create("Done", &cell.transform());
    done.addComponent<eng::RectTransform>().sizeDelta = {36, 26};
    auto& doneImage = done.addComponent<eng::Image>();
    doneImage.sprite = sprites.levelCellDone;
    doneImage.type = eng::Image::Type::Sliced;
    doneImage.color = kLevelCellDone;
    doneImage.raycastTarget = false;
    done.setActive(false);
    levelBar.pref_levelImg = &cell;
}

// The gem balance stands on a canvas of its own, which stays in view while the shop hides the
// game's interface.
void addHud(eng::Scene& s, eng::Transform& canvas, eng::Transform& gemsCanvas, scr_Game& game) {
    // The cups find the balance texts as child 1 of the panel and that child's child 0.
    const ui::TextPair balance =
        ui::gemBalance(s, "Gems", gemsCanvas, at(kTopRight, {-118, -58}, {200, 76}));
    game.obj_gems = &balance.plain->transform().parent()->gameObject();
    game.txt_myCrystal = balance.plain;
    game.txt_myCrystalOut = balance.out;

    // The upper middle of the screen is where the track ahead shows its balls, hazards and cup,
    // so the run's texts keep below the machine, where the track has been swept already: the
    // level bar along the bottom edge, the score over it, the pop-up texts between the score and
    // the machine, and the praise stamped over the machine itself.
    eng::GameObject& bar =
        ui::element(s, "LevelBar", canvas, at(kBottomCentre, {0, 60}, {520, 72}));
    bar.setActive(false);
    game.obj_gridLevel = &bar;
    addLevelBar(s, bar);

    // The score bounces to 1.5 times its size on every ball.
    const ui::TextPair score =
        ui::textPair(s, "Score", canvas, at(kBottomCentre, {0, 200}, {420, 140}), "0", 96);
    score.plain->gameObject().setActive(false);
    game.txt_score = score.plain;
    game.txt_scoreOut = score.out;

    // Each pop-up text has a place of its own, so praise, size-up and bonus can show together:
    // the praise stamped over the machine as its bridge opens, the other two between the machine
    // and the score.
    const auto popup = [&](const char* name, const char* words, eng::Vec2 anchor, float y,
                           int fontSize, bool bonus) {
        eng::GameObject& o =
            ui::textPair(s, name, canvas, at(anchor, {0, y}, {680, fontSize * 1.4f}), words,
                         fontSize)
                .plain->gameObject();
        o.setActive(false);
        o.addComponent<anim_PopupText>().bl_bonus = bonus;
        return &o;
    };
    game.obj_perfectText = popup("PerfectText", "PERFECT", kCentre, -70, 88, false);
    game.obj_sizeText = popup("SizeText", "SIZE UP!", kBottomCentre, 428, 64, false);
    game.obj_bonusText = popup("BonusText", "BONUS STAGE", kBottomCentre, 350, 56, true);
}

constexpr float kPanelWidth = 560;  // narrow enough for a tall phone's canvas
constexpr float kPanelHeight = 800;
constexpr float kItemWidth = 520;

// A result panel item: hidden until the reveal reaches it, then it pops in.
eng::GameObject& panelItem(eng::Scene& s, const char* name, eng::Transform& panel, float y,
                           float height, std::vector<eng::Ref<eng::GameObject>>& items) {
    eng::GameObject& item = ui::element(s, name, panel, at(kCentre, {0, y}, {kItemWidth, height}));
    item.addComponent<anim_Popup>();
    item.setActive(false);
    items.push_back(&item);
    return item;
}

ui::TextPair panelText(eng::Scene& s, const char* name, eng::Transform& panel, float y,
                       int fontSize, std::vector<eng::Ref<eng::GameObject>>& items) {
    eng::GameObject& item = panelItem(s, name, panel, y, fontSize * 1.4f, items);
    return ui::textPair(s, "Text", item.transform(), fill(), "", fontSize);
}

void addContinueButton(eng::Scene& s, eng::Transform& panel, const Wiring& w, eng::Color color,
                       const char* label, std::vector<eng::Ref<eng::GameObject>>& items) {
    eng::GameObject& item = panelItem(s, "Continue", panel, -300, 140, items);
    eng::Button& next = ui::button(s, "Button", item.transform(), at(kCentre, {0, 0}, {440, 130}),
                                   color, label, 56);
    ui::pressable(next, w.click,
                  {eng::bindAction<&scr_Game::GameRestart>(w.game, "scr_Game.GameRestart")});
}

// Where a text pair goes in the run controller.
struct TextSlots {
    eng::Ref<eng::Text>& plain;
    eng::Ref<eng::Text>& out;

    void bind(const ui::TextPair& pair) const {
        plain = pair.plain;
        out = pair.out;
    }
};

// Where a result panel's parts go in the run controller, and how its continue button looks.
struct ResultPanel {
    const char* name;
    eng::Ref<eng::GameObject>& panel;
    std::vector<eng::Ref<eng::GameObject>>& items;
    TextSlots level, score, best;
    eng::Color continueColor;
    const char* continueLabel;
    const char* ribbon;  // the outcome, on the ribbon across the card's top
    eng::Color ribbonColor;
    bool won = false;  // the win's look: a hue-cycling panel over turning light rays
};

// Light rays behind the win panel, two sets turning opposite ways.
void addShineRays(eng::Scene& s, eng::Transform& parent) {
    for (const bool left : {false, true}) {
        const float size = left ? 900.0f : 1100.0f;
        eng::Image& rays = ui::image(s, left ? "RaysLeft" : "RaysRight", parent,
                                     at(kCentre, {0, -20}, {size, size}), kRays);
        rays.sprite = gameSprites().lightRays;
        rays.soft = true;
        rays.gameObject().addComponent<anim_winshine>().bl_left = left;
    }
}

// A result panel, hidden. It shows as an opaque card over the dimmed track, popping in with a
// ribbon that names the outcome, and clears the run's pop-up texts away; its items then appear
// on it in this order: level, score, best, what `extra` adds (the win's reward), continue.
void addResultPanel(eng::Scene& s, eng::Transform& canvas, const Wiring& w, const ResultPanel& r,
                    const std::function<void(eng::Transform&)>& extra = nullptr) {
    // The dim and the win's rays are soft, drawn with the game at its resolution, which leaves
    // the gem counter above the dim.
    eng::GameObject& shown = ui::element(s, r.name, canvas, fill());
    shown.addComponent<HideOnShow>().hide = {w.game.obj_perfectText, w.game.obj_sizeText,
                                             w.game.obj_bonusText};
    ui::image(s, "Dim", shown.transform(), fill(), kBackdrop).soft = true;
    if (r.won) addShineRays(s, shown.transform());
    // An opaque card under the panel's colour: the win's hue cycles over it at its own alpha,
    // and nothing of the track shows through.
    eng::Image& card = ui::panel(s, "Card", shown.transform(),
                                 at(kCentre, {0, -20}, {kPanelWidth, kPanelHeight}), kCard);
    card.gameObject().addComponent<anim_Popup>();
    eng::Image& panel = ui::panel(s, "Panel", card.transform(),
                                  at(kCentre, {0, 0}, {kPanelWidth, kPanelHeight}), kPanel);
    if (r.won) panel.gameObject().addComponent<anim_winPanel>().win = true;
    eng::Image& ribbon =
        ui::panel(s, "Ribbon", card.transform(), at(kCentre, {0, 405}, {480, 104}), r.ribbonColor);
    ui::textPair(s, "Caption", ribbon.transform(), fill(), r.ribbon, 44);

    eng::Transform& p = panel.transform();
    r.level.bind(panelText(s, "Level", p, 270, 80, r.items));
    r.score.bind(panelText(s, "Score", p, 150, 64, r.items));
    r.best.bind(panelText(s, "Best", p, 55, 52, r.items));
    if (extra) extra(p);
    addContinueButton(s, p, w, r.continueColor, r.continueLabel, r.items);
    shown.setActive(false);
    r.panel = &shown;
}

// The first level's drag hint: a hand swinging over the machine, with its caption below.
SteerHint& addSteerHint(eng::Scene& s, eng::Transform& canvas) {
    eng::GameObject& root = ui::element(s, "SteerHint", canvas, at(kCentre, {0, -150}, {640, 240}));
    SteerHint& hint = root.addComponent<SteerHint>();
    eng::GameObject& shown = ui::element(s, "Hint", root.transform(), fill());
    eng::Image& hand =
        ui::image(s, "Hand", shown.transform(), at(kCentre, {0, 40}, {120, 120}), kWhite);
    hand.sprite = gameSprites().finger;
    hand.raycastTarget = false;
    ui::textPair(s, "Caption", shown.transform(), at(kCentre, {0, -80}, {560, 64}), "DRAG TO STEER",
                 46);
    hint.obj_hint = &shown;
    hint.tr_hand = &hand.transform();
    return hint;
}

void addResultPanels(eng::Scene& s, eng::Transform& canvas, const Wiring& w) {
    scr_Game& game = w.game;
    const ResultPanel win{.name = "WinPanel",
                          .panel = game.obj_win,
                          .items = game.obj_winPanel,
                          .level = {game.EndLevel, game.EndLevelOut},
                          .score = {game.txt_endScore, game.txt_endScoreOut},
                          .best = {game.txt_endBest, game.txt_endBestOut},
                          .continueColor = kContinue,
                          .continueLabel = "CONTINUE",
                          .ribbon = "LEVEL COMPLETE",
                          .ribbonColor = kContinue,
                          .won = true};
    addResultPanel(s, canvas, w, win, [&](eng::Transform& p) {
        const ui::TextPair reward = panelText(s, "Reward", p, -75, 80, game.obj_winPanel);
        TextSlots{game.txt_endCrystal, game.txt_endCrystalOut}.bind(reward);
        ui::image(s, "GemIcon", *reward.plain->transform().parent(),
                  at({1, 0.5f}, {-90, 0}, {80, 80}), kWhite)
            .sprite = gameSprites().gem;
    });
    const ResultPanel fail{.name = "FailPanel",
                           .panel = game.obj_fail,
                           .items = game.obj_losePanel,
                           .level = {game.FEndLevel, game.FEndLevelOut},
                           .score = {game.txt_FendScore, game.txt_FendScoreOut},
                           .best = {game.txt_FendBest, game.txt_FendBestOut},
                           .continueColor = kRetry,
                           .continueLabel = "TRY AGAIN",
                           .ribbon = "LEVEL FAILED",
                           .ribbonColor = kLost};
    addResultPanel(s, canvas, w, fail);
}

void addRevivePanel(eng::Scene& s, eng::Transform& canvas, scr_Game& game) {
    eng::Image& panel =
        ui::panel(s, "RevivePanel", canvas, at(kCentre, {0, 0}, {560, 620}), kPanel);
    ui::textPair(s, "Caption", panel.transform(), at(kCentre, {0, 220}, {520, 110}), "REVIVE?", 80);
    eng::Image& countdown = ui::image(s, "Countdown", panel.transform(),
                                      at(kCentre, {0, -40}, {300, 300}), kReviveFill);
    countdown.sprite = gameSprites().roundButton;
    countdown.type = eng::Image::Type::Radial;
    countdown.fillAmount = 0;
    panel.gameObject().setActive(false);
    game.obj_Revive = &panel.gameObject();
    game.img_fillRevive = &countdown;
}

void addConsentPanel(eng::Scene& s, eng::Transform& canvas, const Wiring& w) {
    eng::Image& dim = ui::image(s, "Consent", canvas, fill(), kDim, true);
    Scr_PP& consent = dim.gameObject().addComponent<Scr_PP>();
    eng::Image& box = ui::panel(s, "Box", dim.transform(), at(kCentre, {0, 0}, {620, 640}), kPanel);
    ui::textPair(s, "Heading", box.transform(), at(kCentre, {0, 220}, {560, 100}), "PRIVACY", 72);
    eng::Text& body = ui::text(s, "Body", box.transform(), at(kCentre, {0, 60}, {560, 200}),
                               "We keep your progress on this device.\nTap ACCEPT to play.", 34);
    body.color = kBodyText;
    body.outlineWidth = 0;
    eng::Button& accept = ui::button(s, "Accept", box.transform(),
                                     at(kCentre, {0, -110}, {400, 120}), kContinue, "ACCEPT", 56);
    ui::pressable(accept, w.click, {eng::bindAction<&Scr_PP::Accept>(consent, "Scr_PP.Accept")});
    eng::Button& policy =
        ui::button(s, "PrivacyPolicy", box.transform(), at(kCentre, {0, -240}, {400, 80}), kLink,
                   "PRIVACY POLICY", 34);
    ui::pressable(policy, w.click,
                  {eng::bindAction<&Scr_PP::PrivacyPolicy>(consent, "Scr_PP.PrivacyPolicy")});
}

}  // namespace

void buildGameScene(eng::Scene& s) {
    addCameraRig(s);
    addEventSystem(s);

    scr_Perm& perm = s.create("Perm").addComponent<scr_Perm>();
    perm.revive = false;
    scr_Sounds& sounds = addSoundHolder(s);
    addPlaySounds(s);
    addMusic(s, false);
    s.create("Notification").addComponent<scr_Notification>();

    scr_Game& game = s.create("Game").addComponent<scr_Game>();
    game.perm_ = &perm;

    const Wiring w{game, eng::bindAction<&scr_Sounds::Button>(sounds, "scr_Sounds.Button")};
    eng::Transform& canvas = addCanvas(s, "Canvas", 0);
    addTitleScreen(s, canvas, w);
    addHud(s, canvas, addCanvas(s, "GemsCanvas", 1), game);
    SteerHint& steerHint = addSteerHint(s, canvas);
    addResultPanels(s, canvas, w);
    addRevivePanel(s, canvas, game);
    addOptionsMenu(s, canvas, game, w.click);
    addConsentPanel(s, canvas, w);

    eng::Transform& machineModel = addTrack(s, game, perm);
    steerHint.player = s.find("Player")->getComponent<scr_Player>();
    addShop(s, {*game.obj_shop->getComponent<anim_button>(), canvas.gameObject(), machineModel,
                w.click});
    addPlatformNotice(s);
    addFadeOverlay(s);
}

}  // namespace ruzar
