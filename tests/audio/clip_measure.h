#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"

// Offline measures of clips: what a listener would notice, in numbers.
namespace clip_measure {

constexpr float kRate = static_cast<float>(eng::AudioClip::kSampleRate);

// The clip as floats in -1..1, channels averaged.
inline std::vector<float> mono(const eng::AudioClip& clip) {
    std::vector<float> out(clip.frames(), 0.0f);
    for (size_t i = 0; i < clip.samples().size(); ++i)
        out[i / clip.channels()] += clip.samples()[i] / 32768.0f / clip.channels();
    return out;
}

// Loudest sample of any channel, as a fraction of full scale.
inline float peak(const eng::AudioClip& clip) {
    int loudest = 0;
    for (int16_t s : clip.samples()) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest / 32768.0f;
}

inline float rms(const std::vector<float>& signal) {
    double sum = 0;
    for (float s : signal) sum += static_cast<double>(s) * s;
    return signal.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / signal.size()));
}

// Seconds until the signal first reaches `fraction` of its loudest sample.
inline float onset(const std::vector<float>& signal, float fraction) {
    float loudest = 0;
    for (float s : signal) loudest = std::max(loudest, std::abs(s));
    for (size_t i = 0; i < signal.size(); ++i)
        if (std::abs(signal[i]) >= fraction * loudest) return i / kRate;
    return signal.size() / kRate;
}

constexpr size_t kWindow = 1024;
constexpr size_t kHop = 512;

// Power spectrum (kWindow / 2 bins of kRate / kWindow Hz) of a Hann-windowed frame at `start`.
inline std::vector<float> powerSpectrum(const std::vector<float>& signal, size_t start) {
    std::vector<std::complex<float>> x(kWindow);
    for (size_t i = 0; i < kWindow; ++i) {
        const float hann = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * i / kWindow);
        x[i] = start + i < signal.size() ? signal[start + i] * hann : 0.0f;
    }
    // Iterative radix-2 FFT.
    for (size_t i = 1, j = 0; i < kWindow; ++i) {
        size_t bit = kWindow >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t len = 2; len <= kWindow; len <<= 1) {
        const std::complex<float> step = std::polar(1.0f, -2 * std::numbers::pi_v<float> / len);
        for (size_t i = 0; i < kWindow; i += len) {
            std::complex<float> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<float> odd = w * x[i + k + len / 2];
                x[i + k + len / 2] = x[i + k] - odd;
                x[i + k] += odd;
            }
        }
    }
    std::vector<float> power(kWindow / 2);
    for (size_t k = 0; k < power.size(); ++k) power[k] = std::norm(x[k]);
    return power;
}

inline float binHz(size_t bin) {
    return bin * kRate / kWindow;
}

// The frequency carrying most power in the frame at `start`.
inline float dominantHz(const std::vector<float>& signal, size_t start) {
    const std::vector<float> power = powerSpectrum(signal, start);
    return binHz(std::max_element(power.begin() + 1, power.end()) - power.begin());
}

// Power-weighted mean frequency over the whole signal: low for thumps, high for ticks.
inline float spectralCentroid(const std::vector<float>& signal) {
    double weighted = 0, total = 0;
    for (size_t start = 0; start < signal.size(); start += kHop) {
        const std::vector<float> power = powerSpectrum(signal, start);
        for (size_t k = 1; k < power.size(); ++k) {
            weighted += binHz(k) * power[k];
            total += power[k];
        }
    }
    return total > 0 ? static_cast<float>(weighted / total) : 0.0f;
}

// Magnitudes in half-octave bands from 62.5 Hz up, frame after frame, flattened: pitch, timbre
// and rhythm in one vector.
inline std::vector<float> bandSpectrogram(const std::vector<float>& signal) {
    constexpr int kBands = 16;
    std::vector<float> out;
    for (size_t start = 0; start < signal.size(); start += kHop) {
        const std::vector<float> power = powerSpectrum(signal, start);
        std::vector<float> bands(kBands, 0.0f);
        for (size_t k = 1; k < power.size(); ++k) {
            const int band = static_cast<int>(2 * std::log2(std::max(binHz(k), 62.5f) / 62.5f));
            bands[std::min(band, kBands - 1)] += power[k];
        }
        for (float b : bands) out.push_back(std::sqrt(b));
    }
    return out;
}

// Cosine similarity of two vectors, the shorter padded with zeros: 1 for the same shape.
inline float similarity(const std::vector<float>& a, const std::vector<float>& b) {
    double dot = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const double x = i < a.size() ? a[i] : 0.0, y = i < b.size() ? b[i] : 0.0;
        dot += x * y;
        aa += x * x;
        bb += y * y;
    }
    return aa > 0 && bb > 0 ? static_cast<float>(dot / std::sqrt(aa * bb)) : 0.0f;
}

}  // namespace clip_measure
