#pragma once

#include <poll.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/waiter.h"

namespace brennik::platform {

// The waiter without a window (POSIX): a wait blocks the calling thread in poll(). Watched
// descriptors are looked at during every wait and by RunReady, which stand in for the
// event loop a window would run.
class PollWaiter final : public Waiter {
public:
    PollWaiter() = default;

    bool WaitReadable(int fd, Deadline deadline) override;
    void Watch(int fd, std::function<void()> whenReadable) override;
    void Unwatch(int fd) override;
    void RunBlocking(const std::function<void()>& call) override { call(); }

    // Calls the watches whose descriptors are readable now, without waiting.
    void RunReady();

private:
    std::vector<pollfd> Watched() const;
    void CallReady(const std::vector<pollfd>& polled);

    std::map<int, std::function<void()>> watches_;
};

}  // namespace brennik::platform
