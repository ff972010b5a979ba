// Folders made on the way to the data folder, on the device's own file system.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/file_system.h"
#include "engine/core/posix_file_system.h"

namespace eng {
namespace {

TEST(DurableDirectories, MakesEveryMissingFolderAndStopsAtAFileInTheWay) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("ruzar-durable-dirs-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "there");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is used as an obstacle.
    std::ofstream(root / "file") << "x";
    PosixFileSystem files;

    // The trailing slash leaves an empty last path element, which must not count as a folder. An
    // empty result means success.
    EXPECT_EQ(makeDurableDirectories(files, root / "a" / "b" / "c/"), "");
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b" / "c"));
    EXPECT_EQ(makeDurableDirectories(files, root / "there"), "");  // nothing to make
    // The message must name the file in the way, not the folder asked for.
    EXPECT_THAT(makeDurableDirectories(files, root / "file" / "saves"),
                testing::AllOf(testing::HasSubstr((root / "file").string()),
                               testing::HasSubstr("Not a directory")));
    EXPECT_FALSE(std::filesystem::exists(root / "file" / "saves"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace eng
