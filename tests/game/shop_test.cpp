// The skin shop, played through the title's cart button and the pointer: paging, buying,
// selecting, closing, and the owned and worn skins through the save file.
#include <gmock/gmock.h>

#include "content/sounds/game_sounds.h"
#include "content/sprites/game_sprites.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/ui/image.h"
#include "game/menus/display_turntable.h"
#include "game/menus/price_feedback.h"
#include "game/menus/str_name.h"
#include "play_fixture.h"
#include "save_fixtures.h"
#include "screen_boxes.h"

namespace ruzar::test {
namespace {

// The shop's pages in order.
const std::vector<std::string> kSkinNames = {"CLASSIC",   "RESCUE", "POLICE",
                                             "ICE CREAM", "ZEBRA",  "GOLD"};
constexpr int kFadeIn = 15;  // frames: the fade overlay takes presses until it has cleared

Data profileWith(int gems, std::vector<int32_t> skins, int selected = 0) {
    Data d = profileAt(0, gems);
    d.skins = std::move(skins);
    d.i_selectedSkin = selected;
    return d;
}

// What the page shows: the skin's name (and its outline copy), the button's label, whether the
// gem icon shows, where the label stands, its colour and the button's face.
struct Page {
    std::string name, outline, label;
    bool icon;
    float labelX;
    eng::Color labelColour;
    std::shared_ptr<eng::Sprite> face;
};

class Shop : public PlayTest {
  protected:
    void launch(const Data& profile) {
        writeSave(profile);
        startGame();
        frames(kFadeIn);
    }
    // A press and a release on `element`, and a frame to lay out what the click changed.
    void tap(const eng::GameObject& element) {
        press(onScreen(element));
        frames(1);
        release();
        frames(2);
    }
    void tap(std::string_view path) { tap(object(path)); }
    void openShop() {
        tap("Canvas/Shop");
        ASSERT_TRUE(isOpen());
    }
    void page(bool right) {
        tap(right ? "ShopCanvas/ShopPanel/Right" : "ShopCanvas/ShopPanel/Left");
    }

    // Open: the panel and its camera on, the game's interface off; closed: the other way round.
    bool isOpen() {
        const bool panel = object("ShopCanvas/ShopPanel").activeSelf();
        EXPECT_EQ(object("ShopCamera").activeSelf(), panel);
        EXPECT_NE(object("Canvas").activeSelf(), panel);
        return panel;
    }

    eng::Transform& shopParent() { return object("ShopCanvas/ShopPanel/Shop").transform(); }
    // The machine's model, which wears the skins.
    eng::Transform& wearer() { return object("Player/Model").transform(); }
    // The page button on show (the shop shows one at a time).
    eng::GameObject& pageButton() {
        eng::GameObject* shown = nullptr;
        for (eng::Transform* child : shopParent().children())
            if (child->gameObject().name() == "ShopButton" && child->gameObject().activeSelf()) {
                EXPECT_EQ(shown, nullptr) << "two page buttons show";
                shown = &child->gameObject();
            }
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    Page shownPage() {
        eng::GameObject& button = pageButton();
        const eng::Text& label =
            *button.transform().child(0)->gameObject().getComponent<eng::Text>();
        const eng::Text& name = *object("ShopCanvas/ShopPanel/Name").getComponent<eng::Text>();
        return {name.text,
                name.transform().child(0)->gameObject().getComponent<eng::Text>()->text,
                label.text,
                button.transform().child(1)->gameObject().activeSelf(),
                label.transform().localPosition().x,
                label.color,
                button.getComponent<eng::Image>()->sprite};
    }
    // The names of the skins shown on the display, and worn by the machine.
    std::vector<std::string> shownSkins(const eng::Transform& parent) {
        std::vector<std::string> out;
        for (const eng::Transform* child : parent.children())
            if (const auto* name = child->gameObject().getComponent<str_name>();
                name && child->gameObject().activeSelf())
                out.push_back(name->skinName);
        return out;
    }
    std::vector<std::string> onDisplay() { return shownSkins(shopParent()); }
    std::vector<std::string> worn() { return shownSkins(wearer()); }
};

// The page of `skin` in its select state (owned) or its buy state.
void expectPage(const Page& p, const std::string& skin, bool owned) {
    EXPECT_EQ(p.name, skin);
    EXPECT_EQ(p.outline, skin);
    EXPECT_EQ(p.label, owned ? "SELECT" : "750");
    EXPECT_EQ(p.icon, !owned);
    EXPECT_EQ(p.labelX, owned ? 0 : 16);
    EXPECT_TRUE(looksLike(p.labelColour, {1, 1, 1, 1}));  // white whether or not gems suffice
    EXPECT_EQ(p.face, owned ? gameSprites().selectFace : gameSprites().buyFace);
}

TEST_F(Shop, AFirstLaunchOwnsSkinZeroWearsItAndOpensOnItsSelectPage) {
    startGame();
    frames(kFadeIn);
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>{0});
    EXPECT_FALSE(isOpen());  // built, then closed by its own start step
    EXPECT_EQ(worn(), std::vector<std::string>{"CLASSIC"});
    // Every skin has a display copy, a page button and a copy on the machine.
    EXPECT_EQ(shopParent().childCount(), 1 + 2 * 6);  // the pedestal, then the pages
    EXPECT_EQ(wearer().childCount(), 6);

    openShop();
    expectPage(shownPage(), "CLASSIC", true);
    EXPECT_EQ(onDisplay(), std::vector<std::string>{"CLASSIC"});
}

TEST_F(Shop, TheSkinOnShowTurnsOnItsPedestalAndTheWornOneStaysStill) {
    launch(profileWith(0, {0}));
    openShop();
    const auto turnOf = [](const eng::Transform& parent) -> const eng::Transform& {
        for (const eng::Transform* child : parent.children())
            if (child->gameObject().activeSelf() && child->gameObject().getComponent<str_name>())
                return *child->child(0);
        ADD_FAILURE() << "no skin shown";
        return parent;
    };
    const eng::Quat before = turnOf(shopParent()).localRotation();
    frames(30);
    EXPECT_GT(eng::angleBetween(before, turnOf(shopParent()).localRotation()), 5.0f);
    EXPECT_TRUE(eng::approxEqual(turnOf(wearer()).localRotation(), eng::kIdentityRotation));
}

// Through a whole turn on its pedestal, every skin on show stays inside the card it is shown on.
TEST_F(Shop, EverySkinStaysInsideItsCardThroughAWholeTurn) {
    launch(profileWith(0, {0}));
    openShop();
    const eng::Camera& camera = *object("ShopCamera").getComponent<eng::Camera>();
    Box card{};
    for (const eng::UiElement& e : ui.layout().elements())
        if (e.object == &object("ShopCanvas/ShopPanel/Box"))
            card = screenBox(e, e.rectMin, e.rectSize);
    ASSERT_GT(card.max.x - card.min.x, 100);
    const int turnFrames = framesToReach(
        360 / shopParent().gameObject().getComponent<DisplayTurntable>()->degreesPerSecond);
    for (int skin = 0; skin < 6; ++skin) {
        SCOPED_TRACE(shownPage().name);
        float left = 1e9f, right = -1e9f;
        for (int f = 0; f < turnFrames; f += 15) {
            frames(15);
            for (const eng::Transform* child : shopParent().children()) {
                if (!child->gameObject().activeSelf() ||
                    !child->gameObject().getComponent<str_name>())
                    continue;
                for (const eng::MeshFilter* m :
                     child->gameObject().getComponentsInChildren<eng::MeshFilter>())
                    for (const eng::Vec3& p : m->mesh->drawn().positions) {
                        const eng::Vec3 world = m->transform().localToWorld() * eng::Vec4(p, 1);
                        const float x = camera.worldToScreenPoint(world).x;
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            }
        }
        EXPECT_GE(left, card.min.x);
        EXPECT_LE(right, card.max.x);
        page(true);
    }
}

TEST_F(Shop, PagingWrapsBothWaysAndLeavesTheMachineAsItWas) {
    launch(profileWith(0, {0}));
    openShop();
    const int clicks = plays(gameSounds().ac_but);
    // Left from the first page, back, then once all the way round to the right.
    const std::vector<std::pair<bool, int>> steps = {{false, 5}, {false, 4}, {true, 5}, {true, 0},
                                                     {true, 1},  {true, 2},  {true, 3}, {true, 4},
                                                     {true, 5},  {true, 0}};
    for (const auto& [right, expected] : steps) {
        page(right);
        const std::string& skin = kSkinNames[static_cast<size_t>(expected)];
        SCOPED_TRACE(skin);
        expectPage(shownPage(), skin, expected == 0);
        EXPECT_EQ(onDisplay(), std::vector<std::string>{skin});
    }
    EXPECT_EQ(plays(gameSounds().ac_but), clicks + static_cast<int>(steps.size()));
    EXPECT_EQ(worn(), std::vector<std::string>{"CLASSIC"});
    EXPECT_EQ(scr_Shop::i_selectedSkin, 0);
    EXPECT_TRUE(isOpen());
}

TEST_F(Shop, BuyingWithExactlyThePriceDressesTheMachineAtOnceAndStaysOpen) {
    launch(profileWith(750, {0}));
    openShop();
    page(true);
    tap(pageButton());
    EXPECT_EQ(scr_Perm::i_gems, 0);
    EXPECT_EQ(game().txt_myCrystal->text, "0");
    EXPECT_EQ(game().txt_myCrystalOut->text, "0");
    EXPECT_EQ(plays(gameSounds().ac_unlock), 1);
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>({0, 1}));
    EXPECT_EQ(scr_Shop::i_selectedSkin, 1);
    EXPECT_EQ(worn(), std::vector<std::string>{"RESCUE"});
    EXPECT_TRUE(isOpen());
    expectPage(shownPage(), "RESCUE", true);
    const Data saved = readSave();
    EXPECT_EQ(saved.i_money, 0);
    EXPECT_EQ(saved.skins, std::vector<int32_t>({0, 1}));
    EXPECT_EQ(saved.i_selectedSkin, 1);
}

TEST_F(Shop, OneGemShortBuysNothingButStillSaves) {
    launch(profileWith(749, {0}));
    openShop();
    page(false);
    std::filesystem::remove(savePath());
    tap(pageButton());
    EXPECT_EQ(scr_Perm::i_gems, 749);
    EXPECT_EQ(plays(gameSounds().ac_unlock), 0);
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>{0});
    EXPECT_EQ(worn(), std::vector<std::string>{"CLASSIC"});
    EXPECT_TRUE(isOpen());
    expectPage(shownPage(), "GOLD", false);
    ASSERT_TRUE(std::filesystem::exists(savePath()));
    EXPECT_EQ(readSave().i_money, 749);
}

// A price the balance cannot pay reads as out of reach: the button's face greys (the price
// stays white), and a tap shakes it and plays the denial; at the price itself neither happens.
TEST_F(Shop, APriceTooDearGreysAndATapOnItShakesWithTheDenial) {
    for (const int gems : {749, 750}) {
        SCOPED_TRACE(std::to_string(gems) + " gems");
        resetLaunchState();
        launch(profileWith(gems, {0}));
        openShop();
        page(true);
        eng::GameObject& button = pageButton();
        const bool short_ = gems < 750;
        const eng::Color face = button.getComponent<eng::Image>()->color;
        EXPECT_EQ(face.r < 0.8f, short_);
        const float restX = button.transform().localPosition().x;
        const int denials = plays(gameSounds().ac_denied);
        press(onScreen(button));
        frames(1);
        release();
        frames(3);
        EXPECT_EQ(plays(gameSounds().ac_denied) - denials, short_ ? 1 : 0);
        if (short_) {
            EXPECT_GT(std::abs(button.transform().localPosition().x - restX), 1.0f);
            frames(framesToReach(PriceFeedback::kShakeSeconds));
            EXPECT_EQ(button.transform().localPosition().x, restX);
            EXPECT_EQ(scr_Perm::i_gems, 749);
        } else {
            EXPECT_EQ(scr_Perm::i_gems, 0);  // bought
        }
    }
}

TEST_F(Shop, SelectingTheWornSkinClosesTheShopAndChangesNothing) {
    launch(profileWith(0, {0, 3}, 3));
    EXPECT_EQ(worn(), std::vector<std::string>{"ICE CREAM"});
    openShop();
    expectPage(shownPage(), "ICE CREAM", true);  // the pages open on the worn skin
    tap(pageButton());
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(worn(), std::vector<std::string>{"ICE CREAM"});
    EXPECT_EQ(scr_Shop::i_selectedSkin, 3);
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>({0, 3}));
    EXPECT_FALSE(scr_Game::bl_start) << "the tap went to the shop, not to the run";
}

TEST_F(Shop, SelectingAnotherOwnedSkinWearsItAndTheNextOpeningShowsIt) {
    launch(profileWith(0, {0, 3}));
    openShop();
    for (int i = 0; i < 3; ++i) page(true);
    expectPage(shownPage(), "ICE CREAM", true);
    tap(pageButton());
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(worn(), std::vector<std::string>{"ICE CREAM"});
    EXPECT_EQ(readSave().i_selectedSkin, 3);

    openShop();
    expectPage(shownPage(), "ICE CREAM", true);
    EXPECT_EQ(onDisplay(), std::vector<std::string>{"ICE CREAM"});
}

TEST_F(Shop, TheCloseButtonLeavesWithoutSelectingAndTapsBesideTheButtonsStartNoRun) {
    launch(profileWith(0, {0, 2}));
    openShop();
    page(true);
    page(true);
    press({360, 1230});  // on the dimmed game below the panel
    frames(1);
    release();
    frames(1);
    EXPECT_FALSE(scr_Game::bl_start);
    EXPECT_TRUE(isOpen());
    tap("ShopCanvas/ShopPanel/Close");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(worn(), std::vector<std::string>{"CLASSIC"});
    EXPECT_EQ(scr_Shop::i_selectedSkin, 0);

    openShop();
    expectPage(shownPage(), "CLASSIC", true);
    EXPECT_EQ(onDisplay(), std::vector<std::string>{"CLASSIC"});
}

// A profile written by .NET's serializer: the owned list in acquisition order, the worn skin,
// and a purchase that survives a restart.
TEST_F(Shop, TheOwnedAndWornSkinsRoundTripThroughTheSaveFile) {
    std::filesystem::copy_file(test::saveFixture("typical.dat"), savePath());  // [0, 2, 5], wears 2
    startGame();
    frames(kFadeIn);
    EXPECT_EQ(worn(), std::vector<std::string>{"POLICE"});
    openShop();
    // A full turn to the right from the worn skin: the owned ones offer SELECT.
    const std::vector<std::pair<std::string, bool>> pages = {
        {"ICE CREAM", false}, {"ZEBRA", false},  {"GOLD", true},
        {"CLASSIC", true},    {"RESCUE", false}, {"POLICE", true}};
    for (const auto& [skin, owned] : pages) {
        page(true);
        SCOPED_TRACE(skin);
        expectPage(shownPage(), skin, owned);
    }
    tap(pageButton());  // select the worn one
    EXPECT_FALSE(isOpen());

    openShop();
    page(false);  // RESCUE, for sale
    tap(pageButton());
    EXPECT_EQ(scr_Perm::i_gems, 1234 - 750);
    EXPECT_EQ(readSave().skins, std::vector<int32_t>({0, 2, 5, 1}));

    // A restart: the application's statics start over, the profile comes from the file.
    resetLaunchState();
    engine->loadScene(0);
    frames(1);
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>({0, 2, 5, 1}));
    EXPECT_EQ(scr_Shop::i_selectedSkin, 1);
    EXPECT_EQ(scr_Perm::i_gems, 484);
    EXPECT_EQ(worn(), std::vector<std::string>{"RESCUE"});
}

TEST_F(Shop, AProfileWithoutTheListOwnsSkinZeroAndOneFromABiggerGameWearsIt) {
    std::filesystem::copy_file(test::saveFixture("noskins.dat"), savePath());
    startGame();
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>{0});
    EXPECT_EQ(worn(), std::vector<std::string>{"CLASSIC"});

    resetLaunchState();
    writeSave(profileWith(0, {0, 7}, 7));  // a skin this game does not have
    engine->loadScene(0);
    frames(1);
    EXPECT_EQ(scr_Shop::i_selectedSkin, 0);
    EXPECT_EQ(worn(), std::vector<std::string>{"CLASSIC"});
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>({0, 7}));  // the list stays as loaded
}

}  // namespace
}  // namespace ruzar::test
