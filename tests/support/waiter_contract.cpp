/*
 * Runs the waiters' contract against the rig the suite is instantiated with. Each test makes a
 * fresh waiter from the rig and makes descriptors readable by writing to pipes. Where watches are
 * tested, the rig also gives the event loop its turns, and the callbacks leave their numbers in a
 * vector in the order they were called.
 */
#include "support/waiter_contract.h"

#include <vector>

#include "support/pipe.h"

namespace brennik::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

TEST_P(WaiterContract, ReturnsOnceTheDescriptorIsReadable) {
    const auto waiter = GetParam().make();
    Pipe pipe;
    pipe.Write();
    EXPECT_TRUE(waiter->WaitReadable(pipe.readEnd(), std::nullopt));
    // Nothing has read the pipe, so it is still readable, now for a wait with a deadline.
    EXPECT_TRUE(waiter->WaitReadable(pipe.readEnd(), steady_clock::now() + milliseconds(1000)));
}

TEST_P(WaiterContract, GivesUpWhenTheDeadlineHasPassed) {
    const auto waiter = GetParam().make();
    Pipe pipe;
    const auto deadline = steady_clock::now() + milliseconds(30);
    EXPECT_FALSE(waiter->WaitReadable(pipe.readEnd(), deadline));
    EXPECT_GE(steady_clock::now(), deadline);
    // A deadline already past at the call gives false as well.
    EXPECT_FALSE(waiter->WaitReadable(pipe.readEnd(), steady_clock::now() - milliseconds(1)));
}

TEST_P(WaiterContract, CallsEachWatchOnceItsDescriptorIsReadable) {
    const auto waiter = GetParam().make();
    const auto runEvents = [&] { GetParam().runEvents(*waiter, milliseconds(50)); };
    Pipe first, second, third, waitedFor;
    std::vector<int> called;
    waiter->Watch(first.readEnd(), [&] { called.push_back(1); });
    waiter->Watch(second.readEnd(), [&] { called.push_back(2); });
    waiter->Watch(third.readEnd(), [&] { called.push_back(3); });
    runEvents();
    EXPECT_TRUE(called.empty());

    first.Write();
    runEvents();
    EXPECT_EQ(called, std::vector<int>{1});
    // The first pipe is still readable here, so only the watch's removal keeps the count at one.
    runEvents();
    EXPECT_EQ(called, std::vector<int>{1}) << "a watch is called once";

    // A wait for another descriptor looks at the watches too, as an event loop does.
    second.Write();
    third.Write();
    // Unwatched after the write but before the loop's next turn: a pending call must be dropped
    // too.
    waiter->Unwatch(third.readEnd());
    waitedFor.Write();
    EXPECT_TRUE(waiter->WaitReadable(waitedFor.readEnd(), std::nullopt));
    runEvents();
    EXPECT_EQ(called, (std::vector<int>{1, 2})) << "an unwatched descriptor calls nothing";
}

}  // namespace
}  // namespace brennik::test
