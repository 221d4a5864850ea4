#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace brennik::standin {

// A text value of the control key; empty when it is not set.
std::wstring ReadControlText(const wchar_t* name);
// A number of the control key; fallback when it is not set.
DWORD ReadControlNumber(const wchar_t* name, DWORD fallback);

// Appends one line to the log file the control key names (nothing when none is named).
void AppendLogLine(std::wstring_view line);

// True when what the control key's "Fail" names is exactly subject.
bool ShouldFail(std::wstring_view subject);

// True when this process runs under Wine.
bool RunningUnderWine();

}  // namespace brennik::standin
