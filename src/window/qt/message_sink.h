#pragma once

#include <string>

class QWidget;

namespace brennik {

// Where the window's messages go: a warning box for the user, a record in tests.
class MessageSink {
public:
    MessageSink() = default;
    MessageSink(const MessageSink&) = delete;
    MessageSink& operator=(const MessageSink&) = delete;
    virtual ~MessageSink() = default;

    // Tells the user what failed (a Japanese message naming the file or target and why);
    // window is the panel's window, which the message belongs to.
    virtual void Warn(QWidget& window, const std::u16string& message) = 0;
};

}  // namespace brennik
