/*
 * Checks that RetryFor calls an attempt until it returns true or the time limit runs out, and that
 * its result tells which of the two happened. The attempts are lambdas that count their own calls,
 * so a case can check the result and the count together. The pause between calls is either one
 * fixed length or the schedule kBusyPauses, whose steps are checked on their own through
 * PauseAfter.
 */
#include "platform/retry.h"

#include <gtest/gtest.h>

#include <chrono>

namespace brennik {
namespace {

using std::chrono::milliseconds;

TEST(RetryFor, StopsAtTheFirstAttemptThatIsDone) {
    int calls = 0;
    EXPECT_TRUE(
        platform::RetryFor(milliseconds(10000), milliseconds(1), [&] { return ++calls == 3; }));
    EXPECT_EQ(calls, 3);
}

TEST(RetryFor, TriesOnceEvenWithoutTimeAndSaysWhenNeverDone) {
    int calls = 0;
    EXPECT_FALSE(platform::RetryFor(milliseconds(0), milliseconds(1), [&] {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
    calls = 0;
    EXPECT_FALSE(platform::RetryFor(milliseconds(30), milliseconds(1), [&] {
        ++calls;
        return false;
    }));
    // Only a lower bound: how many 1 ms pauses fit into 30 ms depends on the system's timer and
    // load.
    EXPECT_GT(calls, 1);
}

struct PauseRow {
    int tries;
    milliseconds pause;
};

class BusyPauses : public ::testing::TestWithParam<PauseRow> {};

// A name busy for a moment is tried again soon, one that stays busy every 50 ms.
TEST_P(BusyPauses, GrowToFiftyMillisecondsAndStayThere) {
    EXPECT_EQ(platform::PauseAfter(platform::kBusyPauses, GetParam().tries), GetParam().pause);
}

// The rows for 7 and 100 tries lie past the last step and must still give 50 ms.
const PauseRow kPauses[] = {
    {1, milliseconds(1)},  {2, milliseconds(2)},  {3, milliseconds(5)},  {4, milliseconds(10)},
    {5, milliseconds(20)}, {6, milliseconds(50)}, {7, milliseconds(50)}, {100, milliseconds(50)},
};
INSTANTIATE_TEST_SUITE_P(Table, BusyPauses, ::testing::ValuesIn(kPauses));

// Eight attempts have seven pauses between them, by the table above 1+2+5+10+20+50+50 = 138 ms,
// far inside the limit of 10 s.
TEST(RetryFor, WithASchedulePausesAsItSaysAndStopsWhenDone) {
    int calls = 0;
    EXPECT_TRUE(platform::RetryFor(milliseconds(10000), platform::kBusyPauses,
                                   [&] { return ++calls == 8; }));
    EXPECT_EQ(calls, 8);
    calls = 0;
    EXPECT_FALSE(platform::RetryFor(milliseconds(0), platform::kBusyPauses, [&] {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace brennik
