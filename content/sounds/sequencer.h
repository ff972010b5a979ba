#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/sounds/synth.h"
#include "engine/audio/music.h"

namespace ruzar::music {

// How one part of a band sounds: partials under an attack, a fall towards a held share and a
// release after the note ends, plus filtered noise for the drums.
struct Instrument {
    std::vector<synth::Partial> partials{{1, 1}};
    float attack = 0.004f;      // seconds
    float decay = 0.25f;        // time constant of the fall, seconds
    float sustain = 0;          // share of the peak held until the note ends
    float release = 0.06f;      // time constant after the note ends, seconds
    float pitchDrop = 1;        // starts this many times higher and falls to the note (a kick)
    float dropTime = 0.03f;     // time constant of that fall, seconds
    float noise = 0;            // loudness of the noise beside the partials
    float noiseLowHz = 0;       // the noise keeps what lies above this...
    float noiseHighHz = 20000;  // ...and below this
    float gain = 1;
};

// One note of a score, in frames at the clip rate.
struct Note {
    uint32_t start = 0;
    uint32_t length = 0;
    uint16_t instrument = 0;
    float hz = 440;
    float velocity = 1;
    float pan = 0;  // -1 left .. 1 right
};

// A loop of music: its band, its notes (sorted by start) and its length.
struct Score {
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    uint32_t frames = 0;
    float gain = 1;
};

// Plays a score round and round, synthesising only the notes sounding now: a minute of music costs
// its notes and a few voices' worth of work per frame, never a minute of samples in memory.
class ScoreStream final : public eng::MusicStream {
  public:
    static constexpr size_t kMaxVoices = 48;

    explicit ScoreStream(Score score);
    void render(std::span<float> stereo) override;

  private:
    static constexpr size_t kMaxPartials = 6;
    struct Voice {
        const Instrument* instrument = nullptr;
        uint32_t age = 0, length = 0;
        float phase[kMaxPartials] = {}, step[kMaxPartials] = {}, level[kMaxPartials] = {};
        float held[kMaxPartials] = {}, fall[kMaxPartials] = {};
        float noiseLevel = 1, noiseFall = 1;
        size_t partials = 0;
        float drop = 1, dropFall = 1;
        float envelope = 0, release = 1, attackStep = 1, sustain = 0;
        float left = 0, right = 0;
        float low = 0, high = 0;  // the noise filters' states
        float lowShare = 0, highShare = 1;
    };
    // False once the voice has faded out.
    bool addVoice(Voice& voice, float* out, size_t frames);
    void start(const Note& note);

    Score score_;
    uint32_t position_ = 0;
    size_t next_ = 0;
    std::vector<Voice> voices_;
    uint32_t noiseState_ = 0x9e3779b9u;
};

// A piece of music composed when it is first heard: `compose` runs in open().
class Song final : public eng::Music {
  public:
    Song(std::string name, std::function<Score()> compose);
    std::unique_ptr<eng::MusicStream> open() const override;

  private:
    std::function<Score()> compose_;
};

}  // namespace ruzar::music
