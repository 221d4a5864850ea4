/*
 * Fits the panel's command-line reader to Qt and to Linux. ArgumentsOf and
 * DisplayEnvironmentOfProcess turn what the process was given into UTF-16 text, ReadQtCommandLine
 * makes an answer of the two, and TellUser prints that answer. Text goes in and out through the
 * native path conversions.
 */
#include "window/qt/command_line.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/native_path.h"

namespace brennik {
namespace {

// Qt's own options; hidden from --help.
constexpr std::array<std::u16string_view, 11> kQtValueOptions = {
    u"platform",    u"platformpluginpath", u"platformtheme", u"plugin",  u"qwindowgeometry",
    u"qwindowicon", u"qwindowtitle",       u"session",       u"display", u"style",
    u"stylesheet",
};
// Qt reads no value after these; listed with the options above, they would claim the argument that
// follows.
constexpr std::array<std::u16string_view, 2> kQtSwitches = {u"reverse", u"widgetcount"};

constexpr std::u16string_view kQtSettingsRule =
    u"設定ファイルは、--settings がなければプログラムと同じフォルダーの「設定.txt」です。\n"
    u"そこになく、そのフォルダーに書き込めないときやシステムのフォルダー（/usr など）のときは、\n"
    u"ユーザーの設定フォルダー（$XDG_CONFIG_HOME/brennik、既定は ~/.config/brennik）の\n"
    u"「設定.txt」です。\n";

// An unset variable gives the same empty text as one set to nothing, so the display check treats
// both alike.
std::u16string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::u16string() : platform::TextFromNativePath(value);
}

// Bytes as the system names a file: the text's own, not a re-encoding of them.
void Print(std::FILE* stream, const std::u16string& text) {
    const std::string bytes = platform::NativePath(text).string();
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    // Flushed at once, so that output comes before errors when both streams lead to the same
    // place.
    std::fflush(stream);
}

}  // namespace

// The extern declaration in the header lets other sources link to this; a const at namespace scope
// is otherwise local to its file.
const panel::CommandLineDialect kQtCommandLine{u"brennik", kQtSettingsRule, kQtValueOptions,
                                               kQtSwitches};

panel::CommandLineAnswer ReadQtCommandLine(const std::vector<std::u16string>& arguments,
                                           const DisplayEnvironment& environment) {
    panel::CommandLineAnswer answer = panel::ReadCommandLine(arguments, kQtCommandLine);
    // An answer that already ends the run opens no window and needs no display.
    if (!answer.exitStatus) {
        // The test is whether there is a value at all: a contained false also means that the
        // display is missing, and only chooses the wording.
        if (const std::optional<bool> onlyX11 = MissingDisplay(answer, environment)) {
            panel::CommandLineAnswer ended;
            ended.end = panel::CommandLineEnd::NoDisplay;
            ended.exitStatus = 1;
            ended.errors = NoDisplayText(kQtCommandLine.program, *onlyX11);
            return ended;
        }
    }
    return answer;
}

std::vector<std::u16string> ArgumentsOf(int argc, char* argv[]) {
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(platform::TextFromNativePath(argv[i]));
    }
    return arguments;
}

DisplayEnvironment DisplayEnvironmentOfProcess() {
    return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM")};
}

void TellUser(const panel::CommandLineAnswer& answer, std::FILE* out, std::FILE* errors) {
    Print(out, answer.output);
    Print(errors, answer.errors);
}

}  // namespace brennik
