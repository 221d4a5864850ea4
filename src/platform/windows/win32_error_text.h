#pragma once

#include <string>

#include "platform/status.h"

namespace brennik::platform {

// The kind of failure a GetLastError() code stands for.
ErrorKind KindOfWin32Error(unsigned long code);

// The reason for a failed operation in Japanese, from a GetLastError() code: our own text for
// the codes commonly met, else the system's Japanese text, else the code's number.
std::u16string DescribeWin32Error(unsigned long code);

// The system's own Japanese text for a message code (a Win32 error or an HRESULT),
// without the line end; empty where the installed Windows has none, or only one with inserts
// ("%1") the message would show unfilled.
std::u16string SystemMessageText(unsigned long code);

}  // namespace brennik::platform
