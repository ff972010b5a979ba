// The run's feedback in the game scene: pop-up texts that hide again, the result panel that
// pops in item by item, buttons that react to the finger, the gem count-up, the score bounce
// and the map marker.
#include "content/sounds/game_sounds.h"
#include "game/presentation/anim_button.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

constexpr eng::Vec3 kFull{1, 1, 1};

class Feedback : public PlayTest {
  protected:
    // The first level of a profile with `gems`, on the title screen: the machine stands still.
    void startScene(int gems = 0) { startLevel(0, gems); }
    // What a cup does when a run ends.
    static void finishRun(bool won) {
        scr_Game::won = won;
        if (won) ++scr_Perm::i_level;
        scr_Game::bl_waitEnd = true;
    }
    static std::string textOf(const eng::GameObject& o) {
        return o.getComponent<eng::Text>()->text;
    }
};

// The three phases of a pop-up text, in frames.
struct PopupPhases {
    int growing = 0, full = 0, shrinking = 0;
};

PopupPhases watchPopup(eng::GameObject& popup, const std::function<void()>& frame,
                       const std::function<void(int)>& duringFull = {}) {
    PopupPhases seen;
    eng::Transform& tr = popup.transform();
    for (int i = 0; i < 600 && popup.activeSelf(); ++i) {
        frame();
        if (tr.localScale() == kFull) {
            if (duringFull) duringFull(seen.full);
            ++seen.full;
        } else if (seen.full == 0) {
            ++seen.growing;
        } else {
            ++seen.shrinking;
        }
    }
    EXPECT_FALSE(popup.activeSelf());
    return seen;
}

TEST_F(Feedback, PopUpTextsGrowHoldAndHideThemselves) {
    const struct {
        const char* name;
        std::function<eng::GameObject&()> show;
        float hold;
    } cases[] = {
        {"praise",
         [this]() -> eng::GameObject& {
             scr_Game::ChangePerfectText(false, engine->random());
             return *scr_Game::obj_perfectTextS;
         },
         0.75f},
        {"size",
         []() -> eng::GameObject& {
             scr_Game::obj_sizeTextS->setActive(true);
             return *scr_Game::obj_sizeTextS;
         },
         0.75f},
        {"bonus",
         []() -> eng::GameObject& {
             scr_Game::obj_bonusTextS->setActive(true);
             return *scr_Game::obj_bonusTextS;
         },
         1.25f},
    };
    startScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int showing = 0; showing < 2; ++showing) {  // and again, from the start
            eng::GameObject& popup = c.show();
            EXPECT_EQ(popup.transform().localScale(), eng::Vec3(0, 0, 0));
            const PopupPhases p = watchPopup(popup, [&] { frames(1); });
            // Up at 2 a second (about 0.87 s, the last frame at full size), the hold, down at 8
            // a second (about 0.22 s).
            EXPECT_NEAR(p.growing + 1, framesToReach(0.866f), 1);
            EXPECT_NEAR(p.full, framesToReach(c.hold), 1);
            EXPECT_NEAR(p.shrinking, framesToReach(0.2165f), 1);
        }
    }
}

TEST_F(Feedback, ASecondPraiseDuringTheFirstOnlyChangesTheWords) {
    startScene();
    scr_Game::ChangePerfectText(false, engine->random());
    eng::GameObject& praise = *scr_Game::obj_perfectTextS;
    const std::string first = textOf(praise);
    EXPECT_NE(first, "PERFECT");
    const PopupPhases p = watchPopup(
        praise, [&] { frames(1); },
        [&](int heldFrames) {
            if (heldFrames != 20) return;
            scr_Game::ChangePerfectText(true, engine->random());
            EXPECT_EQ(textOf(praise), "PERFECT");
            EXPECT_EQ(textOf(praise.transform().child(0)->gameObject()), "PERFECT");
        });
    EXPECT_NEAR(p.growing + 1, framesToReach(0.866f), 1);
    EXPECT_NEAR(p.full, framesToReach(0.75f), 1);  // not restarted
}

TEST_F(Feedback, TheResultPanelPopsItsItemsInOneByOneAndTheySettleAtFullSize) {
    editScene([](eng::Scene&, scr_Game& game) { game.obj_losePanel.resize(3); });
    startScene();
    const std::vector<eng::Ref<eng::GameObject>> items = game().obj_losePanel;
    ASSERT_EQ(items.size(), 3u);
    finishRun(false);

    std::vector<int> shownAt(items.size(), -1);
    std::vector<float> peak(items.size(), 0);
    for (int frame = 1; frame <= 120; ++frame) {
        frames(1);
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i]->activeSelf()) continue;
            if (shownAt[i] < 0) shownAt[i] = frame;
            peak[i] = std::max(peak[i], items[i]->transform().localScale().x);
        }
    }
    // 0.125 s after the end, then one every 0.125 s (rounded up to whole frames).
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        const int expected = static_cast<int>(i + 1) * framesToReach(0.125f);
        EXPECT_NEAR(shownAt[i], expected, 1);
        EXPECT_GT(peak[i], 1.1f);  // it popped past full size
        EXPECT_EQ(items[i]->transform().localScale(), kFull);
    }
    EXPECT_FALSE(scr_Game::bl_animPanelPopup);
}

// What the actions of a button saw of its scale when they ran.
eng::Vec3 scaleWhenRun{0, 0, 0};

TEST_F(Feedback, AButtonShrinksWhileHeldAndRunsItsActionsOnceOnRelease) {
    // The vibration row of the options menu, which the test opens.
    static constexpr const char* kVibration = "OptionsCanvas/Menu/Panel/Vibration";
    editScene([](eng::Scene& s, scr_Game&) {
        auto* press = s.find(kVibration)->getComponent<anim_button>();
        eng::Action probe;
        probe.target = eng::Ref<eng::Component>(press);
        probe.invoke = [](const eng::Action& self) {
            scaleWhenRun = self.target->transform().localScale();
        };
        press->methods.push_back(probe);
    });
    Data stored = profileAt(0);
    stored.bl_setVibrate = false;
    writeSave(stored);
    startGame();
    frames(20);  // faded in: the buttons take presses
    scr_Game& g = game();
    EXPECT_EQ(g.img_Vib->sprite, g.spr_VibOff);  // as stored
    object("OptionsCanvas/Menu").setActive(true);
    frames(1);

    eng::GameObject& toggle = object(kVibration);
    eng::Transform& button = toggle.transform();
    press(onScreen(toggle));
    frames(5);
    EXPECT_EQ(button.localScale(), eng::Vec3(0.75f, 0.75f, 0.75f));
    EXPECT_FALSE(scr_Perm::bl_setVibrate);  // nothing happens on the press
    EXPECT_EQ(plays(gameSounds().ac_but), 0);

    release();
    frames(1);
    EXPECT_EQ(scaleWhenRun, kFull);
    EXPECT_EQ(button.localScale(), kFull);
    EXPECT_TRUE(scr_Perm::bl_setVibrate);  // toggled once
    EXPECT_EQ(g.img_Vib->sprite, g.spr_VibOn);
    EXPECT_TRUE(readSave().bl_setVibrate);
    EXPECT_EQ(plays(gameSounds().ac_but), 1);
    EXPECT_FALSE(scr_Game::bl_start);  // the press went to the button, not to the track

    frames(30);
    EXPECT_TRUE(scr_Perm::bl_setVibrate);
    EXPECT_EQ(plays(gameSounds().ac_but), 1);
}

TEST_F(Feedback, AWonRewardCountsUpOneCoinAtATimeToTheNewBalance) {
    for (const float frameTime : {kFrame, 0.1f}) {
        SCOPED_TRACE("frames of " + std::to_string(frameTime) + " s");
        resetLaunchState();
        startScene(100);
        scr_Game::i_getCrystal = 37;
        const int coinsBefore = plays(gameSounds().ac_coin);
        finishRun(true);
        for (int i = 0; i < 200 && !game().obj_win->activeSelf(); ++i) frames(1, frameTime);
        ASSERT_TRUE(game().obj_win->activeSelf());  // the win panel, a second later
        EXPECT_EQ(scr_Perm::i_gems, 137);           // the balance itself is raised at once

        // One gem per step, a step per 0.05 s but never more than one a frame; the step after
        // the 37th ends the count-up. Long frames step from the frame of the panel on.
        int shown = std::stoi(game().txt_myCrystal->text), steps = 1;
        for (; steps < 400 && scr_Game::bl_crystalAnim; ++steps) {
            frames(1, frameTime);
            const int now = std::stoi(game().txt_myCrystal->text);
            EXPECT_LE(now - shown, 1);
            shown = now;
        }
        EXPECT_FALSE(scr_Game::bl_crystalAnim);
        EXPECT_EQ(plays(gameSounds().ac_coin) - coinsBefore, 37);
        EXPECT_EQ(game().txt_myCrystal->text, "137");
        EXPECT_EQ(game().txt_myCrystalOut->text, "137");
        if (frameTime > 0.05f) {
            EXPECT_EQ(steps, 38);
        }
    }
}

TEST_F(Feedback, TheScoreBouncesUpAndBackOnceWhateverArrivesMeanwhile) {
    startScene();
    eng::Transform& score = scr_Game::obj_scoreS->transform();
    scr_Game::scoreBounceAnim = true;
    float peak = 0;
    int frame = 1;
    for (; frame < 120; ++frame) {
        frames(1);
        peak = std::max(peak, score.localScale().x);
        if (score.localScale() == kFull) break;
        scr_Game::scoreBounceAnim = true;  // more balls during the bounce do not restart it
    }
    EXPECT_FALSE(scr_Game::scoreBounceAnim);
    // Up at 6 a second to 1.5 (about 0.14 s; that frame already starts down), down at 2 (about
    // 0.43 s).
    EXPECT_GT(peak, 1.5f - 2 * kFrame);
    EXPECT_LT(peak, 1.5f);
    EXPECT_NEAR(frame, framesToReach(0.14f + 0.43f), 1);
}

TEST_F(Feedback, TheMapMarkerShowsWhenTheNextMapObjectIsAffordable) {
    const struct {
        int index;
        bool complete;
        int gems;
        bool shown;
    } cases[] = {
        {0, false, 24, false}, {0, false, 25, true},    {1, false, 99, false},
        {1, false, 100, true}, {2, false, 299, false},  {2, false, 300, true},
        {7, false, 300, true}, {11, true, 5000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + ", " + std::to_string(c.gems) + " gems");
        resetLaunchState();
        Data stored = profileAt(0, c.gems);
        stored.index = c.index;
        stored.max = c.complete;
        writeSave(stored);
        startGame();
        EXPECT_EQ(game().obj_mark->activeSelf(), c.shown);
    }
}

}  // namespace
}  // namespace ruzar::test
