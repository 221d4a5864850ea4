#include "window/win32/question_box.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/windows/wide_text.h"

namespace brennik::win32 {
namespace {

// The resource of the manifest that asks for the common controls of version 6
// (src/window/win32/brennik.rc).
constexpr WORD kCommonControlsManifest = 2;
// The buttons' identifiers: the default choice's is IDCANCEL, so that Esc and the close button
// press it (Wine's task dialog takes Esc only for a button of that identifier); each other
// choice's is its index after kFirstChoiceId, clear of IDOK, IDCANCEL and the like.
constexpr int kFirstChoiceId = 1000;

int ButtonId(const panel::Question& question, int choice) {
    return choice == question.defaultChoice ? IDCANCEL : kFirstChoiceId + choice;
}

int ChoiceOf(const panel::Question& question, int buttonId) {
    const int choice = buttonId - kFirstChoiceId;
    const bool isChoice = choice >= 0 && choice < static_cast<int>(question.choices.size());
    return isChoice ? choice : question.defaultChoice;
}

using TaskDialogFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// The common controls of version 6 for as long as the object lives: activated from the
// program's manifest, loaded, and left again. Where the resource is missing, the common
// controls the process has (Wine's have task dialogs too).
class CommonControls6 {
public:
    CommonControls6() {
        wchar_t module[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, module, MAX_PATH);
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
        request.lpSource = module;
        request.hModule = GetModuleHandleW(nullptr);
        request.lpResourceName = MAKEINTRESOURCEW(kCommonControlsManifest);
        context_ = CreateActCtxW(&request);
        if (context_ != INVALID_HANDLE_VALUE && !ActivateActCtx(context_, &cookie_)) {
            cookie_ = 0;
        }
        library_ = LoadLibraryW(L"comctl32.dll");
    }
    CommonControls6(const CommonControls6&) = delete;
    CommonControls6& operator=(const CommonControls6&) = delete;
    ~CommonControls6() {
        if (library_ != nullptr) {
            FreeLibrary(library_);
        }
        if (cookie_ != 0) {
            DeactivateActCtx(0, cookie_);
        }
        if (context_ != INVALID_HANDLE_VALUE) {
            ReleaseActCtx(context_);
        }
    }

    // nullptr where these common controls have no task dialogs.
    TaskDialogFunction TaskDialog() const {
        if (library_ == nullptr) {
            return nullptr;
        }
        // The usual cast from the untyped address GetProcAddress gives.
        return reinterpret_cast<TaskDialogFunction>(
            reinterpret_cast<void*>(GetProcAddress(library_, "TaskDialogIndirect")));
    }

private:
    HANDLE context_ = INVALID_HANDLE_VALUE;
    ULONG_PTR cookie_ = 0;
    HMODULE library_ = nullptr;
};

}  // namespace

int AskInTaskDialog(HWND window, const panel::Question& question) {
    const std::wstring message = platform::ToWide(question.message);
    std::vector<std::wstring> labels;
    std::vector<TASKDIALOG_BUTTON> buttons;
    for (const std::u16string& choice : question.choices) {
        labels.push_back(platform::ToWide(choice));
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        buttons.push_back({ButtonId(question, static_cast<int>(i)), labels[i].c_str()});
    }
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = window;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = L"Brennik";
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = message.c_str();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.pButtons = buttons.data();
    config.nDefaultButton = IDCANCEL;

    const CommonControls6 controls;
    const TaskDialogFunction taskDialog = controls.TaskDialog();
    int pressed = 0;
    if (taskDialog == nullptr || FAILED(taskDialog(&config, &pressed, nullptr, nullptr))) {
        // No dialog could ask: the message at least, and the choice that loses nothing.
        MessageBoxW(window, message.c_str(), L"Brennik", MB_OK | MB_ICONWARNING);
        return question.defaultChoice;
    }
    return ChoiceOf(question, pressed);
}

}  // namespace brennik::win32
