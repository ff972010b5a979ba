#pragma once

#include <memory>
#include <span>

#include "engine/core/asset.h"

namespace eng {

// A playing piece of music: renders its next frames as it goes, on the mixer's thread.
class MusicStream {
  public:
    virtual ~MusicStream() = default;
    // Writes the next `stereo.size() / 2` frames, interleaved left, right, in about -1..1.
    virtual void render(std::span<float> stereo) = 0;
};

// A piece of music made by our code. Cheap to hold: nothing is synthesised until a mixer that is
// heard opens a stream of it, so headless runs never pay for music.
class Music : public Asset {
  public:
    using Asset::Asset;
    virtual std::unique_ptr<MusicStream> open() const = 0;
};

}  // namespace eng
