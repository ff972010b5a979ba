/*
 * Checks a value that is built by a callback on the first get() and kept from then on. One test
 * has many threads ask at once, the other makes the first build throw.
 */
#include "engine/core/made_on_first_use.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace eng {
namespace {

TEST(MadeOnFirstUse, MakesOnceOnTheFirstReadWhileOtherThreadsAskingWait) {
    std::atomic<int> makes{0};
    MadeOnFirstUse<std::vector<int>> content([&] {
        ++makes;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // readers pile up meanwhile
        return std::vector<int>(1000, 7);
    });
    EXPECT_FALSE(content.made());
    EXPECT_EQ(makes, 0);

    std::vector<std::thread> readers;
    std::atomic<int> whole{0};
    for (int i = 0; i < 8; ++i)
        readers.emplace_back([&] { whole += content.get() == std::vector<int>(1000, 7); });
    // Joining first makes the counts final and keeps the captured locals alive for the threads.
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(makes, 1);
    EXPECT_EQ(whole, 8);  // nobody saw it half made
    EXPECT_TRUE(content.made());
}

TEST(MadeOnFirstUse, AFailedMakeKeepsNothingAndTheNextReadTriesAgain) {
    int tries = 0;
    MadeOnFirstUse<std::string> content([&] {
        // Only the first try throws; the second get() builds the string and the third reuses it,
        // hence two tries.
        if (++tries == 1) throw std::runtime_error("busy");
        return std::string("made");
    });
    EXPECT_THROW(content.get(), std::runtime_error);
    EXPECT_FALSE(content.made());
    EXPECT_EQ(content.get(), "made");
    EXPECT_EQ(content.get(), "made");
    EXPECT_EQ(tries, 2);
}

}  // namespace
}  // namespace eng
