#include <windows.h>

#include "notice_pump.h"

namespace brennik::test {

bool WaitForNotice(const std::vector<platform::NoticeHandle>& handles,
                   std::chrono::milliseconds wait) {
    const auto milliseconds = static_cast<DWORD>(wait.count());
    if (handles.empty()) {
        Sleep(milliseconds);
        return false;
    }
    std::vector<HANDLE> waited;
    for (const platform::NoticeHandle handle : handles) {
        waited.push_back(reinterpret_cast<HANDLE>(handle));
    }
    const auto count = static_cast<DWORD>(waited.size());
    return WaitForMultipleObjects(count, waited.data(), FALSE, milliseconds) - WAIT_OBJECT_0 <
           count;
}

}  // namespace brennik::test
