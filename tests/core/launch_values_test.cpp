#include "engine/core/launch_values.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Statics of every kind a component keeps: a value with a launch value of its own, an empty
// list, an empty handle.
struct Shared {
    static inline float speed = 50;
    static inline bool moving = true;
    static inline std::vector<std::string> kinds;
    static inline std::shared_ptr<int> clip;

    static inline const eng::LaunchValues launch = eng::LaunchValues(speed, moving, kinds, clip);
};

TEST(LaunchValues, RestoreWritesBackTheDeclaredValuesEveryTime) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Shared::speed = 140;
        Shared::moving = false;
        Shared::kinds = {"Enemy1", "Enemy2"};
        Shared::clip = std::make_shared<int>(3);
        Shared::launch.restore();
        EXPECT_EQ(Shared::speed, 50);
        EXPECT_TRUE(Shared::moving);
        EXPECT_TRUE(Shared::kinds.empty());
        EXPECT_EQ(Shared::clip, nullptr);
    }
}

// A second class, which the restore of every list reaches without being named.
struct Other {
    static inline int count = 3;
    static inline const eng::LaunchValues launch = eng::LaunchValues(count);
};

TEST(LaunchValues, RestoringAllListsPutsBackEveryClasssStatics) {
    Shared::speed = 140;
    Shared::kinds = {"Enemy3"};
    Other::count = 9;
    eng::restoreAllLaunchValues();
    EXPECT_EQ(Shared::speed, 50);
    EXPECT_TRUE(Shared::kinds.empty());
    EXPECT_EQ(Other::count, 3);
}

}  // namespace
