#pragma once

#include <string>

#include "platform/status.h"

namespace brennik::platform {

// The kind of failure a GetLastError() code stands for.
ErrorKind KindOfWin32Error(unsigned long code);

// The reason for a failed file operation in Japanese, from a GetLastError() code.
std::u16string DescribeWin32Error(unsigned long code);

// The system's own Japanese text for a message code (a Win32 error or an HRESULT),
// without the line end; empty where the installed Windows has none.
std::u16string SystemMessageText(unsigned long code);

}  // namespace brennik::platform
