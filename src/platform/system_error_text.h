#pragma once

#include <string>

#include "platform/status.h"

namespace brennik::platform {

// The kind of failure an errno value stands for.
ErrorKind KindOfErrno(int errnoValue);

// The reason for a failed file operation in Japanese, from an errno value.
std::u16string DescribeErrno(int errnoValue);

}  // namespace brennik::platform
