#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(FramePacer, DeadlinesKeepToTheScheduleWhateverTheWorkAndTheWakeUps) {
    // Frames of uneven work, each woken a little late: deadlines stay k periods from the first.
    eng::FramePacer pacer;
    double now = 0;
    const double first = pacer.nextDeadline(now, 60);
    EXPECT_DOUBLE_EQ(first, kPeriod);
    double deadline = first;
    for (int k = 1; k <= 600; ++k) {
        const double work = (k % 3) * 0.004;  // 0, 4 or 8 ms
        const double lateWakeUp = 0.0007;
        now = deadline + lateWakeUp + work;
        deadline = pacer.nextDeadline(now, 60);
        ASSERT_NEAR(deadline, first + k * kPeriod, 1e-9) << "frame " << k;
    }
}

TEST(FramePacer, ASlowFrameIsCaughtUpButAStallRestartsTheSchedule) {
    eng::FramePacer pacer;
    double deadline = pacer.nextDeadline(0, 60);
    // 1.5 periods late: the next deadline is already due, so the loop runs without sleeping.
    deadline = pacer.nextDeadline(deadline + 1.5 * kPeriod, 60);
    EXPECT_NEAR(deadline, 2 * kPeriod, 1e-12);
    // A one-second stall: no burst of catch-up frames; one period from now.
    const double afterStall = deadline + 1.0;
    EXPECT_NEAR(pacer.nextDeadline(afterStall, 60), afterStall + kPeriod, 1e-12);
}

TEST(FramePacer, ANewRateStartsAFreshSchedule) {
    eng::FramePacer pacer;
    pacer.nextDeadline(0, 60);
    EXPECT_NEAR(pacer.nextDeadline(0.01, 30), 0.01 + 1.0 / 30, 1e-12);
    EXPECT_NEAR(pacer.nextDeadline(0.03, 30), 0.01 + 2.0 / 30, 1e-12);
}

}  // namespace
