#pragma once

#include <string>

namespace eng {
class Engine;
}

namespace ruzar {

// Writes the mix that the engine's Audio module recorded (--record-audio) to `path` as a WAV
// file. False, with a message on stderr, when it cannot.
bool saveAudioRecording(const eng::Engine& engine, const std::string& path);

}  // namespace ruzar
