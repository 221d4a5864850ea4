#include "platform/windows/associated_open.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/automation.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/win32_error_text.h"

namespace brennik::platform {

Status OpenWithAssociatedProgram(const std::u16string& path) {
    const std::wstring file = ToWide(path);
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof(execute);
    // No box of the shell's own: a failure is the panel's to tell. The call returns once
    // the program has been started, not when it ends.
    execute.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    execute.lpVerb = L"open";
    execute.lpFile = file.c_str();
    execute.nShow = kShowNormal;
    if (!ShellExecuteExW(&execute)) {
        DWORD code = GetLastError();
        // A file that is no program, with nothing registered to open its type: Wine tries to
        // run it and says it is no valid program.
        if (code == ERROR_BAD_EXE_FORMAT) {
            code = ERROR_NO_ASSOCIATION;
        }
        return Status::Failure(KindOfWin32Error(code), DescribeWin32Error(code));
    }
    return Status::Ok();
}

}  // namespace brennik::platform
