#pragma once

#include <optional>

#include "platform/automation.h"

namespace brennik {

// Holds at most one automation reference and releases it when told to or, at the
// latest, when the hold goes out of scope.
class ObjectHold {
public:
    explicit ObjectHold(platform::AutomationClient& client) : client_(client) {}
    ObjectHold(const ObjectHold&) = delete;
    ObjectHold& operator=(const ObjectHold&) = delete;
    ~ObjectHold();

    // Takes over object; a reference held before is released first.
    void Hold(platform::ObjectRef object);
    // Takes over value when it is an object; anything else is not a reference.
    void HoldIfObject(const platform::Value& value);
    // Releases the reference now, if one is held.
    void Release();

    bool held() const { return object_.has_value(); }
    // The held reference; only while held().
    platform::ObjectRef get() const { return *object_; }

private:
    platform::AutomationClient& client_;
    std::optional<platform::ObjectRef> object_;
};

}  // namespace brennik
