// The waiter without a window: waits in poll() for a descriptor or a deadline, and calls
// the watches of descriptors that have become readable.
#include "platform/poll_waiter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace brennik::platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

class Pipe {
public:
    Pipe() { EXPECT_EQ(pipe(ends_), 0); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        close(ends_[0]);
        close(ends_[1]);
    }
    int readEnd() const { return ends_[0]; }
    void Write() const { EXPECT_EQ(write(ends_[1], "x", 1), 1); }

private:
    int ends_[2] = {-1, -1};
};

TEST(PollWaiter, ReturnsOnceTheDescriptorIsReadable) {
    PollWaiter waiter;
    Pipe pipe;
    pipe.Write();
    EXPECT_TRUE(waiter.WaitReadable(pipe.readEnd(), std::nullopt));
    EXPECT_TRUE(waiter.WaitReadable(pipe.readEnd(), steady_clock::now() + milliseconds(1000)));
}

TEST(PollWaiter, GivesUpWhenTheDeadlineHasPassed) {
    PollWaiter waiter;
    Pipe pipe;
    const auto deadline = steady_clock::now() + milliseconds(30);
    EXPECT_FALSE(waiter.WaitReadable(pipe.readEnd(), deadline));
    EXPECT_GE(steady_clock::now(), deadline);
    EXPECT_FALSE(waiter.WaitReadable(pipe.readEnd(), steady_clock::now() - milliseconds(1)));
}

TEST(PollWaiter, CallsEachWatchOnceItsDescriptorIsReadable) {
    PollWaiter waiter;
    Pipe first, second, third, waitedFor;
    std::vector<int> called;
    waiter.Watch(first.readEnd(), [&] { called.push_back(1); });
    waiter.Watch(second.readEnd(), [&] { called.push_back(2); });
    waiter.Watch(third.readEnd(), [&] { called.push_back(3); });
    waiter.RunReady();
    EXPECT_TRUE(called.empty());

    first.Write();
    waiter.RunReady();
    EXPECT_EQ(called, std::vector<int>{1});
    waiter.RunReady();
    EXPECT_EQ(called, std::vector<int>{1}) << "a watch is called once";

    // A wait for another descriptor looks at the watches too, as an event loop does.
    second.Write();
    third.Write();
    waiter.Unwatch(third.readEnd());
    waitedFor.Write();
    EXPECT_TRUE(waiter.WaitReadable(waitedFor.readEnd(), std::nullopt));
    EXPECT_EQ(called, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace brennik::platform
