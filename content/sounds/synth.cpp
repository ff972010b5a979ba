/*
 * Renders short sounds as float samples, one row per channel, and turns the sum into 16-bit PCM.
 * Tones and noise sweeps only add to the rows, so they can overlap in time and may exceed full
 * scale until toPcm rescales the whole mix. That makes gains relative: doubling them all leaves
 * the result unchanged. An echo copies just what is already in the rows, so a sound added after it
 * stays dry. toClip renders at once, while synthesisedClip hands the clip a function that builds
 * the mix later.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace ruzar::synth {

namespace {
constexpr float kRate = static_cast<float>(eng::AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHighestPartialHz = 18000.0f;  // partials above this would alias or only hiss
constexpr float kEndFade = 0.05f;              // seconds a tone takes to fall to zero at its end
constexpr float kClipTailFade = 0.02f;
constexpr float kDetuneSpread = 0.35f;  // how far apart a detuned pair sits in stereo

// Rounds to the nearest frame; negative times become frame 0.
size_t toFrame(float seconds) {
    return static_cast<size_t>(std::max(0.0f, seconds) * kRate + 0.5f);
}

// Equal-power gains of the two sides: a sound keeps its loudness as it moves across.
struct PanGains {
    float left, right;
};
PanGains panGains(float pan) {
    // Maps -1..1 to 0..pi/2, so the squares of both gains sum to 1; the centre gives about 0.707
    // on each side.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4;
    return {std::cos(angle), std::sin(angle)};
}

// Rises as half a cosine from 0 to 1 over `fade` seconds before `remaining` reaches 0.
float endFade(float remaining, float fade) {
    if (remaining >= fade) return 1.0f;
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::max(remaining, 0.0f) / fade);
}
}  // namespace

float noteHz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

// The rows are sized from frames_, so frames_ must stay declared before samples_ in the class.
Mix::Mix(int channels, float seconds)
    : channels_(channels),
      frames_(toFrame(seconds)),
      samples_(static_cast<size_t>(channels), std::vector<float>(frames_, 0.0f)) {}

void Mix::add(const Tone& tone) {
    if (tone.detuneCents == 0) {
        addVoice(tone, tone.frequency, tone.gain, tone.pan);
        return;
    }
    const float sharper = std::pow(2.0f, tone.detuneCents / 1200.0f);
    // Half the gain each keeps the pair near one voice's level. Pans pushed past the edge are
    // clamped in panGains: 0.8 becomes 0.45 and 1.15, the latter played as 1.
    addVoice(tone, tone.frequency, tone.gain * 0.5f, tone.pan - kDetuneSpread);
    addVoice(tone, tone.frequency * sharper, tone.gain * 0.5f, tone.pan + kDetuneSpread);
}

void Mix::addVoice(const Tone& tone, float frequency, float gain, float pan) {
    const size_t first = toFrame(tone.start);
    const size_t last = std::min(frames_, toFrame(tone.start + tone.length));
    const size_t attackFrames = toFrame(tone.attack);
    // The target is scaled like the voice's own start, so a detuned pair keeps its interval while
    // gliding: from 440 to 880, a voice starting at 444 ends at 888.
    const float glideEnd = tone.glideTo > 0 ? tone.glideTo * frequency / tone.frequency : frequency;
    // At most 30% of the tone is spent fading: one of 0.1 s fades over 0.03 s, not 0.05 s.
    const float fade = std::min(kEndFade, tone.length * 0.3f);
    // Glide and fall advance by a factor per sample: the loop multiplies, never calls pow or exp.
    const double glideStep = std::pow(glideEnd / frequency, 1.0 / (tone.length * kRate));
    struct PartialState {
        float ratio, amplitude;
        float fall, fallStep;
        double phase;  // each partial keeps its own, so any ratio stays continuous
    };
    // The decay time shrinks with the square root of the ratio, so the partial at ratio 4 falls
    // twice as fast as the fundamental.
    std::vector<PartialState> partials;
    for (const Partial& p : tone.partials)
        partials.push_back({p.ratio, p.amplitude, 1.0f,
                            std::exp(-std::sqrt(p.ratio) / (tone.decay * kRate)), 0.0});
    const PanGains sides = panGains(pan);
    double hz = frequency;
    for (size_t frame = first; frame < last; ++frame) {
        const size_t i = frame - first;
        // With no attack frames the first branch is never taken, which also avoids dividing by
        // zero.
        const float rise =
            i < attackFrames ? 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / attackFrames)
                             : 1.0f;
        float value = 0;
        for (PartialState& p : partials) {
            const double partialHz = hz * p.ratio;
            // Only the sine is skipped above the limit. The phase below still advances, so a
            // partial that glides back under it rejoins in step.
            if (partialHz <= kHighestPartialHz)
                value += p.amplitude * p.fall * std::sin(static_cast<float>(p.phase));
            p.phase += kTwoPi * partialHz / kRate;
            if (p.phase >= kTwoPi) p.phase -= kTwoPi;
            // The fall waits for the attack to finish, so a slow attack still reaches the full
            // amplitude.
            if (i >= attackFrames) p.fall *= p.fallStep;
        }
        const float remaining = tone.length - static_cast<float>(i) / kRate;
        const float sample = gain * rise * endFade(remaining, fade) * value;
        if (channels_ == 1) {
            samples_[0][frame] += sample;
        } else {
            samples_[0][frame] += sample * sides.left;
            samples_[1][frame] += sample * sides.right;
        }
        hz *= glideStep;
    }
}

void Mix::add(const NoiseSweep& sweep) {
    const size_t first = toFrame(sweep.start);
    const size_t last = std::min(frames_, toFrame(sweep.start + sweep.length));
    // A peak at 0 is fine: t is never below it, so the sweep starts at full level and fades over
    // its whole length.
    const float peakTime = sweep.length * sweep.peakAt;
    const float damping = 1.0f / sweep.resonance;
    const double glideStep = std::pow(sweep.toHz / sweep.fromHz, 1.0 / (sweep.length * kRate));
    double hz = sweep.fromHz;
    eng::Random noise(sweep.seed);
    // A state-variable band-pass per channel, fed independent noise so stereo sounds wide.
    std::vector<float> low(static_cast<size_t>(channels_), 0.0f);
    std::vector<float> band(static_cast<size_t>(channels_), 0.0f);
    for (size_t frame = first; frame < last; ++frame) {
        const float t = static_cast<float>(frame - first) / kRate;
        const float f = 2.0f * std::sin(std::numbers::pi_v<float> * static_cast<float>(hz) / kRate);
        const float swell = t < peakTime ? (t / peakTime) * (t / peakTime)
                                         : endFade(sweep.length - t, sweep.length - peakTime);
        for (size_t c = 0; c < static_cast<size_t>(channels_); ++c) {
            // The order matters: high uses both states from the previous frame, then low takes the
            // band just updated. Channels draw in turn from one generator, so the same seed gives
            // a mono and a stereo mix different noise.
            const float high = noise.range(-1.0f, 1.0f) - low[c] - damping * band[c];
            band[c] += f * high;
            low[c] += f * band[c];
            samples_[c][frame] += sweep.gain * swell * band[c];
        }
        hz *= glideStep;
    }
}

void Mix::echo(float delay, float feedback, int repeats) {
    // Repeats read from this copy, so they don't echo each other; with feedback 0.5 they come at
    // 0.5, 0.25, 0.125.
    const std::vector<std::vector<float>> dry = samples_;
    const size_t step = toFrame(delay);
    float level = 1;
    for (int k = 1; k <= repeats; ++k) {
        level *= feedback;
        const size_t offset = step * static_cast<size_t>(k);
        if (offset >= frames_) break;
        for (size_t c = 0; c < static_cast<size_t>(channels_); ++c) {
            // Ping-pong: odd repeats come from the other side.
            const size_t from = channels_ == 2 && k % 2 == 1 ? 1 - c : c;
            for (size_t frame = offset; frame < frames_; ++frame)
                samples_[c][frame] += level * dry[from][frame - offset];
        }
    }
}

std::vector<int16_t> Mix::toPcm(float peak) const {
    float loudest = 0;
    for (const auto& row : samples_)
        for (float s : row) loudest = std::max(loudest, std::abs(s));
    // One scale for all channels keeps the stereo balance: a loudest sample of 2 with peak 0.5
    // gives 0.25. A silent mix stays silent instead of dividing by zero.
    const float scale = loudest > 0 ? peak / loudest : 0.0f;
    std::vector<float> interleaved(frames_ * static_cast<size_t>(channels_));
    for (size_t frame = 0; frame < frames_; ++frame) {
        // Zero on the last frame, so the clip ends exactly at silence.
        const float remaining = static_cast<float>(frames_ - 1 - frame) / kRate;
        const float fade = endFade(remaining, kClipTailFade);
        for (size_t c = 0; c < static_cast<size_t>(channels_); ++c)
            interleaved[frame * channels_ + c] = samples_[c][frame] * scale * fade;
    }
    return eng::AudioClip::toPcm(interleaved);
}

std::shared_ptr<eng::AudioClip> Mix::toClip(std::string name, float peak) const {
    return std::make_shared<eng::AudioClip>(std::move(name), channels_, toPcm(peak));
}

std::shared_ptr<eng::AudioClip> synthesisedClip(std::string name, int channels, float seconds,
                                                float peak, std::function<void(Mix&)> compose) {
    const size_t frames = toFrame(seconds);  // as the mix will have
    // The function owns compose and the settings, but whatever compose itself holds by reference
    // must still exist when the samples are made.
    return std::make_shared<eng::AudioClip>(
        std::move(name), channels, frames, [channels, seconds, peak, compose = std::move(compose)] {
            Mix mix(channels, seconds);
            compose(mix);
            return mix.toPcm(peak);
        });
}

}  // namespace ruzar::synth
