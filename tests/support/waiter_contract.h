#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/waiter.h"

namespace brennik::test {

// A waiter under the waiters' contract (POSIX): how one is made, and how its event loop gets
// its turns for a while (a window's event loop, or PollWaiter::RunReady).
struct WaiterRig {
    const char* name;
    std::function<std::unique_ptr<platform::Waiter>()> make;
    std::function<void(platform::Waiter&, std::chrono::milliseconds)> runEvents;
};

inline void PrintTo(const WaiterRig& rig, std::ostream* out) {
    *out << rig.name;
}

// What every waiter does with descriptors, whatever its event loop: a wait returns once the
// descriptor is readable or the deadline has passed, and each watch is called once, between
// events, after its descriptor has become readable. Instantiate it with the waiter's rig.
class WaiterContract : public ::testing::TestWithParam<WaiterRig> {};

}  // namespace brennik::test
