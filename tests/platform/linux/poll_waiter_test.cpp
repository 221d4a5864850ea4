// The waiter without a window passes the waiters' contract: it waits in poll() for a
// descriptor or a deadline, and RunReady calls the watches of descriptors that have become
// readable, as a window's event loop would.
#include "platform/poll_waiter.h"

#include <memory>

#include "support/waiter_contract.h"

namespace brennik::test {
namespace {

// RunReady gives the watches their turn; what is readable is so at once, so one is enough.
const WaiterRig kPollWaiter{
    "PollWaiter",
    [] { return std::make_unique<platform::PollWaiter>(); },
    [](platform::Waiter& waiter, std::chrono::milliseconds) {
        static_cast<platform::PollWaiter&>(waiter).RunReady();
    },
};

INSTANTIATE_TEST_SUITE_P(Poll, WaiterContract, ::testing::Values(kPollWaiter),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::test
