#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace eng {

// 16-bit PCM in a RIFF WAVE file: how a recording of the mix leaves the game.
struct WavSound {
    int channels = 2;
    int rate = 44100;
    std::vector<int16_t> samples;  // interleaved
};

// Throws std::runtime_error saying what failed.
void writeWav(const std::filesystem::path& path, const WavSound& sound);
// Reads a file writeWav wrote (16-bit PCM); throws std::runtime_error on anything else.
WavSound readWav(const std::filesystem::path& path);

}  // namespace eng
