#include "content/sounds/songs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/sounds/sequencer.h"
#include "engine/core/random.h"

namespace ruzar {

namespace {

using music::Instrument;
using music::Note;
using music::Score;
using synth::noteHz;

constexpr float kRate = static_cast<float>(eng::AudioClip::kSampleRate);
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kStepsPerBar = 8;  // eighth notes

// The pitch of scale degree `degree` (0 the root; 7 an octave up) above `root`.
int degreeNote(int root, int degree) {
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return root + 12 * octave + kMajor[degree - 7 * octave];
}

// Writes notes on a grid of eighth notes.
struct Writer {
    Score& score;
    float stepFrames;

    void note(uint16_t instrument, double step, double steps, int midi, float velocity,
              float pan = 0) {
        score.notes.push_back({.start = static_cast<uint32_t>(step * stepFrames),
                               .length = static_cast<uint32_t>(steps * stepFrames),
                               .instrument = instrument,
                               .hz = noteHz(midi),
                               .velocity = velocity,
                               .pan = pan});
    }
    void finish(int bars) {
        score.frames = static_cast<uint32_t>(bars * kStepsPerBar * stepFrames);
        std::stable_sort(score.notes.begin(), score.notes.end(),
                         [](const Note& a, const Note& b) { return a.start < b.start; });
    }
};

float eighthFrames(float bpm) {
    return kRate * 60.0f / bpm / 2.0f;
}

// A melody of two bars over the chords under it: onsets from a rhythm of eighths ('x' starts a
// note, '.' holds or rests), pitches walking the scale and landing on a chord tone on the beats.
struct Phrase {
    struct Hit {
        int step, length, degree;
    };
    std::vector<Hit> hits;
};

Phrase makePhrase(eng::Random& random, const char* rhythm, const int chords[2], int start) {
    Phrase phrase;
    int degree = start;
    const int length = static_cast<int>(std::char_traits<char>::length(rhythm));
    for (int step = 0; step < length; ++step) {
        if (rhythm[step] != 'x') continue;
        int held = 1;
        while (step + held < length && rhythm[step + held] == '-') ++held;
        const int chord = chords[step / kStepsPerBar];
        const int moves[] = {-2, -1, -1, 1, 1, 2, 0, 3};
        degree += moves[random.range(0, 8)];
        if (step % 4 == 0) {
            // On a beat: the nearest tone of the chord (its root, third or fifth).
            int best = degree, bestDistance = 99;
            for (int d = degree - 3; d <= degree + 3; ++d) {
                const int rel = ((d - chord) % 7 + 7) % 7;
                if ((rel == 0 || rel == 2 || rel == 4) && std::abs(d - degree) < bestDistance)
                    best = d, bestDistance = std::abs(d - degree);
            }
            degree = best;
        }
        degree = std::clamp(degree, 2, 11);
        phrase.hits.push_back({step, held, degree});
    }
    return phrase;
}

void writePhrase(Writer& w, uint16_t instrument, const Phrase& phrase, int bar, int root,
                 float velocity, int shift = 0) {
    for (const Phrase::Hit& h : phrase.hits)
        w.note(instrument, bar * kStepsPerBar + h.step, h.length * 0.9,
               degreeNote(root, h.degree + shift), velocity * (h.step % 4 == 0 ? 1.0f : 0.85f),
               0.1f);
}

// The lead's colour on each beach, and the key.
struct BeachVoice {
    Instrument lead;
    int root;  // the key's root, near middle C
};

BeachVoice beachVoice(int beach) {
    switch (beach) {
        case 1:  // sunset: a warm, soft brass in A
            return {{.partials = {{1, 1}, {2, 0.6f}, {3, 0.4f}, {4, 0.2f}},
                     .attack = 0.02f,
                     .decay = 0.4f,
                     .sustain = 0.5f,
                     .gain = 0.26f},
                    57};
        case 2:  // night: bells in F
            return {
                {.partials = {{1, 1}, {2.76f, 0.3f}, {5.4f, 0.1f}}, .decay = 0.5f, .gain = 0.34f},
                65};
        case 3:  // candy: a hollow square-ish voice in D
            return {{.partials = {{1, 1}, {3, 0.33f}, {5, 0.2f}, {7, 0.14f}},
                     .decay = 0.3f,
                     .sustain = 0.4f,
                     .gain = 0.22f},
                    62};
        case 4:  // snow: a celesta in G
            return {{.partials = {{1, 1}, {3, 0.2f}, {4.2f, 0.1f}}, .decay = 0.6f, .gain = 0.3f},
                    67};
        case 5:  // deep sea: a breathy flute in E flat
            return {{.partials = {{1, 1}, {2, 0.15f}},
                     .attack = 0.04f,
                     .decay = 0.5f,
                     .sustain = 0.7f,
                     .noise = 0.08f,
                     .noiseLowHz = 2000,
                     .noiseHighHz = 6000,
                     .gain = 0.28f},
                    63};
        default:  // noon: a marimba in C
            return {{.partials = {{1, 1}, {4, 0.25f}, {10, 0.05f}},
                     .attack = 0.002f,
                     .decay = 0.28f,
                     .gain = 0.36f},
                    60};
    }
}

enum RunBand : uint16_t { kKick, kClap, kHat, kBass, kStab, kLead, kPad };

Score composeRun(int beach) {
    Score score;
    const BeachVoice voice = beachVoice(beach);
    score.instruments = {
        {.attack = 0.001f, .decay = 0.13f, .pitchDrop = 3.5f, .dropTime = 0.025f, .gain = 0.9f},
        {.partials = {{1, 0.35f}},
         .attack = 0.001f,
         .decay = 0.08f,
         .noise = 1.4f,
         .noiseLowHz = 1200,
         .noiseHighHz = 4500,
         .gain = 0.28f},
        {.partials = {},
         .attack = 0.001f,
         .decay = 0.03f,
         .noise = 1.2f,
         .noiseLowHz = 7000,
         .noiseHighHz = 16000,
         .gain = 0.22f},
        {.partials = {{1, 1}, {2, 0.5f}, {3, 0.2f}},
         .attack = 0.005f,
         .decay = 0.2f,
         .sustain = 0.35f,
         .release = 0.04f,
         .gain = 0.5f},
        {.partials = synth::kPluckPartials, .attack = 0.003f, .decay = 0.1f, .gain = 0.16f},
        voice.lead,
        {.partials = {{1, 1}, {2, 0.3f}, {3, 0.1f}},
         .attack = 0.4f,
         .decay = 1.0f,
         .sustain = 0.8f,
         .release = 0.5f,
         .gain = 0.09f},
    };
    score.gain = 0.2f;
    Writer w{score, eighthFrames(124)};
    const int root = voice.root;
    eng::Random random(0x5eed0 + static_cast<uint64_t>(beach));

    // Sections of eight bars (the intro and the break four), one chord (a scale degree) a bar.
    struct Section {
        std::vector<int> chords;
        bool drums, melody, pad;
        int motif;  // which phrase set the melody draws on
    };
    const std::vector<Section> sections = {
        {{0, 4, 5, 3}, false, false, true, 0},
        {{0, 4, 5, 3, 0, 4, 3, 4}, true, true, false, 0},
        {{5, 3, 0, 4, 5, 3, 1, 4}, true, true, false, 1},
        {{0, 4, 5, 3, 0, 4, 3, 4}, true, true, false, 2},
        {{3, 4, 2, 5}, false, true, true, 1},
        {{3, 4, 0, 5, 1, 4, 0, 0}, true, true, false, 0},
    };
    const char* rhythms[] = {"x-x-x.xxx---x...", "x.xx.x..x-x-x---", "..x.x.xxx-x-x-..",
                             "x-.xx-x.x.x.x---"};
    // Each motif is a pair of phrases; a section plays them as A A B A'.
    std::vector<std::array<Phrase, 2>> motifs;
    for (int m = 0; m < 3; ++m) {
        const int chordsA[2] = {0, 4}, chordsB[2] = {5, 3};
        motifs.push_back({makePhrase(random, rhythms[m], chordsA, 4 + m),
                          makePhrase(random, rhythms[(m + 1) % 4], chordsB, 5)});
    }

    int bar = 0;
    for (const Section& section : sections) {
        const int bars = static_cast<int>(section.chords.size());
        for (int b = 0; b < bars; ++b, ++bar) {
            const int chord = section.chords[b];
            const int step = bar * kStepsPerBar;
            const int bassNote = degreeNote(root - 24, chord);
            // Bass: a bouncing root with an octave and a fifth.
            const int bassLine[8] = {0, -1, 12, 0, -1, 7, 12, -1};
            for (int s = 0; s < 8; ++s)
                if (bassLine[s] >= 0)
                    w.note(kBass, step + s, 0.8, bassNote + bassLine[s], s % 2 ? 0.7f : 1.0f);
            // Chord stabs on the off-beats.
            for (int s = 1; s < 8; s += 2)
                for (int t = 0; t < 3; ++t)
                    w.note(kStab, step + s, 0.6, degreeNote(root - 12, chord + 2 * t) + 12,
                           s == 3 || s == 7 ? 0.9f : 0.7f, -0.5f + 0.5f * t);
            if (section.pad)
                for (int t = 0; t < 3; ++t)
                    w.note(kPad, step, 8, degreeNote(root - 12, chord + 2 * t), 1,
                           -0.6f + 0.6f * t);
            if (section.drums) {
                for (int s = 0; s < 8; s += 2) w.note(kKick, step + s, 1, 36, 1);
                w.note(kClap, step + 2, 1, 55, 1, 0.15f);
                w.note(kClap, step + 6, 1, 55, 1, 0.15f);
                if (b == bars - 1) w.note(kClap, step + 7, 1, 55, 0.6f, -0.15f);  // a fill
            } else {
                w.note(kKick, step, 1, 36, 0.8f);
            }
            for (int s = 1; s < 8; s += 2)
                w.note(kHat, step + s, 0.5, 90, s % 4 == 3 ? 1 : 0.7f, 0.4f);
        }
        if (!section.melody) continue;
        // The melody over the section, in two-bar phrases: A A B A', the last an octave higher on
        // the later sections.
        const auto& motif = motifs[static_cast<size_t>(section.motif)];
        const int first = bar - bars;
        for (int p = 0; p + 1 < bars; p += 2) {
            const int which = p / 2 == 2 ? 1 : 0;
            const int shift = p / 2 == 3 && section.motif == 2 ? 7 : 0;
            writePhrase(w, kLead, motif[static_cast<size_t>(which)], first + p, root, 1, shift);
        }
    }
    w.finish(bar);
    return score;
}

enum MenuBand : uint16_t { kMenuPad, kArp, kMenuBass, kBell, kShaker };

Score composeMenu() {
    Score score;
    score.instruments = {
        {.partials = {{1, 1}, {2, 0.25f}, {3, 0.08f}},
         .attack = 0.6f,
         .decay = 1.5f,
         .sustain = 0.7f,
         .release = 0.9f,
         .gain = 0.11f},
        {.partials = synth::kPluckPartials, .attack = 0.004f, .decay = 0.35f, .gain = 0.15f},
        {.partials = {{1, 1}, {2, 0.2f}},
         .attack = 0.02f,
         .decay = 0.6f,
         .sustain = 0.5f,
         .release = 0.2f,
         .gain = 0.4f},
        {.partials = {{1, 1}, {2, 0.35f}, {2.76f, 0.2f}, {5.4f, 0.06f}},
         .decay = 0.7f,
         .gain = 0.22f},
        {.partials = {},
         .attack = 0.005f,
         .decay = 0.04f,
         .noise = 1,
         .noiseLowHz = 4000,
         .noiseHighHz = 12000,
         .gain = 0.07f},
    };
    score.gain = 0.24f;
    Writer w{score, eighthFrames(84)};
    const int root = 65;  // F
    eng::Random random(0xca1a);
    const std::vector<int> chords = {0, 5, 3, 4, 0, 2, 3, 0, 5, 3, 0, 4,
                                     3, 4, 2, 5, 1, 4, 0, 3, 3, 4, 0, 0};
    const char* rhythms[] = {"x---x-x-x-------", "..x-x---x---x---", "x-x-x---x-x-----"};
    const int bars = static_cast<int>(chords.size());
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = chords[static_cast<size_t>(bar)];
        const int step = bar * kStepsPerBar;
        for (int t = 0; t < 3; ++t)
            w.note(kMenuPad, step, 8, degreeNote(root - 12, chord + 2 * t), 1, -0.5f + 0.5f * t);
        w.note(kMenuBass, step, 3.5, degreeNote(root - 24, chord), 1);
        w.note(kMenuBass, step + 4, 3.5, degreeNote(root - 24, chord + (bar % 2 ? 4 : 0)), 0.8f);
        // An arpeggio rising and falling through the chord.
        const int arp[8] = {0, 2, 4, 7, 9, 7, 4, 2};
        for (int s = 0; s < 8; ++s)
            w.note(kArp, step + s, 1.5, degreeNote(root, chord + arp[s]), s % 2 ? 0.7f : 1.0f,
                   s < 4 ? -0.35f : 0.35f);
        if (bar >= 4)
            for (int s = 1; s < 8; s += 2) w.note(kShaker, step + s, 0.5, 90, 1, 0.3f);
        // The bells sing a phrase every other bar from the fifth on, and rest on the others.
        if (bar >= 4 && bar % 2 == 0) {
            const int pair[2] = {chord, chords[static_cast<size_t>(bar + 1)]};
            const Phrase phrase = makePhrase(random, rhythms[(bar / 2) % 3], pair, 4);
            writePhrase(w, kBell, phrase, bar, root + 12, 1);
        }
    }
    w.finish(bars);
    return score;
}

}  // namespace

const GameMusic& gameMusic() {
    static const GameMusic music = [] {
        GameMusic m;
        m.menu = std::make_shared<music::Song>("mus_menu", composeMenu);
        for (int beach = 0; beach < kSongBeaches; ++beach)
            m.run[static_cast<size_t>(beach)] = std::make_shared<music::Song>(
                "mus_run" + std::to_string(beach), [beach] { return composeRun(beach); });
        return m;
    }();
    return music;
}

}  // namespace ruzar
