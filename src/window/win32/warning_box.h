#pragma once

#include "window/win32/message_sink.h"

namespace brennik::win32 {

// The window's messages in a modal warning box captioned "Brennik".
class WarningBox final : public MessageSink {
public:
    void Warn(HWND window, const std::u16string& message) override;
};

}  // namespace brennik::win32
