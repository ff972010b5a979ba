// The sounds of play and the music in real runs, as the headless record hears them.
#include <algorithm>
#include <vector>

#include "content/sounds/play_sounds.h"
#include "content/sounds/songs.h"
#include "game/run/scr_PlaySounds.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

class PlaySoundsTest : public PlayTest {
  protected:
    std::vector<eng::HeadlessAudio::Play> playsOf(const std::shared_ptr<eng::AudioClip>& clip) {
        std::vector<eng::HeadlessAudio::Play> found;
        for (const auto& p : audio.recorder()->plays())
            if (p.clip == clip->name()) found.push_back(p);
        return found;
    }
    // Plays the level started with a tap and never steered, until a result panel shows.
    void playToTheEnd() {
        tapToStart();
        for (int i = 0; i < 6000 && !game().obj_win->activeSelf() && !game().obj_fail->activeSelf();
             ++i)
            frames(1);
    }
};

TEST_F(PlaySoundsTest, ARunTapsSucksKnocksFlingsAndPlopsHigherBallByBall) {
    // Twelve balls on the machine's line on every stage: each is gathered and counted.
    editScene([](eng::Scene& scene, scr_Game& g) {
        useEverywhere(g, addPattern(scene, "On the line", ballBlock(12, -1)));
    });
    startLevel(1);
    playToTheEnd();
    const PlaySounds& s = playSounds();
    EXPECT_EQ(playsOf(s.ac_tap).size(), 1u);
    EXPECT_GT(playsOf(s.ac_suck).size(), 3u);
    EXPECT_GT(playsOf(s.ac_knock).size(), 3u);
    EXPECT_EQ(playsOf(s.ac_fling).size(), static_cast<size_t>(scr_Perm::i_stages));

    // A plop per counted ball, one after another, each cup's climbing from the bottom.
    const auto plops = playsOf(s.ac_plop);
    ASSERT_EQ(plops.size(), static_cast<size_t>(cup(0).i_ballCount + cup(1).i_ballCount));
    EXPECT_FLOAT_EQ(plops.front().pitch, 1.0f);
    const auto second = static_cast<size_t>(cup(0).i_ballCount);
    EXPECT_FLOAT_EQ(plops[second].pitch, 1.0f);
    for (size_t i = 1; i < plops.size(); ++i) {
        if (i != second) {
            EXPECT_GT(plops[i].pitch, plops[i - 1].pitch);
        }
        EXPECT_GE(plops[i].time - plops[i - 1].time, scr_PlaySounds::kPlopGap - 1e-6);
    }

    // Rate-limited: however many balls hit at once, knocks keep their gap (two at most a frame).
    const auto knocks = playsOf(s.ac_knock);
    for (size_t i = 1; i < knocks.size(); ++i) {
        if (knocks[i].frame != knocks[i - 1].frame) {
            EXPECT_GE(knocks[i].time - knocks[i - 1].time, scr_PlaySounds::kKnockGap - 1e-6);
        }
    }
}

TEST_F(PlaySoundsTest, TheTitlePlaysTheCalmLoopARunItsBeachsLoopAndTheMapTheCalmOne) {
    struct Case {
        int level;
        size_t beach;
    };
    for (const Case c : {Case{1, 0}, Case{7, 1}, Case{27, 5}}) {
        SCOPED_TRACE(c.level);
        startLevel(c.level);
        EXPECT_EQ(audio.recorder()->music, gameMusic().menu->name());
        tapToStart();
        frames(1);
        EXPECT_EQ(audio.recorder()->music, gameMusic().run[c.beach]->name());
    }
    engine->loadScene(1);
    frames(2);
    EXPECT_EQ(audio.recorder()->music, gameMusic().menu->name());
}

}  // namespace
}  // namespace ruzar::test
