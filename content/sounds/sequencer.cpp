/*
 * Plays a score as an endless stereo stream, synthesising each note while it sounds. The render
 * call cuts its buffer at note starts and at the loop's end, starts the notes that are due, and
 * lets every live voice add itself to the output until it has faded. A voice carries its own
 * phases, levels and filter state from one call to the next, so a note can span many buffers.
 * Score notes must be sorted by start, and voices point into the score's instruments, which must
 * therefore stay in place while the stream lives.
 */
#include "content/sounds/sequencer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ruzar::music {

namespace {
constexpr float kRate = static_cast<float>(eng::AudioClip::kSampleRate);
// About 80 dB below full level; a fading voice under this is dropped.
constexpr float kSilent = 1e-4f;
constexpr size_t kTableSize = 4096;

// One cycle of a sine, read with linear interpolation: far cheaper than std::sin per sample.
const std::array<float, kTableSize + 1>& sineTable() {
    static const auto table = [] {
        // The extra last entry lets the interpolation read t[i + 1] when i is 4095, without a
        // wrap.
        std::array<float, kTableSize + 1> t{};
        for (size_t i = 0; i <= kTableSize; ++i)
            t[i] = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(i) / kTableSize);
        return t;
    }();
    return table;
}

float sine(float phase) {
    const float at = phase * kTableSize;
    const auto i = static_cast<size_t>(at);
    const float frac = at - static_cast<float>(i);
    const auto& t = sineTable();
    return t[i] + (t[i + 1] - t[i]) * frac;
}

// The factor that, applied once per frame, brings a value down to 1/e (about 37%) after `seconds`.
// Zero seconds gives the factor 0, an immediate fall.
float fallPerFrame(float seconds) {
    return seconds > 0 ? std::exp(-1.0f / (seconds * kRate)) : 0.0f;
}

// The share a one-pole low-pass moves towards its input per frame at `hz`.
float onePole(float hz) {
    return 1.0f - std::exp(-2 * std::numbers::pi_v<float> * std::min(hz, kRate / 2) / kRate);
}
}  // namespace

ScoreStream::ScoreStream(Score score) : score_(std::move(score)) {
    // A new voice is added only after one has been removed at the limit, so this reservation means
    // the vector never reallocates during rendering.
    voices_.reserve(kMaxVoices);
    // Builds the table now, so that the first render does not pay for it.
    sineTable();
}

void ScoreStream::start(const Note& note) {
    if (voices_.size() >= kMaxVoices) {
        // The quietest voice makes room.
        auto quietest = std::min_element(voices_.begin(), voices_.end(), [](auto& a, auto& b) {
            // Voices past their attack and not yet released all score 1, so releasing or just
            // starting ones go first. Among equals the oldest goes, as the list keeps starting
            // order.
            return a.envelope * a.release < b.envelope * b.release;
        });
        voices_.erase(quietest);
    }
    const Instrument& in = score_.instruments[note.instrument];
    Voice v;
    v.instrument = &in;
    v.length = note.length;
    v.partials = std::min(in.partials.size(), kMaxPartials);
    for (size_t p = 0; p < v.partials; ++p) {
        const float ratio = in.partials[p].ratio;
        // Cycles per frame, before any pitch drop.
        v.step[p] = note.hz * ratio / kRate;
        // Partials past the top of hearing would fold back as noise: left out.
        v.level[p] = v.step[p] * in.pitchDrop < 0.45f ? in.partials[p].amplitude : 0.0f;
        v.held[p] = in.sustain * v.level[p];
        // Higher partials fade sooner: one at ratio 4 has half the decay time of the fundamental.
        v.fall[p] = fallPerFrame(in.decay / std::sqrt(ratio));
    }
    v.noiseFall = fallPerFrame(in.decay);
    // A multiplier on every partial's step that slides back to 1. A pitchDrop of 2 starts the note
    // an octave high; 1 leaves the pitch alone.
    v.drop = in.pitchDrop;
    v.dropFall = fallPerFrame(in.dropTime);
    v.attackStep = in.attack > 0 ? 1.0f / (in.attack * kRate) : 1.0f;
    v.sustain = in.sustain;
    // Maps pan -1..1 to an angle of 0 to a quarter turn, so left and right squared always add up
    // to the same power. Centre gives about 0.71 on each side.
    const float angle = (std::clamp(note.pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    const float loud = note.velocity * in.gain;
    v.left = loud * std::cos(angle);
    v.right = loud * std::sin(angle);
    // A share of 0 keeps the lower filter still, so no bass is taken out of the noise.
    v.lowShare = in.noiseLowHz > 0 ? onePole(in.noiseLowHz) : 0.0f;
    v.highShare = onePole(in.noiseHighHz);
    voices_.push_back(v);
}

// Adds `frames` frames of one voice onto `out` and returns whether the voice should be kept.
bool ScoreStream::addVoice(Voice& v, float* out, size_t frames) {
    const Instrument& in = *v.instrument;
    const float releaseFall = fallPerFrame(in.release);
    for (size_t f = 0; f < frames; ++f) {
        if (v.age >= v.length)
            v.release *= releaseFall;
        else if (v.envelope < 1)
            v.envelope = std::min(1.0f, v.envelope + v.attackStep);
        // Decay waits for the attack to finish, so the peak is reached in full.
        const bool falling = v.envelope >= 1;
        // Each partial falls from its peak towards its held share, the higher ones faster.
        float value = 0;
        for (size_t p = 0; p < v.partials; ++p) {
            value += v.level[p] * sine(v.phase[p]);
            v.phase[p] += v.step[p] * v.drop;
            // The floor matters for partials muted for being too high: their step can exceed 1,
            // and subtracting 1 once would leave the phase outside the sine table's range.
            if (v.phase[p] >= 1) v.phase[p] -= std::floor(v.phase[p]);
            if (falling) v.level[p] = v.held[p] + (v.level[p] - v.held[p]) * v.fall[p];
        }
        if (in.noise > 0) {
            // A xorshift generator shared by all voices of the stream. Its state must never be
            // zero, because it would then stay zero.
            noiseState_ ^= noiseState_ << 13;
            noiseState_ ^= noiseState_ >> 17;
            noiseState_ ^= noiseState_ << 5;
            const float white = static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
            v.high += (white - v.high) * v.highShare;  // what lies below the top
            v.low += (v.high - v.low) * v.lowShare;    // and of that, what lies under the bottom
            value += in.noise * v.noiseLevel * (v.high - v.low);
            if (falling) v.noiseLevel = v.sustain + (v.noiseLevel - v.sustain) * v.noiseFall;
        }
        v.drop = 1 + (v.drop - 1) * v.dropFall;
        const float s = value * v.envelope * v.release;
        out[2 * f] += s * v.left;
        out[2 * f + 1] += s * v.right;
        ++v.age;
    }
    // The noise level counts only if the instrument has noise; otherwise it never falls and would
    // keep the voice alive.
    float loudest = in.noise > 0 ? v.noiseLevel : 0.0f;
    for (size_t p = 0; p < v.partials; ++p) loudest = std::max(loudest, v.level[p]);
    return v.envelope < 1 || loudest * v.release > kSilent;
}

void ScoreStream::render(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    // With no frames the loop below would never advance.
    if (score_.frames == 0) return;
    size_t done = 0;
    const size_t frames = stereo.size() / 2;
    while (done < frames) {
        // Up to the next note's start (or the loop's end), every sounding voice plays on.
        while (next_ < score_.notes.size() && score_.notes[next_].start <= position_)
            start(score_.notes[next_++]);
        // The next note starts after position_ here, and position_ is below the score's end, so
        // each pass renders at least one frame. With 512 frames wanted at position 1000 and a note
        // at 1200, the passes are 200 and then 312 frames, and the note begins exactly on its
        // frame.
        uint32_t until = score_.frames;
        if (next_ < score_.notes.size()) until = std::min(until, score_.notes[next_].start);
        const size_t run = std::min<size_t>(frames - done, until - position_);
        float* out = stereo.data() + 2 * done;
        std::erase_if(voices_, [&](Voice& v) { return !addVoice(v, out, run); });
        done += run;
        position_ += static_cast<uint32_t>(run);
        // Only the position and the note index restart; voices still sounding ring on over the
        // loop's beginning.
        if (position_ >= score_.frames) position_ = 0, next_ = 0;
    }
    for (float& s : stereo) s *= score_.gain;
}

Song::Song(std::string name, std::function<Score()> compose)
    : eng::Music(std::move(name)), compose_(std::move(compose)) {}

// Composes the score afresh for each stream, so streams of the same song share no playing state.
std::unique_ptr<eng::MusicStream> Song::open() const {
    return std::make_unique<ScoreStream>(compose_());
}

}  // namespace ruzar::music
