#include "content/sounds/game_sounds.h"

#include <vector>

#include "content/sounds/synth.h"
#include "engine/core/random.h"

namespace ruzar {

namespace {

using synth::Mix;
using synth::NoiseSweep;
using synth::noteHz;
using synth::Partial;
using synth::Tone;

// Peaks as a fraction of full scale. The count-up ticks every 0.05 s over the win jingle, and a
// bridge can open with the perfect chord and the whoosh at once, so each stays low.
constexpr float kPeak = 0.3f;
constexpr float kTickPeak = 0.22f;

// Timbres: a soft pluck, a rounder bell-like voice (inharmonic upper partials), a mellow brass.
const std::vector<Partial>& kPluck = synth::kPluckPartials;
const std::vector<Partial> kBell{{1, 1}, {2.0f, 0.35f}, {2.76f, 0.22f}, {5.4f, 0.08f}};
const std::vector<Partial> kBrass{{1, 1}, {2, 0.7f}, {3, 0.5f}, {4, 0.32f}, {5, 0.2f}, {6, 0.1f}};

void buttonClick(Mix& mix) {
    // A short woody blip with a little body below it: soft, no sharp transient.
    mix.add(Tone{.length = 0.07f,
                 .frequency = 900,
                 .glideTo = 620,
                 .attack = 0.0015f,
                 .decay = 0.016f,
                 .partials = {{1, 1}, {2, 0.12f}}});
    mix.add(Tone{.length = 0.09f,
                 .frequency = 210,
                 .glideTo = 170,
                 .attack = 0.002f,
                 .decay = 0.022f,
                 .gain = 0.6f});
}

void coinTick(Mix& mix) {
    // Two quick high notes a fourth apart, the classic pick-up shape squeezed into a tick.
    const std::vector<Partial> bright{{1, 1}, {2, 0.3f}, {3, 0.12f}};
    mix.add(Tone{.length = 0.04f,
                 .frequency = noteHz(95),
                 .attack = 0.001f,
                 .decay = 0.02f,
                 .gain = 0.7f,
                 .partials = bright});
    mix.add(Tone{.start = 0.028f,
                 .length = 0.072f,
                 .frequency = noteHz(100),
                 .attack = 0.001f,
                 .decay = 0.025f,
                 .partials = bright});
}

void nextStageArpeggio(Mix& mix) {
    // C major climbing an octave and a third, left to right.
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        const bool last = i == 4;
        mix.add(Tone{.start = 0.07f * static_cast<float>(i),
                     .length = last ? 0.5f : 0.32f,
                     .frequency = noteHz(notes[i]),
                     .attack = 0.003f,
                     .decay = last ? 0.22f : 0.12f,
                     .gain = last ? 1.0f : 0.85f,
                     .partials = kPluck,
                     .detuneCents = 6,
                     .pan = -0.4f + 0.2f * static_cast<float>(i)});
    }
    mix.echo(0.11f, 0.3f, 2);
}

void winJingle(Mix& mix) {
    // A bouncy pick-up, a skip down, and a held major chord with a bass under it.
    struct Step {
        float at;
        int note;
    };
    const Step melody[] = {{0.0f, 67}, {0.09f, 72}, {0.18f, 76}, {0.27f, 79}, {0.4f, 76}};
    for (const Step& s : melody)
        mix.add(Tone{.start = s.at,
                     .length = 0.2f,
                     .frequency = noteHz(s.note),
                     .attack = 0.004f,
                     .decay = 0.09f,
                     .partials = kPluck,
                     .detuneCents = 5});
    const int chord[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        mix.add(Tone{.start = 0.5f + 0.015f * static_cast<float>(i),
                     .length = 0.62f,
                     .frequency = noteHz(chord[i]),
                     .attack = 0.006f,
                     .decay = 0.3f,
                     .gain = i == 3 ? 0.9f : 0.6f,
                     .partials = kPluck,
                     .detuneCents = 7,
                     .pan = -0.3f + 0.2f * static_cast<float>(i)});
    mix.add(Tone{.start = 0.5f,
                 .length = 0.62f,
                 .frequency = noteHz(48),
                 .attack = 0.008f,
                 .decay = 0.28f,
                 .gain = 0.7f,
                 .partials = {{1, 1}, {2, 0.3f}}});
    mix.echo(0.12f, 0.25f, 2);
}

void unlockFanfare(Mix& mix) {
    // Ta-ta-taaa: two short brass notes, then a held major triad that swells in.
    mix.add(Tone{.length = 0.12f,
                 .frequency = noteHz(67),
                 .attack = 0.012f,
                 .decay = 0.3f,
                 .gain = 0.8f,
                 .partials = kBrass,
                 .detuneCents = 8});
    mix.add(Tone{.start = 0.13f,
                 .length = 0.12f,
                 .frequency = noteHz(67),
                 .attack = 0.012f,
                 .decay = 0.3f,
                 .gain = 0.8f,
                 .partials = kBrass,
                 .detuneCents = 8});
    const int triad[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i)
        mix.add(Tone{.start = 0.26f,
                     .length = 0.55f,
                     .frequency = noteHz(triad[i]),
                     .attack = 0.03f,
                     .decay = 0.45f,
                     .gain = 0.7f,
                     .partials = kBrass,
                     .detuneCents = 8,
                     .pan = -0.3f + 0.3f * static_cast<float>(i)});
    mix.echo(0.1f, 0.2f, 1);
}

void perfectChord(Mix& mix) {
    // A high major-ninth chord strummed in bells, with glints of tiny high pings over it.
    const int chord[] = {84, 88, 91, 95, 98};
    for (int i = 0; i < 5; ++i)
        mix.add(Tone{.start = 0.022f * static_cast<float>(i),
                     .length = 0.95f,
                     .frequency = noteHz(chord[i]),
                     .attack = 0.003f,
                     .decay = 0.38f,
                     .gain = 0.7f,
                     .partials = kBell,
                     .detuneCents = 9,
                     .pan = -0.5f + 0.25f * static_cast<float>(i)});
    eng::Random glints(0x5a4c);
    for (int i = 0; i < 12; ++i)
        mix.add(Tone{.start = glints.range(0.04f, 0.7f),
                     .length = 0.09f,
                     .frequency = glints.range(3200.0f, 6400.0f),
                     .attack = 0.001f,
                     .decay = 0.03f,
                     .gain = 0.22f,
                     .pan = glints.range(-0.9f, 0.9f)});
    mix.echo(0.09f, 0.35f, 3);
}

void sizeUpWhoosh(Mix& mix) {
    // Air rushing upward, with a soft rising tone inside it so it reads as "growing".
    mix.add(NoiseSweep{.length = 0.63f,
                       .fromHz = 250,
                       .toHz = 3800,
                       .resonance = 5,
                       .peakAt = 0.62f,
                       .seed = 0x0b1e});
    mix.add(Tone{.start = 0.03f,
                 .length = 0.6f,
                 .frequency = 180,
                 .glideTo = 760,
                 .attack = 0.3f,
                 .decay = 0.5f,
                 .gain = 0.35f,
                 .partials = {{1, 1}, {2, 0.25f}},
                 .detuneCents = 10});
}

void deniedBuzz(Mix& mix) {
    // Two short low notes falling a semitone, reedy and dull: a clear "no" that is not harsh.
    const std::vector<Partial> reed{{1, 1}, {2, 0.5f}, {3, 0.35f}, {5, 0.12f}};
    mix.add(Tone{.length = 0.11f,
                 .frequency = noteHz(50),
                 .attack = 0.004f,
                 .decay = 0.05f,
                 .partials = reed});
    mix.add(Tone{.start = 0.13f,
                 .length = 0.16f,
                 .frequency = noteHz(49),
                 .glideTo = noteHz(47),
                 .attack = 0.004f,
                 .decay = 0.07f,
                 .partials = reed});
}

}  // namespace

// Each is synthesised on first use: headless runs only record plays and never make samples.
const GameSounds& gameSounds() {
    using synth::synthesisedClip;
    static const GameSounds sounds = [] {
        GameSounds made{
            .ac_but = synthesisedClip("ac_but", 1, 0.09f, kPeak, buttonClick),
            .ac_win = synthesisedClip("ac_win", 2, 1.15f, kPeak, winJingle),
            .ac_nextStage = synthesisedClip("ac_nextStage", 2, 0.8f, kPeak, nextStageArpeggio),
            .ac_coin = synthesisedClip("ac_coin", 1, 0.1f, kTickPeak, coinTick),
            .ac_unlock = synthesisedClip("ac_unlock", 2, 0.85f, kPeak, unlockFanfare),
            .ac_perfect = synthesisedClip("ac_perfect", 2, 1.1f, kPeak, perfectChord),
            .ac_sizeUp = synthesisedClip("ac_sizeUp", 2, 0.65f, kPeak, sizeUpWhoosh),
            .ac_denied = synthesisedClip("ac_denied", 1, 0.3f, kPeak, deniedBuzz),
        };
        made.ac_win->ducksMusic = true;  // the result jingle sounds over the music, not inside it
        return made;
    }();
    return sounds;
}

}  // namespace ruzar
