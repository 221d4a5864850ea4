#pragma once

#include <string>

namespace brennik {

// Where the window's messages go: a warning box for the user, a record in tests.
class MessageSink {
public:
    MessageSink() = default;
    MessageSink(const MessageSink&) = delete;
    MessageSink& operator=(const MessageSink&) = delete;
    virtual ~MessageSink() = default;

    // Tells the user what failed (a Japanese message naming the file or target and why).
    virtual void Warn(const std::u16string& message) = 0;
};

}  // namespace brennik
