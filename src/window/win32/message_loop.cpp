/*
 * Empties the thread's queue, then sleeps until new input or a signalled settings notice, and
 * repeats until WM_QUIT brings the exit code.
 */
#include "window/win32/message_loop.h"

#include <windows.h>

#include <vector>

#include "window/win32/form1.h"

namespace brennik::win32 {
namespace {

void Dispatch(Form1& form, MSG& message) {
    form.RelayToToolTips(message);
    if (!form.TranslateDialogKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Sleeps until a message comes or a change notice of the settings file is signalled; tells
// the form of the notice.
void AwaitMessageOrChange(Form1& form) {
    // Asked for anew before each sleep, so a changed set of handles is picked up.
    const std::vector<HANDLE> notices = form.SettingsNoticeHandles();
    if (notices.empty()) {
        WaitMessage();
        return;
    }
    const auto count = static_cast<DWORD>(notices.size());
    const DWORD woke = MsgWaitForMultipleObjectsEx(count, notices.data(), INFINITE, QS_ALLINPUT,
                                                   MWMO_INPUTAVAILABLE);
    // With two notices, 0 and 1 are signalled handles; 2 means a message, left for the caller's
    // next PeekMessageW.
    if (woke - WAIT_OBJECT_0 < count) {
        form.SettingsNoticed();
    } else if (woke == WAIT_FAILED) {
        // Sleeping for messages alone keeps a failing wait from spinning the loop.
        WaitMessage();
    }
}

}  // namespace

int RunMessageLoop(Form1& form) {
    MSG message{};
    for (;;) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // PeekMessageW, unlike GetMessageW, returns nonzero for WM_QUIT too.
            if (message.message == WM_QUIT) {
                return static_cast<int>(message.wParam);
            }
            Dispatch(form, message);
        }
        AwaitMessageOrChange(form);
    }
}

}  // namespace brennik::win32
