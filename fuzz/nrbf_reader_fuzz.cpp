// Feeds arbitrary bytes to the save reader. A clean NrbfError is the only acceptable failure;
// a stream that reads must also come back unchanged through our writer.

#include <cstddef>
#include <cstdint>
#include <span>

#include "game/save/nrbf_reader.h"
#include "game/save/nrbf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ruzar::Data record;
    try {
        record = ruzar::readSaveRecord(std::span(data, size));
    } catch (const ruzar::nrbf::NrbfError&) {
        return 0;
    }
    if (ruzar::readSaveRecord(ruzar::writeSaveRecord(record)) != record) __builtin_trap();
    return 0;
}
