#pragma once

#include <windows.h>

#include <string>

#include "panel/question.h"

namespace brennik::win32 {

// Where the window's messages and questions go: a box for the user; in tests a record, with
// the answers given beforehand.
class MessageSink {
public:
    MessageSink() = default;
    MessageSink(const MessageSink&) = delete;
    MessageSink& operator=(const MessageSink&) = delete;
    virtual ~MessageSink() = default;

    // Tells the user what failed (a Japanese message naming the file or target and why),
    // in a box owned by window.
    virtual void Warn(HWND window, const std::u16string& message) = 0;
    // Asks question in a modal box owned by window; returns the index of the choice made, the
    // question's default when the box is closed without one.
    virtual int Ask(HWND window, const panel::Question& question) = 0;
};

}  // namespace brennik::win32
