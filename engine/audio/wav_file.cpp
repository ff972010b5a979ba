/*
 * Turns 16-bit PCM samples into a WAVE file and back through one fixed layout: a 44-byte header,
 * then the samples. Both directions work on the whole file as a string in memory, the writer
 * appending numbers in header order and the reader fetching them by offset, so the two must change
 * together.
 */
#include "engine/audio/wav_file.h"

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace eng {

namespace {
// The file's numbers are little-endian, whatever the machine.
void put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The caller makes sure that `at + bytes` lies within `in`. The uint8_t cast keeps a byte of 0x80
// or more from sign-extending over the higher bits.
uint32_t get(const std::string& in, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return value;
}
}  // namespace

void writeWav(const std::filesystem::path& path, const WavSound& sound) {
    const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 4 samples give 8 data bytes, 44 here
    // and a file of 52.
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, static_cast<uint32_t>(sound.channels), 2);
    put(out, static_cast<uint32_t>(sound.rate), 4);
    put(out, static_cast<uint32_t>(sound.rate * sound.channels * 2), 4);
    put(out, static_cast<uint32_t>(sound.channels * 2), 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (int16_t s : sound.samples) put(out, static_cast<uint16_t>(s), 2);
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open or write leaves the stream failed, so this one check covers both.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

WavSound readWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof()) throw std::runtime_error("cannot read " + path.string());
    // The size test comes first, so the fixed offsets read after it exist. A file with another
    // chunk before "data" is refused.
    if (in.size() < 44 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 8, "WAVEfmt ") != 0 ||
        get(in, 20, 2) != 1 || get(in, 34, 2) != 16 || in.compare(36, 4, "data") != 0)
        throw std::runtime_error(path.string() + " is not a 16-bit PCM WAVE file");
    WavSound sound;
    sound.channels = static_cast<int>(get(in, 22, 2));
    sound.rate = static_cast<int>(get(in, 24, 4));
    const size_t bytes = get(in, 40, 4);
    if (sound.channels < 1 || 44 + bytes > in.size() || bytes % 2 != 0)
        throw std::runtime_error(path.string() + " is cut short");
    sound.samples.resize(bytes / 2);
    for (size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = static_cast<int16_t>(get(in, 44 + 2 * i, 2));
    return sound;
}

}  // namespace eng
