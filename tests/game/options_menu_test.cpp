// The title screen's options menu and its services, through taps on the real game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "game/menus/ShareApp.h"
#include "game/menus/page_addresses.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

// Starts every test on the title screen of level 0. Taps go through the pointer to wherever the
// last layout put an element, so an element needs a frame on screen before it can be tapped.
class OptionsMenu : public PlayTest {
  protected:
    OptionsMenu() {
        startLevel(0);
        frames(20);  // faded in: the buttons take presses
    }
    // Press and release each get a frame of their own, so the interface sees the finger go down
    // and come up as separate events.
    void tap(const eng::GameObject& element) {
        press(onScreen(element));
        frames(1);
        release();
        frames(1);
    }
    // A failed ASSERT in here returns from this helper only; the calling test carries on.
    void openMenu() {
        tap(*game().obj_option);
        ASSERT_TRUE(menu().activeSelf());
        frames(1);  // laid out: its rows take presses
    }
    void tapRow(const std::string& name) { tap(object("OptionsCanvas/Menu/Panel/" + name)); }
    eng::GameObject& menu() { return object("OptionsCanvas/Menu"); }
    ShareApp& services() { return *object("OptionsCanvas").getComponent<ShareApp>(); }
    eng::HeadlessPlatform& device() { return platform.headless; }
};

TEST_F(OptionsMenu, ShareSendsTheGamesSubjectAndStorePageAsPlainText) {
    EXPECT_FALSE(menu().activeSelf());
    openMenu();
    tapRow("Share");
    ASSERT_EQ(device().shared.size(), 1u);
    EXPECT_EQ(device().shared[0].subject, "Share Game");
    EXPECT_EQ(device().shared[0].text, kStorePageUrl);
    EXPECT_EQ(device().shared[0].type, "text/plain");
    EXPECT_TRUE(device().openedUrls.empty());
    // Taps on the menu must not reach the title behind it and start the run.
    EXPECT_FALSE(scr_Game::bl_start);
}

TEST_F(OptionsMenu, AnOverriddenBodyChangesTheSharedTextButNotTheRatedPage) {
    // Set on the live component after the level was built, so the body has to be read when Share
    // is tapped, not when the scene loads.
    services().body = "Beat my 1200 on the beach!";
    openMenu();
    tapRow("Share");
    tapRow("Rate");
    ASSERT_EQ(device().shared.size(), 1u);
    EXPECT_EQ(device().shared[0].text, "Beat my 1200 on the beach!");
    ASSERT_EQ(device().openedUrls.size(), 1u);
    EXPECT_EQ(device().openedUrls[0], kStorePageUrl);
}

TEST_F(OptionsMenu, RatePrivacyAndQuitGoThroughThePlatform) {
    openMenu();
    tapRow("Rate");
    tapRow("PrivacyPolicy");
    // Checked just before the Quit tap, which shows that neither of the other two rows asked to
    // quit.
    EXPECT_FALSE(device().quitRequested);
    tapRow("Quit");
    ASSERT_EQ(device().openedUrls.size(), 2u);
    EXPECT_EQ(device().openedUrls[0], kStorePageUrl);
    EXPECT_EQ(device().openedUrls[1], kPrivacyPolicyUrl);
    EXPECT_TRUE(device().quitRequested);
    EXPECT_TRUE(device().shared.empty());
}

// A browser page cannot end itself: its menu offers no quit (tapping it left a dead page), and
// the panel closes up under its last row instead of keeping the quit row's space empty.
class OptionsMenuWithoutQuit : public PlayTest {
  protected:
    // Where `element` showed in the last frame's layout: its top and bottom, in pixels.
    std::pair<float, float> verticalSpan(const eng::GameObject& element) {
        // An element's two corners are mapped to output pixels and then sorted, so top and bottom
        // come out right whichever way the transform runs y. A missing element fails the test but
        // still returns a span, so the test continues.
        for (const eng::UiElement& e : ui.layout().elements()) {
            if (e.object != &element) continue;
            const float a = (e.toOutput * eng::Vec4(e.rectMin, 0, 1)).y;
            const float b = (e.toOutput * eng::Vec4(e.rectMin + e.rectSize, 0, 1)).y;
            return {std::min(a, b), std::max(a, b)};
        }
        ADD_FAILURE() << element.name() << " is not on the screen";
        return {0, 0};
    }
};

TEST_F(OptionsMenuWithoutQuit, HasNoQuitRowAndThePanelEndsUnderItsLastRow) {
    // Has to be set before the level is built. That is why this fixture derives from PlayTest
    // directly: OptionsMenu would already have started the level in its constructor.
    platform.headless.quitAllowed = false;
    startLevel(0);
    frames(20);
    press(onScreen(*game().obj_option));
    frames(1);
    release();
    // One frame for the release to open the menu and one more to lay out its rows, whose spans are
    // read below.
    frames(2);
    EXPECT_EQ(scene().find("OptionsCanvas/Menu/Panel/Quit"), nullptr);
    const auto rate = verticalSpan(object("OptionsCanvas/Menu/Panel/Rate"));
    const auto privacy = verticalSpan(object("OptionsCanvas/Menu/Panel/PrivacyPolicy"));
    const auto version = verticalSpan(object("OptionsCanvas/Menu/Panel/Version"));
    const auto panel = verticalSpan(object("OptionsCanvas/Menu/Panel"));
    // The pitch from one row's top to the next serves as the yardstick. With tops at 300 and 400
    // the step is 100, so gaps must stay under 50, and a row's worth of space left empty would
    // exceed that.
    const float rowStep = privacy.first - rate.first;
    ASSERT_GT(rowStep, 0) << "the rows run down the screen";
    EXPECT_GT(version.first, privacy.second) << "the version is under the last row";
    EXPECT_LT(version.first - privacy.second, rowStep / 2) << "no empty row above the version";
    EXPECT_GT(panel.second, version.second) << "the panel holds the version";
    EXPECT_LT(panel.second - version.second, rowStep / 2) << "no empty row under the version";
}

TEST_F(OptionsMenu, TheVibrationRowTogglesTheSettingShowsItAndSavesIt) {
    openMenu();
    tapRow("Vibration");
    EXPECT_FALSE(scr_Perm::bl_setVibrate);
    EXPECT_EQ(game().img_Vib->sprite, game().spr_VibOff);
    // Read back right after the tap, with the menu still open: the setting is saved on the toggle
    // itself, not on closing.
    EXPECT_FALSE(readSave().bl_setVibrate);
    tapRow("Vibration");
    EXPECT_TRUE(scr_Perm::bl_setVibrate);
    EXPECT_EQ(game().img_Vib->sprite, game().spr_VibOn);
    EXPECT_TRUE(menu().activeSelf());  // the menu stays open for more
}

TEST_F(OptionsMenu, TheCloseButtonReturnsToTheTitleWhereATapStarts) {
    openMenu();
    tap(object("OptionsCanvas/Menu/Panel/Close"));
    EXPECT_FALSE(menu().activeSelf());
    // The tap on Close must not count as the tap that starts the run; the next one does, and the
    // options button then disappears.
    EXPECT_FALSE(scr_Game::bl_start);
    tapToStart();
    EXPECT_FALSE(game().obj_option->activeSelf());
}

TEST_F(OptionsMenu, ThePlatformsNoticeShowsWhileThePlatformShowsIt) {
    eng::GameObject& notice = object("NoticeCanvas/Notice");
    EXPECT_FALSE(notice.activeSelf());
    platform.shownNotice = "Link copied";
    // The notice follows the platform's text frame by frame, so each change needs one frame to
    // show, both when the text appears and when it is cleared.
    frames(1);
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(object("NoticeCanvas/Notice/Text").getComponent<eng::Text>()->text, "Link copied");
    platform.shownNotice.clear();
    frames(1);
    EXPECT_FALSE(notice.activeSelf());
}

}  // namespace
}  // namespace ruzar::test
