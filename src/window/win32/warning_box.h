#pragma once

#include "window/win32/message_sink.h"

namespace brennik::win32 {

// The window's messages in a modal warning box captioned "Brennik", its questions in a task
// dialog (window/win32/question_box.h).
class WarningBox final : public MessageSink {
public:
    void Warn(HWND window, const std::u16string& message) override;
    int Ask(HWND window, const panel::Question& question) override;
};

}  // namespace brennik::win32
