#pragma once

#include <filesystem>
#include <iostream>

#include "app/options.h"

namespace ruzar {

// `ruzar save show [FILE]`: prints the ten values of a save file as one JSON object, in the
// record's member order (the skins as an array, or null). Without FILE it reads the game's own
// file, "data2.dat" in `options.dataDir`. Returns 0, or 2 with the reader's message on `err`
// when the file cannot be read.
int runSaveShow(const Options& options, std::ostream& out = std::cout,
                std::ostream& err = std::cerr);

}  // namespace ruzar
