#include <poll.h>

#include "notice_pump.h"

namespace brennik::test {

bool WaitForNotice(const std::vector<platform::NoticeHandle>& handles,
                   std::chrono::milliseconds wait) {
    std::vector<pollfd> polled;
    for (const platform::NoticeHandle handle : handles) {
        polled.push_back({static_cast<int>(handle), POLLIN, 0});
    }
    return ::poll(polled.data(), polled.size(), static_cast<int>(wait.count())) > 0;
}

}  // namespace brennik::test
