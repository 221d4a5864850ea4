#include "window/win32/message_loop.h"

#include <windows.h>

#include "window/win32/form1.h"

namespace brennik::win32 {

int RunMessageLoop(Form1& form) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        form.RelayToToolTips(message);
        if (!form.TranslateDialogKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

}  // namespace brennik::win32
