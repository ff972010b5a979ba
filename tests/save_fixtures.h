#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// The save files an independent serializer wrote (tests/fixtures/README.md says what each holds).
namespace ruzar::test {

// Where a save fixture is; a missing one throws, so the test that asked fails with the path it
// looked at instead of reading an empty file.
inline std::filesystem::path saveFixture(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(RUZAR_FIXTURE_DIR) / "nrbf" / name;
    if (!std::filesystem::is_regular_file(path)) {
        throw std::runtime_error("missing save fixture " + path.string());
    }
    return path;
}

inline std::vector<uint8_t> readSaveFixture(const std::string& name) {
    std::ifstream file(saveFixture(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace ruzar::test
