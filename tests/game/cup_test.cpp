// The cup at the end of a stage: what it needs, what it counts during its one-second window,
// how its count text and body react, and its verdict; the bonus line that pays gems and cannot
// fail. Balls enter and leave through the cup's contact calls, as the physics delivers them.
#include <algorithm>

#include "content/sounds/game_sounds.h"
#include "engine/physics/sphere_volume.h"
#include "game/play/scr_Material.h"
#include "game/run/buzz.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

// The count text's colours once the need is met, and when the count drops below it again.
const eng::Color kGreen{0.375f, 1, 0.25f, 1}, kGreenOutline{0, 0.5f, 0.3333f, 1};
const eng::Color kRed{1, 0.25f, 0.25f, 1}, kRedOutline{0.5f, 0, 0, 1};

// The tests drive the cup without any travel: they set its window fields themselves and call its
// contact methods directly, so the number of frames between those calls is the only clock.
class Cup : public TrackTest {
  protected:
    // A loose ball of the level, as the cup's trigger meets it.
    eng::Volume& ball(std::string tag = "Ball") {
        // The default tag makes a ball that counts, while another tag gives a body the cup must
        // ignore. The layer starts as loose because the cup moves it to the counted layer on entry
        // and back on leaving.
        eng::GameObject& go = scene().create("TestBall");
        go.setTag(std::move(tag));
        go.setLayer(kLayerLoose);
        return go.addComponent<eng::SphereVolume>();
    }
    // The machine has touched the stop line of `stage` of a run under way.
    void openWindow(int stage) {
        // The frame that follows the start runs before bl_check is set, so it takes nothing from
        // the cup's second. With a run already under way, no frame passes here at all.
        if (!scr_Game::bl_start) {
            game().GameStart();
            frames(1);
        }
        scr_Game::stageNow = stage;
        cup(stage).bl_check = true;
    }
    // Frames run since openWindow are not subtracted, so the verdict falls exactly on the last of
    // these only when none ran in between.
    void waitForTheVerdict() { frames(framesToReach(1.0f)); }
    bool bridgeClosed(int stage) {
        // A cup whose bridge still has the authored rotation counts as closed; the first visible
        // turn already makes this false.
        return eng::approxEqual(cup(stage).tr_bridge->localRotation(),
                                authoredCup().tr_bridge->localRotation());
    }
};

TEST_F(Cup, ItNeedsHalfItsBallsRoundedDown) {
    startLevel(0);
    // The need is an integer halving: 7 gives 3 and 9 gives 4. A cup of one ball needs none, so it
    // can be passed with an empty count.
    const struct {
        int max, need;
        const char* shown;
    } cases[] = {{7, 3, "0/3"}, {9, 4, "0/4"}, {1, 0, "0/0"}, {0, 0, "0/0"}};
    for (const auto& c : cases) {
        cup(0).Init(c.max);
        EXPECT_EQ(cup(0).i_ballMax, c.max);
        EXPECT_EQ(cup(0).i_ballNeed, c.need) << c.max;
        EXPECT_EQ(cup(0).txt_ballCount->text, c.shown) << c.max;
    }
}

TEST_F(Cup, OneSecondAfterTheStopLineItJudges) {
    // Perfect means the count equals the maximum, not merely the need. So 0 of 1 passes without
    // being perfect, as the need is 0, while 0 of 0 is both.
    const struct {
        int max, counted;
        bool passes, perfect;
    } cases[] = {
        {7, 2, false, false}, {7, 3, true, false}, {1, 0, true, false},
        {0, 0, true, true},   {4, 4, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.counted) + " of " + std::to_string(c.max));
        resetLaunchState();
        startLevel(0);
        scr_Cup& first = cup(0);
        first.Init(c.max);
        // As left by an earlier stage of the opposite kind.
        scr_Player::perfect = !c.perfect;
        scr_Material::bl_staranim = !c.perfect;
        scr_Player::mr->material =
            c.perfect ? scr_Player::mat_normal : scr_Material::mat_starplayer;

        openWindow(0);
        // The sounds are compared as differences from here, so those played while starting the
        // run, or in an earlier case, do not matter.
        const int nextStageBefore = plays(gameSounds().ac_nextStage);
        const int perfectBefore = plays(gameSounds().ac_perfect);
        eng::Volume& b = ball();
        // One ball entering again and again stands for several, since the cup counts contacts and
        // does not tell balls apart.
        for (int i = 0; i < c.counted; ++i) first.onTriggerEnter(b);
        // Stopping one frame short pins the verdict to a single frame: nothing may have happened
        // yet, and the next frame must bring it.
        frames(framesToReach(1.0f) - 1);
        EXPECT_FALSE(first.bl_rotate);
        EXPECT_FALSE(scr_Game::bl_waitEnd);
        EXPECT_TRUE(bridgeClosed(0));
        frames(1);

        EXPECT_FALSE(first.bl_check);
        // A failed stage ends the run, with won still false. A passed one lets it go on, and won
        // stays false there too because this is not the last stage.
        EXPECT_EQ(scr_Game::bl_waitEnd, !c.passes);
        EXPECT_FALSE(scr_Game::won);
        EXPECT_EQ(bridgeClosed(0), !c.passes);  // it starts turning in the verdict's frame
        EXPECT_EQ(first.psHell->isPlaying(), c.passes);
        EXPECT_EQ(plays(gameSounds().ac_nextStage) - nextStageBefore, c.passes ? 1 : 0);
        if (!c.passes) {
            EXPECT_FALSE(scr_Game::obj_perfectTextS->activeSelf());
            continue;
        }
        EXPECT_TRUE(scr_Game::obj_perfectTextS->activeSelf());
        const std::string praise = scr_Game::obj_perfectTextS->getComponent<eng::Text>()->text;
        if (c.perfect) {
            EXPECT_EQ(praise, "PERFECT");
        } else {
            // The words for an ordinary pass are drawn from a list, so only membership can be
            // checked.
            EXPECT_NE(std::find(scr_Game::s_textother.begin(), scr_Game::s_textother.end(), praise),
                      scr_Game::s_textother.end())
                << praise;
        }
        EXPECT_EQ(scr_Player::perfect, c.perfect);
        EXPECT_EQ(scr_Material::bl_staranim, c.perfect);
        EXPECT_EQ(scr_Player::mr->material,
                  c.perfect ? scr_Material::mat_starplayer : scr_Player::mat_normal);
        EXPECT_EQ(plays(gameSounds().ac_perfect) - perfectBefore, c.perfect ? 1 : 0);
        for (const auto& effect : first.ps) EXPECT_EQ(effect->isPlaying(), c.perfect);
    }
}

TEST_F(Cup, AnOpeningBridgeBuzzesThePhoneWhileVibrationIsOn) {
    // With two balls the need is one. One counted ball therefore opens the bridge and none leaves
    // it closed, which must not buzz even with vibration on.
    const struct {
        bool vibration;
        int counted;
        std::vector<int> buzzes;
    } cases[] = {{true, 1, {static_cast<int>(Buzz::BridgeOpens)}}, {false, 1, {}}, {true, 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vibration) + ", " + std::to_string(c.counted) + " counted");
        resetLaunchState();
        startLevel(0);
        platform.headless.vibrations.clear();
        scr_Perm::bl_setVibrate = c.vibration;
        cup(0).Init(2);
        openWindow(0);
        eng::Volume& b = ball();
        for (int i = 0; i < c.counted; ++i) cup(0).onTriggerEnter(b);
        waitForTheVerdict();
        EXPECT_EQ(platform.headless.vibrations, c.buzzes);
    }
}

TEST_F(Cup, TheCountTurnsGreenAtTheNeedAndRedWhenItFallsBackAndRises) {
    startLevel(0);
    scr_Cup& first = cup(0);
    first.Init(7);
    // Taken before any ball arrives, because the first two entries, still below the need, must
    // leave these colours as they are.
    const eng::Color authored = first.txt_ballCount->color;
    const eng::Color authoredOutline = first.txt_ballCount->outlineColor;
    openWindow(0);
    eng::Volume& b = ball();
    enum Move { kEnter, kLeave };
    enum Look { kAuthored, kGreenText, kRedText };
    // Seven balls need three. Only an entry recolours the text: after 3/3 turns it green, leaving
    // down to 1/3 keeps it green, and the next entry, to 2/3, turns it red because the need had
    // been met before. Reaching 3/3 makes it green again.
    const struct {
        Move move;
        const char* shown;
        Look look;
    } steps[] = {
        {kEnter, "1/3", kAuthored},  {kEnter, "2/3", kAuthored},  {kEnter, "3/3", kGreenText},
        {kEnter, "4/3", kGreenText}, {kLeave, "3/3", kGreenText}, {kLeave, "2/3", kGreenText},
        {kEnter, "3/3", kGreenText}, {kLeave, "2/3", kGreenText}, {kLeave, "1/3", kGreenText},
        {kEnter, "2/3", kRedText},   {kLeave, "1/3", kRedText},   {kEnter, "2/3", kRedText},
        {kEnter, "3/3", kGreenText},
    };
    int score = 0;
    // No frame runs between the steps, so the text and colours must change within the contact
    // calls themselves, and the window cannot close midway.
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const auto& s = steps[i];
        if (s.move == kEnter) {
            first.onTriggerEnter(b);
            ++score;
        } else {
            first.onTriggerLeave(b);
            --score;
        }
        EXPECT_EQ(first.txt_ballCount->text, s.shown);
        EXPECT_EQ(scr_Game::i_score, score);
        const eng::Color& text = first.txt_ballCount->color;
        const eng::Color& outline = first.txt_ballCount->outlineColor;
        switch (s.look) {
            case kAuthored:
                EXPECT_EQ(text, authored);
                EXPECT_EQ(outline, authoredOutline);
                break;
            case kGreenText:
                EXPECT_TRUE(looksLike(text, kGreen));
                EXPECT_TRUE(looksLike(outline, kGreenOutline));
                break;
            case kRedText:
                EXPECT_TRUE(looksLike(text, kRed));
                EXPECT_TRUE(looksLike(outline, kRedOutline));
                break;
        }
    }
}

TEST_F(Cup, OnlyTheCountingWindowCounts) {
    startLevel(0);
    scr_Cup& first = cup(0);
    first.Init(7);
    eng::Volume& early = ball();
    eng::Volume& late = ball();
    eng::Volume& machine = ball("Player");

    first.onTriggerEnter(early);  // dropped in before the machine reached the stop line
    EXPECT_EQ(first.i_ballCount, 0);
    EXPECT_EQ(early.gameObject().layer(), kLayerLoose);

    openWindow(0);
    first.onTriggerEnter(machine);
    EXPECT_EQ(first.i_ballCount, 0);
    first.onTriggerEnter(late);
    EXPECT_EQ(first.i_ballCount, 1);
    EXPECT_EQ(late.gameObject().layer(), kLayerCounted);
    EXPECT_TRUE(scr_Game::scoreBounceAnim);

    // Leaving uncounts, even a ball that was never counted.
    first.onTriggerLeave(early);
    first.onTriggerLeave(late);
    // The count went from 1 to 0 with the early ball and to -1 with the late one; it is not held
    // at zero, and the run's score follows it.
    EXPECT_EQ(first.i_ballCount, -1);
    EXPECT_EQ(scr_Game::i_score, -1);
    EXPECT_EQ(late.gameObject().layer(), kLayerLoose);
    EXPECT_EQ(first.txt_ballCount->text, "-1/3");

    waitForTheVerdict();
    EXPECT_TRUE(scr_Game::bl_waitEnd);
    // After the verdict neither contact may move the count or the layer, so the result cannot
    // change once given.
    first.onTriggerEnter(late);
    first.onTriggerLeave(early);
    EXPECT_EQ(first.i_ballCount, -1);
    EXPECT_EQ(late.gameObject().layer(), kLayerLoose);
}

TEST_F(Cup, TheBonusLinePaysAGemPerBallAndCannotFail) {
    startLevel(4, 30);
    scr_Cup& line = cup(3);
    ASSERT_TRUE(line.bl_bonusLine);
    // One ball will remain counted at the verdict. A need above one makes that a failure for an
    // ordinary cup, which is what gives the pass below its meaning.
    ASSERT_GT(line.i_ballNeed, 1);
    EXPECT_EQ(line.txt_ballCount->text, "FINISH");
    // A third celebration effect, each with its sound.
    eng::GameObject& extra = scene().create("Fireworks", &line.transform());
    line.ps.emplace_back(&extra.addComponent<eng::ParticleEffect>());

    openWindow(3);
    eng::Volume& b = ball();
    line.onTriggerEnter(b);
    line.onTriggerEnter(b);
    EXPECT_EQ(scr_Perm::i_gems, 32);
    EXPECT_EQ(game().txt_myCrystal->text, "32");
    EXPECT_EQ(game().txt_myCrystalOut->text, "32");
    EXPECT_EQ(line.txt_ballCount->text, "FINISH");
    // Leaving takes the ball back from the score, 2 to 1, but not the gem it paid: 30 and two
    // entries stay 32.
    line.onTriggerLeave(b);
    EXPECT_EQ(scr_Game::i_score, 1);
    EXPECT_EQ(scr_Perm::i_gems, 32);
    EXPECT_EQ(line.txt_ballCount->text, "FINISH");

    // A leftover perfect flag, which the bonus line's verdict must clear.
    scr_Player::perfect = true;
    waitForTheVerdict();
    // The pass alone does not end the run; that waits until the bridge has finished turning.
    EXPECT_FALSE(scr_Game::bl_waitEnd);
    EXPECT_TRUE(line.bl_rotate);
    EXPECT_EQ(plays(gameSounds().ac_nextStage), 3);
    EXPECT_EQ(plays(gameSounds().ac_perfect), 0);
    for (const auto& effect : line.ps) EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(scr_Player::perfect);
    EXPECT_TRUE(scr_Game::obj_perfectTextS->activeSelf());
    EXPECT_NE(scr_Game::obj_perfectTextS->getComponent<eng::Text>()->text, "PERFECT");

    // The bridge turns at 180 degrees a second and then the run is won.
    frames(framesToReach(0.5f));
    EXPECT_FALSE(line.bl_rotate);
    EXPECT_TRUE(scr_Game::won);
    EXPECT_TRUE(scr_Game::bl_waitEnd);
    EXPECT_EQ(scr_Perm::i_level, 5);
    EXPECT_EQ(scr_Game::stageNow, 4);
}

TEST_F(Cup, TheBonusTextAnnouncesTheBonusLineOnly) {
    const struct {
        int level, stage;
        bool shown;
    } cases[] = {
        {4, 2, true},  {4, 1, false}, {4, 0, false}, {9, 3, true},
        {9, 2, false}, {3, 1, false}, {5, 2, false}, {14, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " stage " + std::to_string(c.stage));
        resetLaunchState();
        startLevel(c.level);
        // A maximum of zero makes the need zero, so the stage passes without a ball and the text
        // depends on level and stage alone.
        cup(c.stage).Init(0);
        openWindow(c.stage);
        waitForTheVerdict();
        ASSERT_TRUE(cup(c.stage).bl_rotate);
        EXPECT_EQ(scr_Game::obj_bonusTextS->activeSelf(), c.shown);
    }
}

TEST_F(Cup, ACountedBallMakesTheCupBodySwellAndSettle) {
    startLevel(0);
    scr_Cup& first = cup(0);
    eng::Transform& body = *first.tr_bridge->parent();
    // Three different sizes show that the swelling is relative to the rest scale: x and y grow by
    // a tenth, z does not.
    const eng::Vec3 rest{2, 3, 4};
    body.setLocalScale(rest);
    first.Init(7);
    const eng::Vec3 peak{2.2f, 3.3f, 4};
    openWindow(0);
    eng::Volume& b = ball();
    first.onTriggerEnter(b);

    // Up at 2 units a second, back down at 3.
    std::vector<eng::Vec3> seen{rest};
    // The way from rest to peak is about 0.36 units, so some 11 frames up and 8 down. The cap of
    // 40 turns a bounce that never ends into a failed check. The later entries must still fall
    // inside the cup's second, or they would not count.
    for (int i = 0; i < 40 && first.bl_bridgeBounceAnim; ++i) {
        frames(1);
        seen.push_back(body.localScale());
    }
    ASSERT_FALSE(first.bl_bridgeBounceAnim);
    const auto top = std::find_if(seen.begin(), seen.end(),
                                  [&](const eng::Vec3& s) { return eng::approxEqual(s, peak); });
    ASSERT_NE(top, seen.end());
    for (auto it = seen.begin() + 1; it != seen.end(); ++it) {
        const float step = glm::length(*it - *(it - 1));
        EXPECT_EQ(it->z, 4);
        EXPECT_LE(step, (it <= top ? 2.0f : 3.0f) * kFrame + 1e-5f);
        // The step that arrives at the peak is cut short to land on it, so only the steps before
        // it must have the full length.
        if (it < top) {
            EXPECT_NEAR(step, 2 * kFrame, 1e-5f);
        }
    }
    EXPECT_EQ(body.localScale(), rest);
    EXPECT_GE(seen.end() - top, 3);  // it took a few frames to settle

    // A ball counted on the way down swells it anew.
    first.onTriggerEnter(b);
    for (int i = 0; i < 40 && !eng::approxEqual(body.localScale(), peak); ++i) frames(1);
    frames(2);
    const float shrinking = body.localScale().x;
    // Makes sure the body is really on its way down, as otherwise the growth checked below would
    // prove nothing about a restart.
    ASSERT_LT(shrinking, peak.x);
    first.onTriggerEnter(b);
    frames(1);
    EXPECT_GT(body.localScale().x, shrinking);
}

}  // namespace
}  // namespace ruzar::test
