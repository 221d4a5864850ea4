/*
 * Counts the calls of a callback to show that RetryFor stops at the first true and returns false
 * once its time has passed without one.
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
    // How many calls fit into 30 ms depends on the machine, so only more than one is required.
    EXPECT_FALSE(platform::RetryFor(milliseconds(30), milliseconds(1), [&] {
        ++calls;
        return false;
    }));
    EXPECT_GT(calls, 1);
}

}  // namespace
}  // namespace brennik
