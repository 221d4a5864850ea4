#pragma once

#include <string_view>

namespace brennik::platform {

// The steps of opening a target that can fail, one per call of a route.
enum class OpenStep {
    ExcelCreate,
    ExcelWorkbooks,
    ExcelOpen,
    ExcelVisible,
    WordCreate,
    WordDocuments,
    WordOpen,
    WordVisible,
    BrowserCreate,
    BrowserNavigate,
    BrowserVisible,
    ProgramStart,
    NotepadStart,
    ShellCreate,
    ShellRun,
    AssociationOpen,
};

// What the message about a failed step calls it, in the words of the system the program runs
// on: the components by name on Windows; on Linux what the desktop's stand-ins do in their
// place (one definition in each backend file).
std::u16string_view OpenStepName(OpenStep step);

}  // namespace brennik::platform
