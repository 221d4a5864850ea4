#pragma once

#include <string>

#include "status.h"

namespace brennik {

// The kind of failure an errno value stands for.
ErrorKind KindOfErrno(int errnoValue);

// The reason for a failed file operation in Japanese, from an errno value.
std::u16string DescribeErrno(int errnoValue);

}  // namespace brennik
