#pragma once

#include <string>

namespace brennik {

// The reason for a failed file operation in Japanese, from an errno value.
std::u16string DescribeErrno(int errnoValue);

}  // namespace brennik
