#include "content/scenes/shop_content.h"

#include "content/meshes/meshes.h"
#include "content/scenes/scene_common.h"
#include "content/scenes/skin_templates.h"
#include "content/scenes/ui_builder.h"
#include "content/sounds/game_sounds.h"
#include "content/sprites/game_sprites.h"
#include "engine/core/action.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/display_turntable.h"
#include "game/menus/price_feedback.h"
#include "game/menus/scr_Shop.h"
#include "game/presentation/canvas_viewport.h"

namespace ruzar {

namespace {

using eng::Vec2;
using eng::Vec3;
using ui::at;
using ui::fill;
using ui::kCentre, ui::kDimColour, ui::kPanelColour, ui::kRoundButton, ui::kStopButton;

constexpr int kShopSortingOrder = 5;  // over the game's interface, under the fade

// The panel in canvas units about the screen's centre. The page buttons stand under tr_parent
// at its own offset, so tr_parent sits low enough for them to clear the display.
const Vec3 kShopOffset{0, -100, 0};
// Narrow enough for the canvas of a tall phone (576 units wide at 1080 x 2400).
constexpr float kPanelWidth = 560;
// The arrows flank the page button, below the strip the skin turns in.
constexpr float kArrowX = 212, kArrowSize = 100;
constexpr float kDisplayBottom = -260, kDisplayTop = 330;  // the strip the display draws in
// What the camera aims at above the pedestal, in the models' own (stretched) units.
constexpr float kModelMidHeight = 0.8f;
// In panel units, in front of the display: far enough that the turning skin, at its widest,
// stays inside the card.
constexpr float kCameraDistance = 1100;
constexpr float kCameraFieldOfView = 30;

// Where the middle of the skin on show stands in the world: display copies hang under
// tr_parent in the panel's units, turned and scaled as the shop places them.
Vec3 displayCentre() {
    const Vec3 inModel{0, kModelMidHeight, -kMachineModelShift};
    return kShopOffset + scr_Shop::kDisplayPosition +
           eng::fromEuler(scr_Shop::kDisplayEuler) * (scr_Shop::kDisplayScale * inModel);
}

eng::Action pageAction(scr_Shop& shop, bool right) {
    eng::Action a;
    a.target = eng::Ref<eng::Component>(&shop);
    a.argument = right ? 1 : 0;
    a.invoke = [](const eng::Action& self) {
        if (eng::Component* c = self.target.get())
            static_cast<scr_Shop&>(*c).ChangeSkinSelection(self.argument != 0);
    };
    a.label = right ? "scr_Shop.ChangeSkinSelection(true)" : "scr_Shop.ChangeSkinSelection(false)";
    return a;
}

// The page button: its face is the buy or the select sprite; child 0 the label, child 1 the
// gem icon beside a price.
eng::GameObject& makePageButton(eng::Scene& s) {
    eng::GameObject& button = s.createTemplate("ShopButton");
    button.addComponent<eng::RectTransform>().sizeDelta = {300, 130};
    auto& face = button.addComponent<eng::Image>();
    face.sprite = gameSprites().buyFace;
    face.type = eng::Image::Type::Sliced;
    face.raycastTarget = true;
    button.addComponent<eng::Button>();
    button.addComponent<anim_button>();  // presses down; the shop binds its click
    button.addComponent<PriceFeedback>().ac_denied = gameSounds().ac_denied;
    ui::text(s, "Label", button.transform(), fill(), "", 58);
    ui::image(s, "Gem", button.transform(), at(kCentre, {-92, 0}, {62, 62}), {1, 1, 1, 1}).sprite =
        gameSprites().gem;
    return button;
}

// Under the skin on show, in the same frame as a display copy.
void addPedestal(eng::Scene& s, eng::Transform& shop) {
    eng::GameObject& stand = s.create("Pedestal", &shop);
    stand.transform().setLocalPosition(scr_Shop::kDisplayPosition);
    stand.transform().setLocalEulerAngles(scr_Shop::kDisplayEuler);
    stand.transform().setLocalScale(scr_Shop::kDisplayScale);
    eng::GameObject& disc = s.create("Disc", &stand.transform());
    disc.transform().setLocalPosition({0, 0, -kMachineModelShift});
    disc.addComponent<eng::MeshFilter>().mesh = gameMeshes().shopPedestal;
    disc.addComponent<eng::MeshRenderer>().material =
        std::make_shared<eng::Material>("Pedestal", eng::Color{1, 1, 1, 1});
}

eng::Camera& addShopCamera(eng::Scene& s, eng::Transform& panel, eng::Transform& canvas) {
    eng::GameObject& object = s.create("ShopCamera");
    object.transform().setLocalPosition(displayCentre() - Vec3(0, 0, kCameraDistance));
    auto& camera = object.addComponent<eng::Camera>();
    camera.clear = eng::Camera::Clear::DepthOnly;
    camera.depth = 1;
    camera.fog = false;  // the display stands far beyond the fog's start
    camera.fieldOfView = kCameraFieldOfView;
    camera.nearClip = kCameraDistance / 4;
    camera.farClip = kCameraDistance * 2;
    auto& strip = object.addComponent<CanvasViewport>();
    strip.scaler = canvas.gameObject().getComponent<eng::CanvasScaler>();
    strip.bottom = kDisplayBottom;
    strip.top = kDisplayTop;
    camera.objectSet = &panel;
    object.setActive(false);
    return camera;
}

}  // namespace

void addShop(eng::Scene& s, const ShopLinks& links) {
    eng::Transform& canvas = addCanvas(s, "ShopCanvas", kShopSortingOrder);

    // The panel dims the game and takes every press that misses its buttons, so that a tap
    // beside them neither starts the run nor closes the shop.
    eng::Image& dim = ui::image(s, "ShopPanel", canvas, fill(), kDimColour, true);
    dim.gameObject().addComponent<eng::Button>();
    eng::Transform& panel = dim.transform();
    ui::panel(s, "Box", panel, at(kCentre, {0, -10}, {kPanelWidth, 1000}), kPanelColour);
    const ui::TextPair name =
        ui::textPair(s, "Name", panel, at(kCentre, {0, 395}, {kPanelWidth - 150, 110}), "", 64);

    eng::GameObject& shopObject = s.create("Shop", &panel);
    shopObject.transform().setLocalPosition(kShopOffset);
    addPedestal(s, shopObject.transform());
    auto& shop = shopObject.addComponent<scr_Shop>();
    shopObject.addComponent<DisplayTurntable>();
    shop.pref_skins = addSkinTemplates(s);
    shop.pref_shopButton = &makePageButton(s);
    shop.tr_parent = &shopObject.transform();
    shop.tr_player = &links.machine;
    shop.obj_otherCanvas = &links.otherCanvas;
    shop.txt_name = name.plain;
    shop.spr_select = gameSprites().selectFace;
    shop.spr_buy = gameSprites().buyFace;

    // The arrows page without a click of their own: paging plays it.
    for (const bool right : {false, true}) {
        eng::Button& arrow = ui::roundButton(
            s, right ? "Right" : "Left", panel,
            at(kCentre,
               {right ? kArrowX : -kArrowX, kShopOffset.y + scr_Shop::kPageButtonPosition.y},
               {kArrowSize, kArrowSize}),
            kRoundButton, right ? gameSprites().arrowRight : gameSprites().arrowLeft);
        ui::pressable(arrow, {}, {pageAction(shop, right)});
    }

    eng::Camera& camera = addShopCamera(s, panel, canvas);
    canvas.gameObject().getComponent<eng::Canvas>()->camera = &camera;
    shop.obj_shopCam = &camera.gameObject();

    // Opening and closing are the scene's: the panel and its camera on, the game's interface
    // off, and back.
    eng::Button& close =
        ui::roundButton(s, "Close", panel, at(kCentre, {kPanelWidth / 2 - 46, 446}, {84, 84}),
                        kStopButton, gameSprites().close);
    ui::pressable(close, links.click,
                  {eng::setActiveAction(dim.gameObject(), false),
                   eng::setActiveAction(links.otherCanvas, true),
                   eng::setActiveAction(camera.gameObject(), false)});
    for (const eng::Action& a : {eng::setActiveAction(dim.gameObject(), true),
                                 eng::setActiveAction(camera.gameObject(), true),
                                 eng::setActiveAction(links.otherCanvas, false)})
        links.openButton.methods.push_back(a);
}

}  // namespace ruzar
