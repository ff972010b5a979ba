// Writes our writer's streams, with and without a skin list, into the directory given.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "game/save/nrbf_writer.h"

// Exit codes: 2 for a wrong argument count, 1 when a seed cannot be written, 0 on success. The
// directory must already exist, since opening an output file does not create one.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const struct {
        const char* file;
        ruzar::Data record;
    } seeds[] = {
        {"writer_skins.dat",
         {41, -3, std::numeric_limits<int32_t>::max(), 9, true, 6, true,
          std::vector<int32_t>{0, 6, 2, 9, 1}, true, true}},
        {"writer_noskins.dat", {}},
    };
    for (const auto& seed : seeds) {
        const std::vector<uint8_t> bytes = ruzar::writeSaveRecord(seed.record);
        std::ofstream file(dir / seed.file, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        // One test covers both steps: a stream that failed to open carries its failed state
        // through write(), so it ends up here too.
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", (dir / seed.file).c_str());
            return 1;
        }
    }
    return 0;
}
