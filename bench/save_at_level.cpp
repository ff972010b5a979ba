// Writes a save file that starts the game at a given level, for measuring later levels:
//
//   bench_save_at_level DIR LEVEL   (writes DIR/data2.dat)
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "game/profile/nrbf_writer.h"
#include "game/profile/save_file.h"

int main(int argc, char** argv) {
    int level = -1;
    if (argc == 3) std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), level);
    if (level < 0) {
        std::fprintf(stderr, "usage: bench_save_at_level DIR LEVEL (a whole number >= 0)\n");
        return 2;
    }
    ruzar::Data record;
    record.i_level = level;
    record.bl_setVibrate = true;
    record.skins = std::vector<int32_t>{0};
    record.accept = true;  // the privacy page was answered long ago
    try {
        std::filesystem::create_directories(argv[1]);
        ruzar::writeFileAtomically(ruzar::saveFilePath(argv[1]), ruzar::writeSaveRecord(record));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_save_at_level: %s\n", e.what());
        return 1;
    }
    return 0;
}
