#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace brennik {

// What an operation of the store, the launcher or the platform layer ended with:
// success, or a message in Japanese that the window can show as it stands
// (what failed, which file or target, why).
class Status {
public:
    static Status Ok() { return Status(); }
    static Status Failure(std::u16string message) { return Status(std::move(message)); }

    bool ok() const { return !message_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Empty for a success.
    const std::u16string& message() const;

private:
    Status() = default;
    explicit Status(std::u16string message) : message_(std::move(message)) {}

    std::optional<std::u16string> message_;
};

// A value, or the failure that kept it from being made.
template <class T>
class Result {
public:
    Result(T value)
        : value_(std::move(value)), status_(Status::Ok()) {}  // NOLINT: implicit on purpose
    Result(Status failure) : status_(std::move(failure)) {}   // NOLINT: implicit on purpose

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    const Status& status() const { return status_; }

private:
    std::optional<T> value_;
    Status status_;
};

// One wording with placeholders: "%1" to "%9" stand for the arguments in order, so a
// message is never glued together from pieces. A placeholder without an argument
// stands for nothing.
std::u16string FormatText(std::u16string_view pattern,
                          std::initializer_list<std::u16string_view> arguments);

}  // namespace brennik
