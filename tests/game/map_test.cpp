// The beach map through its real scene: prices, the buy button, the objects and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/meshes/map_meshes.h"
#include "content/sounds/game_sounds.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

bool isWhite(const eng::Color& c) {
    return looksLike(c, {1, 1, 1, 1});
}
// Grey means channels within 0.1 of each other, the brightest below 0.8, and near full opacity:
// 0.5 in all three passes, while pure white fails on brightness.
bool isGrey(const eng::Color& c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi - lo < 0.1f && hi < 0.8f && c.a > 0.99f;
}

class MapTest : public PlayTest {
  protected:
    // Opens the map for a profile with `gems` and `index` objects unlocked, past its fade-in.
    void openMap(int gems, int index) {
        // Both statics are set before the scene loads, so that the map starts from them.
        scr_Perm::i_gems = gems;
        scr_Map::index = index;
        engine->loadScene(1);
        frames(20);
        ASSERT_EQ(scene().buildIndex(), 1);
    }
    // Looked up anew at each call, since openMap can replace the scene and its objects several
    // times within one test.
    scr_Map& map() { return *object("Map").getComponent<scr_Map>(); }
    eng::Button& buyButton() { return *object("Canvas/Buy").getComponent<eng::Button>(); }
    eng::Text& cost() { return *object("Canvas/Buy/Cost").getComponent<eng::Text>(); }
    std::string balance() { return object("Canvas/Gems/Balance").getComponent<eng::Text>()->text; }
    std::string balanceOut() {
        return object("Canvas/Gems/Balance/BalanceOut").getComponent<eng::Text>()->text;
    }
    int objectsShown() {
        int n = 0;
        for (const auto& o : map().allobjects) n += o->activeSelf();
        return n;
    }
    // A finger on the buy button and off again, as a player buys.
    void tapBuy() {
        // The press and the release fall on separate frames, and the purchase is complete once the
        // second frame has run; callers rely on that when they read the balance straight after.
        const eng::Vec2 at = onScreen(object("Canvas/Buy"));
        press(at);
        frames(1);
        release();
        frames(1);
    }
};

TEST_F(MapTest, TheMapHasADozenObjectsInItsUnlockingOrder) {
    openMap(0, 0);
    ASSERT_EQ(map().allobjects.size(), static_cast<size_t>(kMapObjects));
    EXPECT_GE(kMapObjects, 12);
    // Comparing mesh pointers index by index pins the order as well as the set of objects.
    for (int k = 0; k < kMapObjects; ++k)
        EXPECT_EQ(map().allobjects[static_cast<size_t>(k)]->getComponent<eng::MeshFilter>()->mesh,
                  gameMeshes().mapObjects[static_cast<size_t>(k)]);
}

TEST_F(MapTest, TheWaterRoundTheIslandBobs) {
    openMap(0, 0);
    std::vector<std::pair<eng::Transform*, float>> floaties;
    for (eng::Transform* root : scene().roots())
        if (root->gameObject().name() == "Floaty") floaties.emplace_back(root, root->position().y);
    ASSERT_GE(floaties.size(), 3u);
    // Half a second at 1/60 s a frame catches the pieces on their way up; the comparison is with
    // the starting height, so a wait that reached the return stroke could fail.
    frames(30);
    for (const auto& [floaty, startHeight] : floaties) EXPECT_GT(floaty->position().y, startHeight);
}

TEST_F(MapTest, ANewProfileShort1GemSeesEverythingHiddenAndTheFirstPriceGreyed) {
    openMap(24, 0);
    EXPECT_EQ(objectsShown(), 0);
    EXPECT_EQ(cost().text, "25");
    EXPECT_TRUE(isGrey(cost().color));
    EXPECT_FALSE(buyButton().interactable);
    EXPECT_EQ(balance(), "24");
    EXPECT_EQ(balanceOut(), "24");

    // The tap goes through the input path to a button that is not interactable; neither the
    // balance, the index nor the disk may change.
    tapBuy();
    EXPECT_EQ(plays(gameSounds().ac_unlock), 0);
    EXPECT_EQ(scr_Perm::i_gems, 24);
    EXPECT_EQ(scr_Map::index, 0);
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}

TEST_F(MapTest, ExactlyTheFirstPriceBuysTheFirstObjectAndSaves) {
    openMap(25, 0);
    EXPECT_TRUE(isWhite(cost().color));
    EXPECT_TRUE(buyButton().interactable);

    tapBuy();
    EXPECT_EQ(scr_Perm::i_gems, 0);
    EXPECT_EQ(scr_Map::index, 1);
    EXPECT_EQ(plays(gameSounds().ac_unlock), 1);  // the purchase's fanfare
    EXPECT_TRUE(map().allobjects[0]->activeSelf());
    // It pops in: from nothing past full size, then settles.
    eng::Transform& bought = map().allobjects[0]->transform();
    // Only one frame has run since the release, so the object has just begun to grow; the loop
    // then records its peak, which must pass 1.15 before the scale ends at exactly 1.
    EXPECT_LT(bought.localScale().x, 0.5f);
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        largest = std::max(largest, bought.localScale().x);
    }
    EXPECT_GT(largest, 1.15f);
    EXPECT_EQ(bought.localScale(), eng::Vec3(1, 1, 1));
    EXPECT_EQ(objectsShown(), 1);
    EXPECT_EQ(cost().text, "100");
    EXPECT_TRUE(isGrey(cost().color));
    EXPECT_FALSE(buyButton().interactable);
    EXPECT_EQ(balance(), "0");
    EXPECT_EQ(balanceOut(), "0");

    const Data saved = readSave();
    EXPECT_EQ(saved.i_money, 0);
    EXPECT_EQ(saved.index, 1);
    EXPECT_FALSE(saved.max);
}

TEST_F(MapTest, ThePriceLadderAndTheButtonFollowTheBalance) {
    struct Case {
        int index, gems;
        const char* price;
        bool affordable;
    };
    // The first three prices are tried one gem short and at the exact amount; the last two rows
    // show the price still at 300 for index 7 and for the final object.
    const Case cases[] = {
        {0, 24, "25", false},   {0, 25, "25", true},
        {1, 99, "100", false},  {1, 100, "100", true},
        {2, 299, "300", false}, {2, 300, "300", true},
        {7, 5000, "300", true}, {kMapObjects - 1, 300, "300", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + ", " + std::to_string(c.gems) + " gems");
        openMap(c.gems, c.index);
        EXPECT_EQ(objectsShown(), c.index);
        EXPECT_EQ(cost().text, c.price);
        EXPECT_EQ(buyButton().interactable, c.affordable);
        EXPECT_TRUE(c.affordable ? isWhite(cost().color) : isGrey(cost().color));
        EXPECT_FALSE(scr_Map::max);
    }
}

TEST_F(MapTest, EveryLaterObjectCosts300) {
    // 900 gems pay for exactly three objects at 300, taking the index from 2 to 5 and the balance
    // to 0.
    openMap(900, 2);
    for (int bought = 0; bought < 3; ++bought) tapBuy();
    EXPECT_EQ(scr_Map::index, 5);
    EXPECT_EQ(scr_Perm::i_gems, 0);
    EXPECT_EQ(objectsShown(), 5);
    EXPECT_EQ(readSave().index, 5);
}

TEST_F(MapTest, BuyingTheLastObjectCompletesTheMap) {
    openMap(300, kMapObjects - 1);
    tapBuy();
    EXPECT_EQ(objectsShown(), kMapObjects);
    EXPECT_TRUE(scr_Map::max);
    EXPECT_EQ(cost().text, "max");
    // White does not mean affordable here: the word is white although the button is disabled,
    // unlike a price out of reach.
    EXPECT_TRUE(isWhite(cost().color));
    EXPECT_FALSE(buyButton().interactable);
    const Data saved = readSave();
    EXPECT_EQ(saved.index, kMapObjects);
    EXPECT_TRUE(saved.max);
}

TEST_F(MapTest, ACompleteMapSellsNothingMore) {
    // A map more complete than this one (a profile from a larger map) counts as complete too:
    // the button must not keep taking gems for objects that do not exist.
    for (const int index : {kMapObjects, kMapObjects + 3}) {
        SCOPED_TRACE("index " + std::to_string(index));
        openMap(5000, index);
        // The count shown stops at the objects that exist, while the index keeps its larger value,
        // as checked below.
        EXPECT_EQ(objectsShown(), kMapObjects);
        EXPECT_EQ(cost().text, "max");
        EXPECT_TRUE(isWhite(cost().color));
        EXPECT_FALSE(buyButton().interactable);
        EXPECT_TRUE(scr_Map::max);

        // Calling Buy directly goes past the disabled button, so the method itself has to refuse.
        map().Buy();
        EXPECT_EQ(scr_Perm::i_gems, 5000);
        EXPECT_EQ(scr_Map::index, index);
        EXPECT_FALSE(std::filesystem::exists(savePath()));
    }
}

TEST_F(MapTest, AMapWithoutObjectsIsCompleteAtOnce) {
    // The real builder runs first and the list is emptied before the scene is in use, so index 0
    // already equals the number of objects.
    engine->registerScene(1, [](eng::Scene& s) {
        buildMapScene(s);
        s.find("Map")->getComponent<scr_Map>()->allobjects.clear();
    });
    openMap(5000, 0);
    EXPECT_EQ(cost().text, "max");
    EXPECT_TRUE(isWhite(cost().color));
    EXPECT_FALSE(buyButton().interactable);
    EXPECT_TRUE(scr_Map::max);
}

TEST_F(MapTest, APurchaseOutlivesTheApplication) {
    // Level 3 with 130 gems: 25 and 100 are spent, which leaves the 5 expected after the restart.
    writeSave(profileAt(3, 130));
    startGame();  // the profile is read
    engine->loadScene(1);
    frames(20);
    tapBuy();  // 25
    tapBuy();  // 100
    ASSERT_EQ(scr_Map::index, 2);

    // After the reset the values must come from the save file; the level is checked too, because a
    // purchase must not lose the rest of the profile.
    resetLaunchState();  // a new launch
    startGame();
    EXPECT_EQ(scr_Map::index, 2);
    EXPECT_EQ(scr_Perm::i_gems, 5);
    EXPECT_EQ(scr_Perm::i_level, 3);
    engine->loadScene(1);
    frames(20);
    EXPECT_EQ(objectsShown(), 2);
    EXPECT_EQ(cost().text, "300");
}

}  // namespace
}  // namespace ruzar::test
