#pragma once

#include <string>
#include <string_view>

#include "automation.h"
#include "status.h"

namespace brennik {

// The failure of one step of a route: which target could not be opened, which step
// failed and why, in the one wording the launcher uses.
Status StepFailed(std::u16string_view path, std::u16string_view step, const Status& reason);

// The object a member returned; a failure of step when the call failed or returned
// something else.
Result<platform::ObjectRef> ObjectFrom(const Result<platform::Value>& returned,
                                       std::u16string_view path, std::u16string_view step);

}  // namespace brennik
