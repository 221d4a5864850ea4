/*
 * Turns a program's arguments into one answer: start the window, print a text and end, or refuse
 * with a message. Read walks the arguments from left to right into a Reading, which ends up with
 * what was asked for or with the first fault. ReadCommandLine then decides in a fixed order:
 * fault, version, help, display check, ordinary start. What differs between the two programs sits
 * in their dialects, so the parsing has no branch per toolkit. Nothing is printed here; texts and
 * exit status go back in the answer.
 */
#include "panel/command_line.h"

#include <algorithm>
#include <array>
#include <utility>

#include "panel/command_line_texts.h"
#include "panel/version.h"
#include "store/settings_location.h"

namespace brennik::panel {
namespace {

// Qt's own options; hidden from --help.
constexpr std::array<std::u16string_view, 11> kQtValueOptions = {
    u"platform",    u"platformpluginpath", u"platformtheme", u"plugin",  u"qwindowgeometry",
    u"qwindowicon", u"qwindowtitle",       u"session",       u"display", u"style",
    u"stylesheet",
};
// Names stand without dashes, as AsOption leaves them, so "-reverse" and "--reverse" both match.
constexpr std::array<std::u16string_view, 2> kQtSwitches = {u"reverse", u"widgetcount"};

constexpr std::u16string_view kQtSettingsRule =
    u"設定ファイルは、--settings がなければプログラムと同じフォルダーの「設定.txt」です。\n"
    u"そこになく、そのフォルダーに書き込めないときやシステムのフォルダー（/usr など）のときは、\n"
    u"ユーザーの設定フォルダー（$XDG_CONFIG_HOME/brennik、既定は ~/.config/brennik）の\n"
    u"「設定.txt」です。\n";

constexpr std::u16string_view kWin32SettingsRule =
    u"設定ファイルは、--settings がなければプログラムと同じフォルダーの「設定.txt」です。\n"
    u"そこになく、そのフォルダーに書き込めないときやシステムのフォルダー（Program Files など）\n"
    u"のとき、またインストーラーでインストールしたときは、ユーザーの設定フォルダー\n"
    u"（%APPDATA%\\Brennik）の「設定.txt」です。\n";

// How an option is used.
enum class Takes { Value, Nothing, Unknown };

// An argument read as an option: as written (without its value), its name without the
// dashes, and its value after "=", if any.
struct WrittenOption {
    std::u16string written;
    std::u16string name;
    std::optional<std::u16string> value;
};

// What the arguments said, or the first thing wrong with them.
struct Reading {
    CommandLineEnd fault = CommandLineEnd::None;
    std::u16string reason;
    std::optional<std::u16string> settings;
    bool help = false;
    bool version = false;
    std::vector<std::pair<std::u16string, std::u16string>> toolkitValues;

    // Searches from the back, so the last of repeated options wins: "-platform xcb -platform
    // offscreen" gives offscreen. The pointer leads into toolkitValues and holds only while that
    // vector is unchanged.
    const std::u16string* ToolkitValue(std::u16string_view name) const {
        const auto found = std::find_if(toolkitValues.rbegin(), toolkitValues.rend(),
                                        [name](const auto& pair) { return pair.first == name; });
        return found == toolkitValues.rend() ? nullptr : &found->second;
    }
};

// "-name", "--name" or either with "=value"; nothing for "-" and what has no dash.
std::optional<WrittenOption> AsOption(const std::u16string& argument) {
    if (argument.size() < 2 || argument[0] != u'-') {
        return std::nullopt;
    }
    const std::size_t dashes = argument[1] == u'-' ? 2 : 1;
    // Only the first "=" splits: "--settings=a=b.txt" gives the name "settings" and the value
    // "a=b.txt".
    const std::size_t equals = argument.find(u'=');
    WrittenOption option;
    option.written = argument.substr(0, equals);
    option.name = option.written.substr(std::min(dashes, option.written.size()));
    if (equals != std::u16string::npos) {
        // With nothing after the "=" the value is present but empty, so Read does not go on to
        // take the next argument for it.
        option.value = argument.substr(equals + 1);
    }
    return option;
}

bool Contains(std::span<const std::u16string_view> names, std::u16string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

Takes WhatItTakes(std::u16string_view name, const CommandLineDialect& dialect) {
    if (name == u"settings" || Contains(dialect.toolkitValueOptions, name)) {
        return Takes::Value;
    }
    if (name == u"h" || name == u"help" || name == u"v" || name == u"version" ||
        Contains(dialect.toolkitSwitches, name)) {
        return Takes::Nothing;
    }
    return Takes::Unknown;
}

// Setting the fault also ends the loop in Read, which is why the first fault is the one reported.
void Refuse(Reading& reading, CommandLineEnd fault, std::u16string reason) {
    reading.fault = fault;
    reading.reason = std::move(reason);
}

// Notes one option whose value, if it takes one, is already in place.
void Note(Reading& reading, const WrittenOption& option) {
    if (option.name == u"settings") {
        // The value can be dereferenced because Read fills it for every Takes::Value option before
        // calling Note. Both "--settings=" and an empty next argument end here.
        if (option.value->empty()) {
            Refuse(reading, CommandLineEnd::MissingValue, MissingFileNameReason(option.written));
        }
        reading.settings = option.value;
    } else if (option.name == u"h" || option.name == u"help") {
        reading.help = true;
    } else if (option.name == u"v" || option.name == u"version") {
        reading.version = true;
    } else if (option.value) {
        // Toolkit switches have no value and so leave no trace in the reading; they are merely
        // accepted.
        reading.toolkitValues.emplace_back(option.name, *option.value);
    }
}

Reading Read(const std::vector<std::u16string>& arguments, const CommandLineDialect& dialect) {
    Reading reading;
    for (std::size_t i = 0; i < arguments.size() && reading.fault == CommandLineEnd::None; ++i) {
        std::optional<WrittenOption> option = AsOption(arguments[i]);
        // Tested before the option is classified: AsOption reads "--" as an option with an empty
        // name, which would be refused as unknown.
        if (arguments[i] == u"--") {  // what follows is no option, and none is taken
            if (i + 1 < arguments.size()) {
                Refuse(reading, CommandLineEnd::ExtraArgument,
                       ExtraArgumentReason(arguments[i + 1]));
            }
            break;
        }
        // A lone "-" and an empty argument land here too.
        if (!option) {
            Refuse(reading, CommandLineEnd::ExtraArgument, ExtraArgumentReason(arguments[i]));
            continue;
        }
        const Takes takes = WhatItTakes(option->name, dialect);
        if (takes == Takes::Unknown) {
            Refuse(reading, CommandLineEnd::UnknownOption, UnknownOptionReason(option->written));
            continue;
        }
        if (takes == Takes::Nothing && option->value) {
            Refuse(reading, CommandLineEnd::UnexpectedValue,
                   UnexpectedValueReason(option->written));
            continue;
        }
        if (takes == Takes::Value && !option->value) {
            if (i + 1 == arguments.size()) {
                Refuse(reading, CommandLineEnd::MissingValue,
                       option->name == u"settings" ? MissingFileNameReason(option->written)
                                                   : MissingValueReason(option->written));
                continue;
            }
            // The next argument is taken whatever it looks like, and the index moves past it: in
            // "--settings --help" the file name is "--help" and no help is asked for.
            option->value = arguments[++i];
        }
        Note(reading, *option);
    }
    return reading;
}

// Whether every platform asked for ("xcb", or a list such as "xcb;offscreen") is X11's.
bool OnlyX11(std::u16string_view platforms) {
    bool any = false;
    while (!platforms.empty()) {
        // The last entry has no semicolon after it; find then returns npos, and min cuts that to
        // the length of what is left.
        const std::size_t end = std::min(platforms.find(u';'), platforms.size());
        const std::u16string_view entry = platforms.substr(0, end);
        if (!entry.empty()) {
            // What follows a colon in an entry is ignored, so "xcb:name" still counts as xcb.
            if (entry.substr(0, entry.find(u':')) != u"xcb") {
                return false;
            }
            any = true;
        }
        // Drops the entry and its semicolon. On the last entry end + 1 would exceed the view's
        // length, which remove_prefix does not allow.
        platforms.remove_prefix(std::min(end + 1, platforms.size()));
    }
    // A list of nothing but semicolons names no platform and gives false.
    return any;
}

// The display check for a toolkit that needs one: whether the run has a display to go to,
// and, when not, whether only X11 was asked for. A platform other than X11 (offscreen,
// Wayland, VNC ...) is the toolkit's business.
std::optional<bool> MissingDisplay(const Reading& reading, const DisplayEnvironment& environment) {
    // A display named on the command line settles the matter, whatever the environment holds.
    if (reading.ToolkitValue(u"display") != nullptr) {
        return std::nullopt;
    }
    const std::u16string* const asked = reading.ToolkitValue(u"platform");
    // The option outranks the environment variable, even when its value is empty.
    const std::u16string& platform = asked != nullptr ? *asked : environment.platform;
    if (platform.empty()) {
        if (environment.display.empty() && environment.waylandDisplay.empty()) {
            return false;
        }
        return std::nullopt;
    }
    if (OnlyX11(platform) && environment.display.empty()) {
        // WAYLAND_DISPLAY is not consulted here, since xcb alone was asked for and cannot use it.
        return true;
    }
    return std::nullopt;
}

CommandLineAnswer Ended(CommandLineEnd end, int status) {
    CommandLineAnswer answer;
    answer.end = end;
    answer.exitStatus = status;
    return answer;
}

}  // namespace

const CommandLineDialect kQtCommandLine{u"brennik", kQtSettingsRule, kQtValueOptions, kQtSwitches,
                                        true};
// With both option tables empty, a Qt option such as "-platform" is refused here as unknown, with
// status 2.
const CommandLineDialect kWin32CommandLine{u"brennik.exe", kWin32SettingsRule, {}, {}, false};

std::u16string VersionText() {
    // The two literals are joined at compile time, so the macro must expand to a string literal.
    return u"Brennik " BRENNIK_VERSION_TEXT;
}

CommandLineAnswer ReadCommandLine(const std::vector<std::u16string>& arguments,
                                  const CommandLineDialect& dialect,
                                  const DisplayEnvironment& environment) {
    const Reading reading = Read(arguments, dialect);
    // A fault outranks everything read before it: "--help --foo" is refused and prints no usage.
    if (reading.fault != CommandLineEnd::None) {
        CommandLineAnswer refused = Ended(reading.fault, 2);
        refused.errors = RefusalText(dialect.program, reading.reason);
        return refused;
    }
    if (reading.version) {
        CommandLineAnswer answer = Ended(CommandLineEnd::Answered, 0);
        answer.output = VersionText() + u"\n";
        return answer;
    }
    // Located only after the version answer, which does not need it. Help does need it, because
    // the usage text names the file.
    const std::u16string settingsFile = LocateSettingsFile(reading.settings);
    if (reading.help) {
        CommandLineAnswer answer = Ended(CommandLineEnd::Answered, 0);
        answer.settingsFile = settingsFile;
        answer.output = UsageText(dialect.program, dialect.settingsRule, settingsFile);
        return answer;
    }
    if (dialect.needsDisplay) {
        // The test asks whether there is a value, not whether it is true: false also means no
        // display, with neither variable set. It comes after help, so help works without a
        // display.
        if (const std::optional<bool> onlyX11 = MissingDisplay(reading, environment)) {
            CommandLineAnswer answer = Ended(CommandLineEnd::NoDisplay, 1);
            answer.errors = NoDisplayText(dialect.program, *onlyX11);
            return answer;
        }
    }
    // The end stays None and the exit status stays empty, which tells the caller to start the
    // window.
    CommandLineAnswer answer;
    answer.settingsFile = settingsFile;
    return answer;
}

}  // namespace brennik::panel
