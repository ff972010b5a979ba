#pragma once

#include "app/options.h"

namespace ruzar {

class PointerScript;

// `ruzar --headless`: the real game scene without a window, GPU or sound device, for
// --frames N frames (default 1) of a fixed 1/60 s, seeded by --seed, saving into
// `options.dataDir` (made when missing); --dump-scene FILE writes the scene tree of the last
// frame that had one.
// Returns 0; 1 when a save of the profile failed or the bot did not finish its runs; 2 with a
// message when the data directory or the dump cannot be written. `pointer`, when given, drives
// the pointer (`--pointer`).
int runHeadless(const Options& options, PointerScript* pointer = nullptr);

}  // namespace ruzar
