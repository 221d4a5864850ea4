#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace brennik::platform {

// What kind of failure a Status holds, for the code that decides what to do next; the
// user reads the message.
enum class ErrorKind {
    None,           // success
    NotFound,       // the file, or a folder on its way, does not exist
    DanglingLink,   // a symbolic link whose target does not exist
    NotAFile,       // something other than a regular file: a folder, FIFO, device, socket
    Denied,         // the system refused access
    OwnerNotKept,   // a replacement would take the file from its owner
    TooLarge,       // content beyond the limits of what is read as settings
    CannotStore,    // a text the settings file cannot hold
    NotSettings,    // a file that does not read as settings (binary content, no records)
    ReadOnly,       // the file is marked read-only (mode or attribute), whoever runs the panel
    Changed,        // the file is no longer the one that was read: nothing was replaced
    AlreadyExists,  // a file appeared where one was to be created: nothing was replaced
    InUse,          // another panel holds the lock, or another program has the file open
    Conflict,       // the file and this panel changed the same slots: nothing was written
    Other,          // any other failure
    NoTarget,       // a slot that holds no path: there is nothing to open
    NotInstalled,   // the component that would open a target is not there (class not registered)
};

// What an operation of the store, the launcher or the platform layer ended with:
// success, or a kind of failure with a message in Japanese that the window can show
// as it stands (what failed, which file or target, why).
class Status {
public:
    static Status Ok() { return Status(); }
    static Status Failure(std::u16string message) {
        return Status(ErrorKind::Other, std::move(message));
    }
    static Status Failure(ErrorKind kind, std::u16string message) {
        return Status(kind, std::move(message));
    }

    bool ok() const { return kind_ == ErrorKind::None; }
    explicit operator bool() const { return ok(); }
    ErrorKind kind() const { return kind_; }
    // Empty for a success.
    const std::u16string& message() const { return message_; }

private:
    Status() = default;
    Status(ErrorKind kind, std::u16string message);

    ErrorKind kind_ = ErrorKind::None;
    std::u16string message_;
};

// Stops the program: the value of a failed Result was asked for, a fault of the caller.
[[noreturn]] void FailedResultRead();

// A value, or the failure that kept it from being made.
template <class T>
class Result {
public:
    Result(T value)
        : value_(std::move(value)), status_(Status::Ok()) {}  // NOLINT: implicit on purpose
    Result(Status failure) : status_(std::move(failure)) {}   // NOLINT: implicit on purpose

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only for a success: asking a failure for its value stops the program.
    const T& value() const& { return *Checked(value_); }
    T&& value() && { return std::move(*Checked(value_)); }
    const Status& status() const { return status_; }

private:
    template <class Optional>
    static Optional& Checked(Optional& value) {
        if (!value.has_value()) {
            FailedResultRead();
        }
        return value;
    }

    std::optional<T> value_;
    Status status_;
};

// One wording with placeholders: "%1" to "%9" stand for the arguments in order, so a
// message is never glued together from pieces. A placeholder without an argument
// stands for nothing.
std::u16string FormatText(std::u16string_view pattern,
                          std::initializer_list<std::u16string_view> arguments);

}  // namespace brennik::platform

namespace brennik {

// The layers above report with the same vocabulary.
using platform::ErrorKind;
using platform::FormatText;
using platform::Result;
using platform::Status;

}  // namespace brennik
