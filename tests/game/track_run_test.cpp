// Whole runs on the real track with real physics, started with a tap as a player would: the
// machine halts at each stop line, the cup judges, the bridge opens, the machine grows and
// drives on, and after the last bridge it speeds off while the camera turns away.
#include "content/sounds/game_sounds.h"
#include "game/play/scr_Material.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

// What the machine, the camera and the track show after one physics step.
struct Moment {
    int stage;
    eng::Vec3 position, scale, cameraPosition, cameraDistance, zoneScale, dustScale;
    float cameraTurnLeft;  // degrees to the end look
    float speed, topSpeed, range;
    bool moving, growing, done, zoneActive, trail, box, star;
    std::vector<bool> windows, stopLines, cells;
};

class TrackRun : public PlayTest {
  protected:
    // Plays `level` with `pattern` on every stage, started with a tap and never steered, one
    // physics step per frame, until the result panel shows.
    std::vector<Moment> play(int level, const std::vector<PatternChild>& pattern) {
        editScene([pattern](eng::Scene& s, scr_Game& g) {
            useEverywhere(g, addPattern(s, "Test pattern", pattern));
        });
        return playEdited(level);
    }
    // The same on the game scene as editScene left it.
    std::vector<Moment> playEdited(int level) {
        startLevel(level);
        tapToStart();
        std::vector<Moment> log;
        const float step = engine->time().fixedDeltaTime;
        for (int i = 0; i < 4000 && !game().obj_win->activeSelf() && !game().obj_fail->activeSelf();
             ++i) {
            engine->frame(step);
            log.push_back(now());
        }
        EXPECT_TRUE(game().obj_win->activeSelf() || game().obj_fail->activeSelf());
        return log;
    }

    Moment now() {
        scr_Player& p = player();
        Moment m{scr_Game::stageNow,
                 machine().position(),
                 machine().localScale(),
                 camera().position(),
                 p.v3_cameraDistance,
                 p.tr_targetStaubsauger->localScale(),
                 p.staub_par->localScale(),
                 eng::angleBetween(camera().localRotation(), eng::fromEuler(p.v3_camEndLook)),
                 p.speedNow,
                 scr_Player::playerSpeed,
                 scr_Player::rand,
                 scr_Player::bl_move,
                 scr_Player::bl_sizeUp,
                 scr_Player::done,
                 p.tr_targetStaubsauger->gameObject().activeSelf(),
                 p.trail->emitting,
                 scr_Player::box->enabled(),
                 scr_Player::mr->material == scr_Material::mat_starplayer,
                 {},
                 {},
                 {}};
        for (const auto& c : scr_Game::scr_cup) {
            m.windows.push_back(c->bl_check);
            m.stopLines.push_back(c->stop->gameObject().getComponent<eng::Volume>()->enabled());
        }
        for (const auto& cell : scr_LevelBar::img_levelS)
            m.cells.push_back(cell->transform().child(0)->gameObject().activeSelf());
        return m;
    }
};

// The first moment from `from` on that satisfies `when`, or the log's end.
template <class When>
size_t firstFrom(const std::vector<Moment>& log, size_t from, When when) {
    while (from < log.size() && !when(log[from])) ++from;
    return from;
}

// One ball the machine never reaches: every cup needs none, and none is perfect.
const std::vector<PatternChild> kOneBallAside{{"Ball", "Untagged", {12, 0, 0}}};
// Nothing to gather: every cup is perfect.
const std::vector<PatternChild> kNothing{};

TEST_F(TrackRun, WithoutSteeringPastBallsOffTheLineTheRunFailsAtTheFirstCup) {
    editScene([](eng::Scene& s, scr_Game& g) {
        useEverywhere(g, addPattern(s, "Aside", ballBlock(10, 10)));
    });
    startLevel(2);
    for (const eng::GameObject* copy : copiesOf(scene(), "Aside"))
        for (const eng::Transform* ball : copy->transform().children())
            ASSERT_GT(std::abs(ball->position().x), 9.999f);
    tapToStart();

    ASSERT_GT(runUntil([] { return scr_Game::bl_waitEnd; }, 60 * 15), 0);
    EXPECT_FALSE(scr_Game::won);
    EXPECT_EQ(cup(0).i_ballCount, 0);
    EXPECT_EQ(cup(0).i_ballNeed, 5);
    EXPECT_FALSE(game().obj_fail->activeSelf());
    frames(1);
    EXPECT_TRUE(game().obj_fail->activeSelf());
    EXPECT_FALSE(game().obj_win->activeSelf());
    EXPECT_FALSE(scr_Game::bl_waitEnd);
    EXPECT_EQ(game().txt_FendScore->text, "Score 0");

    // The bridge stays shut and the machine stands at the stop line, the camera behind it.
    EXPECT_EQ(scr_Game::stageNow, 0);
    EXPECT_FALSE(cup(0).bl_rotate);
    const eng::Vec3 standing = machine().position();
    frames(60);
    EXPECT_TRUE(eng::approxEqual(machine().position(), standing));
    EXPECT_LT(standing.z, cup(0).transform().position().z);
    EXPECT_TRUE(eng::approxEqual(camera().position(), standing - player().v3_cameraDistance));
    EXPECT_EQ(cup(1).fl_delta, 0);
    EXPECT_EQ(plays(gameSounds().ac_nextStage), 0);
}

TEST_F(TrackRun, TheMachineHaltsAtEachStopLineWhichFiresOnce) {
    const std::vector<Moment> log = play(2, kOneBallAside);
    ASSERT_TRUE(game().obj_win->activeSelf());
    const int n = scr_Perm::i_stages;
    ASSERT_EQ(n, 3);
    for (int s = 0; s < n; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const auto window = [s](const Moment& m) { return m.windows[static_cast<size_t>(s)]; };
        const size_t stop = firstFrom(log, 0, window);
        ASSERT_LT(stop, log.size());
        const size_t closed = firstFrom(log, stop, [&](const Moment& m) { return !window(m); });
        EXPECT_EQ(firstFrom(log, closed, window), log.size()) << "the window opened again";

        const Moment& at = log[stop];
        EXPECT_EQ(at.stage, s);
        EXPECT_EQ(at.speed, 0);
        EXPECT_FALSE(at.moving);
        EXPECT_FALSE(at.trail);
        EXPECT_FALSE(at.box);
        EXPECT_FALSE(at.zoneActive);
        EXPECT_FALSE(at.stopLines[static_cast<size_t>(s)]);
        for (int other = 0; other < n; ++other)
            EXPECT_EQ(at.windows[static_cast<size_t>(other)], other == s) << other;
        EXPECT_LT(at.position.z, cup(s).transform().position().z);

        // Standing until the bridge has opened; then the next cell of the bar is filled.
        const size_t opened = firstFrom(log, stop, [s](const Moment& m) { return m.stage > s; });
        ASSERT_LT(opened, log.size());
        EXPECT_GE(opened - stop, 50u);  // the one-second window
        for (size_t k = stop; k < opened; ++k)
            ASSERT_NEAR(log[k].position.z, at.position.z, 1e-4f) << "moment " << k;
        EXPECT_TRUE(log[opened].box);
        for (int cell = 0; cell < n; ++cell)
            EXPECT_EQ(log[opened].cells[static_cast<size_t>(cell)], cell <= s) << cell;
    }
    EXPECT_EQ(plays(gameSounds().ac_nextStage), n);
}

TEST_F(TrackRun, GrowthEndsWhenScaleAndCameraHaveArrivedAndOnlyAPerfectStageBringsBackThePull) {
    const struct {
        const char* what;
        const std::vector<PatternChild>& pattern;
        bool perfect;
    } runs[] = {{"perfect stages", kNothing, true}, {"ordinary stages", kOneBallAside, false}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.what);
        resetLaunchState();
        const int whooshes = plays(gameSounds().ac_sizeUp);
        const std::vector<Moment> log = play(2, r.pattern);
        ASSERT_TRUE(game().obj_win->activeSelf());
        // One whoosh per growth; the size text has hidden itself again.
        EXPECT_EQ(plays(gameSounds().ac_sizeUp) - whooshes, scr_Perm::i_stages - 1);
        EXPECT_FALSE(scr_Game::obj_sizeTextS->activeSelf());
        const eng::Vec3 baseOffset = player().v3_cameraDistanceTo;
        for (int s = 1; s < scr_Perm::i_stages; ++s) {
            SCOPED_TRACE("bridge " + std::to_string(s));
            const size_t opened = firstFrom(log, 0, [s](const Moment& m) { return m.stage == s; });
            ASSERT_LT(opened, log.size());
            const Moment& o = log[opened];
            EXPECT_TRUE(o.growing);
            EXPECT_FALSE(o.moving);
            EXPECT_EQ(o.star, r.perfect);
            EXPECT_FLOAT_EQ(o.topSpeed, scr_Player::kStartSpeed +
                                            scr_Player::kSpeedUpStep * static_cast<float>(s));
            // The steering reaches the next track's edges, less the machine's size before growth.
            EXPECT_FLOAT_EQ(o.range, trackWidth(s) / 2 - 2 * log[opened - 1].scale.x);

            const float size =
                scr_Player::kStartScale + scr_Player::kSizeUpStep * static_cast<float>(s);
            const eng::Vec3 scaleTo = scr_Player::scaleAt(size);
            const eng::Vec3 offsetTo =
                baseOffset * (1 + scr_Player::kCameraBackStep * static_cast<float>(s));
            const size_t grown = firstFrom(log, opened, [](const Moment& m) { return !m.growing; });
            ASSERT_LT(grown, log.size());
            const Moment& g = log[grown];
            EXPECT_TRUE(eng::approxEqual(g.scale, scaleTo));
            EXPECT_NEAR(glm::length(g.cameraDistance - offsetTo), 0, 1e-4f);
            EXPECT_TRUE(g.moving);
            EXPECT_TRUE(g.trail);
            EXPECT_EQ(g.zoneActive, r.perfect);
            EXPECT_EQ(g.zoneScale, g.scale);
            EXPECT_TRUE(eng::approxEqual(g.dustScale, log[grown - 1].dustScale + eng::Vec3(0.2f)));

            // The machine reaches its size first; it drives on only once the camera is back.
            const size_t sized = firstFrom(
                log, opened, [&](const Moment& m) { return eng::approxEqual(m.scale, scaleTo); });
            EXPECT_LT(sized, grown);
            for (size_t k = opened; k < grown; ++k) {
                EXPECT_TRUE(log[k].growing);
                EXPECT_FALSE(log[k].zoneActive);
                ASSERT_NEAR(log[k].position.z, o.position.z, 1e-4f) << "moment " << k;
            }
        }
    }
}

TEST_F(TrackRun, TheBonusLineOfLevelFiveCannotFail) {
    editScene([](eng::Scene& s, scr_Game& g) {
        useEverywhere(g, addPattern(s, "Aside", kOneBallAside));
        g.obj_balls4 = {&addPattern(s, "Bonus", ballBlock(6, 10))};
    });
    playEdited(4);
    ASSERT_EQ(scr_Perm::i_stages, 4);
    ASSERT_TRUE(cup(3).bl_bonusLine);
    EXPECT_EQ(cup(3).i_ballNeed, 3);
    EXPECT_EQ(cup(3).i_ballCount, 0);
    EXPECT_TRUE(game().obj_win->activeSelf());
    EXPECT_EQ(scr_Perm::i_level, 5);
    // Nothing dropped in: the balance is the level's reward alone, and it is saved.
    const int reward = std::stoi(game().txt_endCrystal->text.substr(1));
    EXPECT_EQ(scr_Perm::i_gems, reward);
    EXPECT_EQ(readSave().i_money, reward);
}

TEST_F(TrackRun, AfterTheLastBridgeTheMachineSpeedsOffAndTheCameraTurnsAway) {
    const std::vector<Moment> log = play(0, kOneBallAside);
    ASSERT_TRUE(game().obj_win->activeSelf());
    EXPECT_EQ(scr_Perm::i_level, 1);
    const int n = scr_Perm::i_stages;
    const size_t last = firstFrom(log, 0, [n](const Moment& m) { return m.stage == n; });
    ASSERT_LT(last, log.size());
    const Moment& e = log[last];
    EXPECT_TRUE(e.done);
    EXPECT_TRUE(e.moving);
    EXPECT_TRUE(e.trail);
    EXPECT_FALSE(e.growing);
    EXPECT_EQ(e.topSpeed, scr_Player::kFinishSpeed);

    // About a second of the finish before the win panel: 2.8 (a fiftieth of the finishing speed)
    // faster and 0.24 degrees of turn per step, the camera standing where it was.
    ASSERT_GE(log.size() - last, 45u);
    for (size_t k = last + 1; k < log.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k - last));
        const Moment& before = log[k - 1];
        const Moment& m = log[k];
        if (before.speed < scr_Player::kFinishSpeed) {
            EXPECT_NEAR(m.speed - before.speed, 2.8f, 1e-3f);
        }
        EXPECT_GT(m.position.z, before.position.z);
        EXPECT_EQ(m.cameraPosition, e.cameraPosition);
        EXPECT_NEAR(before.cameraTurnLeft - m.cameraTurnLeft, 0.24f, 1e-3f);
    }
}

}  // namespace
}  // namespace ruzar::test
