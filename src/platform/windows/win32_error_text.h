#pragma once

#include <string>

namespace brennik::win32 {

// The reason for a failed file operation in Japanese, from a GetLastError() code.
std::u16string DescribeWin32Error(unsigned long code);

}  // namespace brennik::win32
