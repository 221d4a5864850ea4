/*
 * Waits for one descriptor with poll() while serving a set of watched ones. WaitReadable polls
 * both together and runs the callbacks of the watches that are ready, and RunReady does the same
 * for the watches alone without blocking. Both build their poll list from watches_ and hand the
 * results to CallReady.
 */
#include "platform/poll_waiter.h"

#include <poll.h>

#include <cerrno>
#include <vector>

namespace brennik::platform {
namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, rounded up, for poll(); -1 without a deadline.
int TimeoutMs(const Waiter::Deadline& deadline) {
    if (!deadline) {
        return -1;
    }
    const auto left = *deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
        return 0;
    }
    // Rounding down would turn the last 0.4 ms into a timeout of 0 and make the wait loop spin
    // until the deadline.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

bool Readable(const pollfd& entry) {
    return (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

}  // namespace

bool PollWaiter::WaitReadable(int fd, Deadline deadline) {
    for (;;) {
        std::vector<pollfd> polled = Watched();
        // The awaited descriptor goes last, so that back() finds it and pop_back() leaves only the
        // watches for CallReady.
        polled.push_back({fd, POLLIN, 0});
        const int ready =
            poll(polled.data(), static_cast<nfds_t>(polled.size()), TimeoutMs(deadline));
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        const bool readable = ready > 0 && Readable(polled.back());
        polled.pop_back();
        CallReady(polled);
        if (readable) {
            return true;
        }
        // An interrupted poll or one that only served watches goes round again, with the timeout
        // worked out afresh from the same deadline.
        if (ready == 0 && TimeoutMs(deadline) == 0) {
            return false;
        }
    }
}

void PollWaiter::Watch(int fd, std::function<void()> whenReadable) {
    watches_[fd] = std::move(whenReadable);
}

void PollWaiter::Unwatch(int fd) {
    watches_.erase(fd);
}

void PollWaiter::RunReady() {
    std::vector<pollfd> polled = Watched();
    if (!polled.empty() && poll(polled.data(), static_cast<nfds_t>(polled.size()), 0) > 0) {
        CallReady(polled);
    }
}

std::vector<pollfd> PollWaiter::Watched() const {
    std::vector<pollfd> polled;
    for (const auto& entry : watches_) {
        polled.push_back({entry.first, POLLIN, 0});
    }
    return polled;
}

// A watch is taken off before it is called, so it may watch again or unwatch others.
void PollWaiter::CallReady(const std::vector<pollfd>& polled) {
    for (const pollfd& entry : polled) {
        // Looked up anew for each entry, since an earlier callback may have unwatched this
        // descriptor.
        const auto found = watches_.find(entry.fd);
        if (Readable(entry) && found != watches_.end()) {
            const std::function<void()> call = std::move(found->second);
            watches_.erase(found);
            call();
        }
    }
}

}  // namespace brennik::platform
