/*
 * Picks out calls to the script shell's Run by origin and member name, to quote their path or to
 * tell whether they block.
 */
#include "platform/windows/shell_run.h"

#include <variant>

#include "platform/component_ids.h"
#include "platform/text/ascii_text.h"

namespace brennik::platform {
namespace {

// Programmatic identifiers and member names compare without regard to case.
bool SameName(std::u16string_view a, std::u16string_view b) {
    return SameNameIgnoringCase(a, b);
}

}  // namespace

std::u16string ShellRunCommand(std::u16string_view path) {
    return u"\"" + std::u16string(path) + u"\"";
}

bool WaitsForProgram(std::u16string_view origin, std::u16string_view member,
                     const std::vector<Value>& arguments) {
    if (!SameName(origin, u"WScript.Shell") || !SameName(member, u"Run") || arguments.size() < 3) {
        return false;
    }
    // A third argument that holds another type than bool gives null here, and so counts as not
    // waiting.
    const bool* wait = std::get_if<bool>(&arguments[2]);
    return wait != nullptr && *wait;
}

std::vector<Value> ArgumentsFor(std::u16string_view origin, std::u16string_view member,
                                std::vector<Value> arguments) {
    if (!SameName(origin, kShellProgId) || !SameName(member, u"Run") || arguments.empty()) {
        return arguments;
    }
    // Works on the copy taken by value: C:\My Files\a.txt gains a quotation mark at each end,
    // while a first argument that is no text stays.
    if (auto* path = std::get_if<std::u16string>(&arguments.front())) {
        *path = ShellRunCommand(*path);
    }
    return arguments;
}

}  // namespace brennik::platform
