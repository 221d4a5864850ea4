#pragma once

#include <string>
#include <string_view>

#include "launcher/object_hold.h"
#include "platform/automation.h"
#include "platform/open_steps.h"
#include "platform/status.h"

namespace brennik {

// The failure of one step of a route in one sentence: which target could not be opened,
// which step failed (in the system's words) and why; of the reason's kind.
Status StepFailed(std::u16string_view path, platform::OpenStep step, const Status& reason);

// The slot holds no path: there is nothing to open.
Status NothingRegistered();

// Puts the object that step created into hold; the failure of step when the creation
// failed.
Status HoldCreated(ObjectHold& hold, const Result<platform::ObjectRef>& created,
                   std::u16string_view path, platform::OpenStep step);

// Puts the object that step's member returned into hold; the failure of step when the
// call failed or returned something else.
Status HoldReturned(ObjectHold& hold, const Result<platform::Value>& returned,
                    std::u16string_view path, platform::OpenStep step);

}  // namespace brennik
