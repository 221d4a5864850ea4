/*
 * Alternates between emptying the thread's message queue and sleeping until a message or a folder
 * change comes, until WM_QUIT supplies the exit code.
 */
#include "window/win32/message_loop.h"

#include <windows.h>

#include "window/win32/form1.h"

namespace brennik::win32 {
namespace {

void Dispatch(Form1& form, MSG& message) {
    // The relay comes first because a message taken as a dialog key is not dispatched.
    form.RelayToToolTips(message);
    if (!form.TranslateDialogKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Sleeps until a message comes or the settings file's folder changes; tells the form of
// the change.
void AwaitMessageOrChange(Form1& form) {
    const HANDLE change = form.SettingsChange();
    if (change == nullptr) {
        WaitMessage();
        return;
    }
    // MWMO_INPUTAVAILABLE also wakes for input already seen but still queued. With one handle,
    // WAIT_OBJECT_0 is the folder; WAIT_OBJECT_0 + 1 means messages, which the caller's next round
    // takes.
    const DWORD woke =
        MsgWaitForMultipleObjectsEx(1, &change, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_OBJECT_0) {
        form.SettingsFolderChanged();
    } else if (woke == WAIT_FAILED) {
        WaitMessage();
    }
}

}  // namespace

int RunMessageLoop(Form1& form) {
    MSG message{};
    for (;;) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                return static_cast<int>(message.wParam);
            }
            Dispatch(form, message);
        }
        AwaitMessageOrChange(form);
    }
}

}  // namespace brennik::win32
