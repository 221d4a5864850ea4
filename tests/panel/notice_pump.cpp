#include "notice_pump.h"

#include <algorithm>

namespace brennik::test {

void NoticePump::StartWatchTimer(std::chrono::milliseconds after) {
    due_ = Clock::now() + after;
}

void NoticePump::StopWatchTimer() {
    due_.reset();
}

bool NoticePump::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const Clock::time_point end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() >= end) {
            return false;
        }
        RunOnce(end);
    }
    return true;
}

void NoticePump::RunFor(std::chrono::milliseconds span) {
    RunUntil([] { return false; }, span);
}

// One turn of the loop: a wait for a notice or the timer, whichever comes first.
void NoticePump::RunOnce(Clock::time_point until) {
    const Clock::time_point wake = due_ ? std::min(*due_, until) : until;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(
        std::max(wake - Clock::now(), Clock::duration::zero()));
    if (WaitForNotice(behaviour_.SettingsNoticeHandles(),
                      std::min(wait, std::chrono::milliseconds(20)))) {
        behaviour_.SettingsNoticed();
    }
    if (due_ && Clock::now() >= *due_) {
        due_.reset();
        behaviour_.SettingsWatchTimeCame();
    }
}

}  // namespace brennik::test
