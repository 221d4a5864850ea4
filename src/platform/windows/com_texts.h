#pragma once

#include <string>

namespace brennik::platform {

// Why a call on an object that has already been released cannot be made, in Japanese.
std::u16string ReleasedObjectReason();

}  // namespace brennik::platform
