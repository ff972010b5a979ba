/*
 * Builds the mix in blocks of up to 256 frames: render() takes the lock, then renderBlock() sums
 * music and voices, limits the sum and moves the bus gains on. The control calls take the same
 * lock to add voices or music, or to set targets that later blocks glide towards. Samples are made
 * and streams opened before that lock is taken, so render() does not wait for them. A voice with
 * loop 0 is a one-shot, and only the last music slot can be fading in or holding.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr size_t kBlockFrames = 256;
constexpr float kLoopGlideSeconds = 0.05f;
constexpr float kLoopStopSeconds = 0.08f;
constexpr float kDuckDownSeconds = 0.06f;
constexpr float kDuckUpSeconds = 0.6f;

// The step that covers a range of 1 in `seconds`, which must be above 0: 0.05 s is 2205 frames, so
// 1/2205 a frame.
float perFrame(float seconds) {
    return 1.0f / (seconds * static_cast<float>(Mixer::kRate));
}

// The floor of 0.05 keeps a voice moving forward, so a one-shot reaches its end, and keeps the
// division by pitch in play() valid. NaN or infinity plays at normal speed.
float sanePitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 8.0f) : 1.0f;
}

float saneVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

// Moves `value` towards `target` by at most `step`.
float approach(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}
}  // namespace

void Mixer::Bus::toward(float frames) {
    gain = approach(gain, target, frames * perFrame(kBusFadeSeconds));
}

Mixer::Mixer() : scratch_(kBlockFrames * 2) {}

void Mixer::play(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    if (clip->frames() == 0) return;
    clip->samples();  // a lazy clip is made here, not on the device's thread
    const std::lock_guard lock(mutex_);
    Voice voice{.clip = std::move(clip), .volume = saneVolume(volume), .pitch = sanePitch(pitch)};
    // The longer duck wins when jingles overlap. Pitch shortens it: 44100 frames at pitch 2 duck
    // the music for 22050.
    if (voice.clip->ducksMusic)
        duckFrames_ =
            std::max(duckFrames_, static_cast<size_t>(voice.clip->frames() / voice.pitch));
    const auto oneShots =
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.loop == 0; });
    if (oneShots < kMaxVoices) {
        voices_.push_back(std::move(voice));
        return;
    }
    // The voice nearest its end makes room: the newest sounds are the ones that say most.
    Voice* nearestEnd = nullptr;
    // Starting below 0 lets a voice still at position 0 be picked, so nearestEnd is set whenever
    // the limit is reached. The share is of the clip, not of time left: 9 s into 10 s (0.9) gives
    // way before 0.05 s into 0.1 s (0.5).
    double mostDone = -1;
    for (Voice& v : voices_) {
        if (v.loop != 0) continue;
        const double done = v.position / static_cast<double>(v.clip->frames());
        if (done > mostDone) mostDone = done, nearestEnd = &v;
    }
    *nearestEnd = std::move(voice);
}

Mixer::LoopId Mixer::startLoop(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    if (clip->frames() == 0) return 0;
    clip->samples();
    const std::lock_guard lock(mutex_);
    const LoopId id = nextLoop_++;
    voices_.push_back({.clip = std::move(clip),
                       .volume = 0,  // fades in, so the start never clicks
                       .pitch = sanePitch(pitch),
                       .loop = id,
                       .targetVolume = saneVolume(volume),
                       .targetPitch = sanePitch(pitch)});
    return id;
}

void Mixer::setLoop(LoopId loop, float volume, float pitch) {
    const std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.loop == loop && !v.stopping) {
            v.targetVolume = saneVolume(volume);
            v.targetPitch = sanePitch(pitch);
        }
}

void Mixer::stopLoop(LoopId loop) {
    const std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.loop == loop) {
            // From here setLoop() ignores the voice, and addVoice() lets it go once its volume has
            // reached 0.
            v.stopping = true;
            v.targetVolume = 0;
        }
}

void Mixer::playMusic(std::shared_ptr<const Music> music, float fadeSeconds) {
    std::unique_ptr<MusicStream> stream;
    {
        const std::lock_guard lock(mutex_);
        // A piece that is fading out has a negative step and does not match, so asking for it
        // again opens a fresh stream beside the old one.
        if (!music_.empty() && music_.back().music == music && music_.back().step >= 0) return;
    }
    // Opening composes the piece: outside the lock, so the device never waits for it.
    if (music) stream = music->open();
    const std::lock_guard lock(mutex_);
    const float step = fadeSeconds > 0 ? perFrame(fadeSeconds) : 1.0f;
    for (MusicSlot& slot : music_) slot.step = -step;
    if (music) music_.push_back({std::move(music), std::move(stream), 0, step});
}

const Music* Mixer::music() const {
    const std::lock_guard lock(mutex_);
    return !music_.empty() && music_.back().step >= 0 ? music_.back().music.get() : nullptr;
}

// A bus fades only what sounds on it; with nothing sounding it switches at once, so a mix that
// starts switched off is silent from its first frame.
void Mixer::setMusicOn(bool on) {
    const std::lock_guard lock(mutex_);
    musicBus_.target = on ? 1.0f : 0.0f;
    if (music_.empty()) musicBus_.gain = musicBus_.target;
}

void Mixer::setSoundOn(bool on) {
    const std::lock_guard lock(mutex_);
    soundBus_.target = on ? 1.0f : 0.0f;
    if (voices_.empty()) soundBus_.gain = soundBus_.target;
}

int Mixer::voices() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

// The limiter holds the block to about 0.89, or 29163 after scaling, so the cast to 16 bits needs
// no clamp.
void Mixer::render(std::span<int16_t> stereo) {
    const std::lock_guard lock(mutex_);
    for (size_t done = 0; done < stereo.size(); done += 2 * kBlockFrames) {
        const size_t samples = std::min(stereo.size() - done, 2 * kBlockFrames);
        const std::span<float> block(scratch_.data(), samples);
        renderBlock(block);
        for (size_t i = 0; i < samples; ++i)
            stereo[done + i] = static_cast<int16_t>(std::lround(block[i] * 32767.0f));
    }
}

void Mixer::render(std::span<float> stereo) {
    const std::lock_guard lock(mutex_);
    for (size_t done = 0; done < stereo.size(); done += 2 * kBlockFrames)
        renderBlock(stereo.subspan(done, std::min(stereo.size() - done, 2 * kBlockFrames)));
}

void Mixer::renderBlock(std::span<float> block) {
    std::fill(block.begin(), block.end(), 0.0f);
    const float frames = static_cast<float>(block.size() / 2);
    addMusic(block);
    addVoices(block);
    limiter_.process(block);
    duckFrames_ -= std::min(duckFrames_, block.size() / 2);
    // The ramps in addVoices() and addMusic() started at the old gains and ended at the values
    // stored here, so the next block begins where this one ended.
    soundBus_.toward(frames);
    musicBus_.toward(frames);
}

void Mixer::addMusic(std::span<float> block) {
    // A slot that reached 0 in the last block goes now, after its final ramp was mixed. A new slot
    // also starts at 0, but its positive step keeps it.
    std::erase_if(music_, [](const MusicSlot& s) { return s.step < 0 && s.gain <= 0; });
    const float frames = static_cast<float>(block.size() / 2);
    const float duckTarget = duckFrames_ > 0 ? kDuckedMusic : 1.0f;
    // Scaled by the distance to travel, 0.65, so the full move takes the named time: down in 0.06
    // s is 2646 frames, or about 0.063 for a block of 256.
    const float duckStep =
        frames * perFrame(duckFrames_ > 0 ? kDuckDownSeconds : kDuckUpSeconds) * (1 - kDuckedMusic);
    const float duckFrom = duck_;
    duck_ = approach(duck_, duckTarget, duckStep);
    // A silent bus keeps its streams where they are, and costs nothing.
    if (musicBus_.gain <= 0 && musicBus_.target <= 0) return;
    const float busTo =
        approach(musicBus_.gain, musicBus_.target, frames * perFrame(kBusFadeSeconds));
    std::vector<float>& piece = pieceBuffer_;
    piece.resize(block.size());
    for (MusicSlot& slot : music_) {
        slot.stream->render(piece);
        const float from = slot.gain;
        slot.gain = std::clamp(slot.gain + slot.step * frames, 0.0f, 1.0f);
        // Gains glide linearly across the block.
        const float start = from * duckFrom * musicBus_.gain;
        const float end = slot.gain * duck_ * busTo;
        const float slope = (end - start) / frames;
        for (size_t f = 0; f < block.size() / 2; ++f) {
            const float g = start + slope * static_cast<float>(f);
            block[2 * f] += g * piece[2 * f];
            block[2 * f + 1] += g * piece[2 * f + 1];
        }
    }
}

void Mixer::addVoices(std::span<float> block) {
    if (soundBus_.gain <= 0 && soundBus_.target <= 0) {
        // Switched off: one-shots are dropped, loops wait silently for the sound to come back.
        std::erase_if(voices_, [](const Voice& v) { return v.loop == 0 || v.stopping; });
        return;
    }
    std::erase_if(voices_, [&](Voice& v) { return !addVoice(v, block); });
}

bool Mixer::addVoice(Voice& voice, std::span<float> block) {
    const AudioClip& clip = *voice.clip;
    const std::vector<int16_t>& pcm = clip.samples();
    const size_t length = clip.frames();
    const int channels = clip.channels();
    const size_t frames = block.size() / 2;
    const float bus = soundBus_.gain;
    const float busStep =
        (approach(bus, soundBus_.target, frames * perFrame(kBusFadeSeconds)) - bus) /
        static_cast<float>(frames);
    const float volumeStep = perFrame(voice.stopping ? kLoopStopSeconds : kLoopGlideSeconds);
    const float pitchShare = perFrame(kLoopGlideSeconds);
    constexpr float kScale = 1.0f / 32768.0f;
    for (size_t f = 0; f < frames; ++f) {
        if (voice.loop != 0) {
            voice.volume = approach(voice.volume, voice.targetVolume, volumeStep);
            // Pitch closes a fixed share of the remaining gap, 1/2205 a frame, so it eases in,
            // while the volume moves in equal steps.
            voice.pitch += (voice.targetPitch - voice.pitch) * pitchShare;
            // At a high pitch a short clip can be overrun by more than one length, so whole
            // lengths come off: position 7.5 in a clip of 3 frames becomes 1.5.
            if (voice.position >= static_cast<double>(length))
                voice.position -= static_cast<double>(length) *
                                  std::floor(voice.position / static_cast<double>(length));
        } else if (voice.position >= static_cast<double>(length - 1)) {
            // Blending needs a following frame, so a one-shot ends on reaching its last one.
            // play() turns empty clips away, so length - 1 cannot wrap.
            return false;
        }
        const auto i = static_cast<size_t>(voice.position);
        const float frac = static_cast<float>(voice.position - static_cast<double>(i));
        const size_t next = i + 1 < length ? i + 1 : 0;  // a loop reads on into its start
        const float g = voice.volume * (bus + busStep * static_cast<float>(f)) * kScale;
        for (int c = 0; c < 2; ++c) {
            const size_t ch = channels == 2 ? static_cast<size_t>(c) : 0;
            const float a = pcm[i * channels + ch];
            const float b = pcm[next * channels + ch];
            block[2 * f + c] += g * (a + (b - a) * frac);
        }
        voice.position += voice.pitch;
    }
    // A held loop at volume 0 stays, since setLoop() may raise it again; only a stopping one is
    // dropped.
    return !(voice.stopping && voice.volume <= 0);
}

}  // namespace eng
