#pragma once

#include <windows.h>

#include <string>

namespace brennik::win32 {

// Where the window's messages go: a message box for the user, a record in tests.
class MessageSink {
public:
    MessageSink() = default;
    MessageSink(const MessageSink&) = delete;
    MessageSink& operator=(const MessageSink&) = delete;
    virtual ~MessageSink() = default;

    // Tells the user what failed (a Japanese message naming the file or target and why),
    // in a box owned by window.
    virtual void Warn(HWND window, const std::u16string& message) = 0;
};

}  // namespace brennik::win32
