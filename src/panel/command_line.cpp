/*
 * Turns the arguments after the program's name into one answer: start the window, print a text and
 * end, or refuse. Read walks the arguments, AsOption splits each into name and value, WhatItTakes
 * tells whether a value belongs to it, and Note stores the outcome in a Reading. ReadCommandLine
 * then ranks what was gathered: a fault outweighs version, version outweighs help, and with none
 * of them the window starts.
 */
#include "panel/command_line.h"

#include <algorithm>
#include <utility>

#include "panel/command_line_texts.h"
#include "panel/version.h"
#include "store/settings_location.h"

namespace brennik::panel {
namespace {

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
};

// "-name", "--name" or either with "=value"; nothing for "-" and what has no dash.
std::optional<WrittenOption> AsOption(const std::u16string& argument) {
    if (argument.size() < 2 || argument[0] != u'-') {
        return std::nullopt;
    }
    const std::size_t dashes = argument[1] == u'-' ? 2 : 1;
    // The first "=" splits, so later ones stay in the value: "--settings=a=b" gives written
    // "--settings", name "settings" and value "a=b". Without "=", npos makes substr keep the whole
    // argument.
    const std::size_t equals = argument.find(u'=');
    WrittenOption option;
    option.written = argument.substr(0, equals);
    option.name = option.written.substr(std::min(dashes, option.written.size()));
    if (equals != std::u16string::npos) {
        option.value = argument.substr(equals + 1);
    }
    return option;
}

bool Contains(std::span<const std::u16string_view> names, std::u16string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The name comes without its dashes and is compared exactly, case included.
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

void Refuse(Reading& reading, CommandLineEnd fault, std::u16string reason) {
    reading.fault = fault;
    reading.reason = std::move(reason);
}

// Notes one option whose value, if it takes one, is already in place.
void Note(Reading& reading, const WrittenOption& option) {
    if (option.name == u"settings") {
        // Read has put a value in place before this, so the dereference holds. It is empty for
        // "--settings=" or an empty next argument.
        if (option.value->empty()) {
            Refuse(reading, CommandLineEnd::MissingValue, MissingFileNameReason(option.written));
        }
        // A repeated option overwrites the earlier value, so the last file named counts.
        reading.settings = option.value;
    } else if (option.name == u"h" || option.name == u"help") {
        reading.help = true;
    } else if (option.name == u"v" || option.name == u"version") {
        reading.version = true;
    } else if (option.value) {
        // A toolkit switch has no value and matches no branch, so it is accepted without being
        // recorded.
        reading.toolkitValues.emplace_back(option.name, *option.value);
    }
}

Reading Read(const std::vector<std::u16string>& arguments, const CommandLineDialect& dialect) {
    Reading reading;
    // The fault test ends the walk after a refusal, so a later argument cannot replace the first
    // reason.
    for (std::size_t i = 0; i < arguments.size() && reading.fault == CommandLineEnd::None; ++i) {
        std::optional<WrittenOption> option = AsOption(arguments[i]);
        // AsOption reads "--" as an option with an empty name, so this test must come before the
        // lookup.
        if (arguments[i] == u"--") {  // what follows is no option, and none is taken
            if (i + 1 < arguments.size()) {
                Refuse(reading, CommandLineEnd::ExtraArgument,
                       ExtraArgumentReason(arguments[i + 1]));
            }
            break;
        }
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
            // The next argument is taken whatever it looks like: "--settings --help" names a file
            // "--help" and shows no help. The increment keeps the loop from reading it again.
            option->value = arguments[++i];
        }
        Note(reading, *option);
    }
    return reading;
}

CommandLineAnswer Ended(CommandLineEnd end, int status) {
    CommandLineAnswer answer;
    answer.end = end;
    answer.exitStatus = status;
    return answer;
}

}  // namespace

std::u16string VersionText() {
    // The literals are joined at compile time, so the macro must expand to a string literal, not a
    // variable.
    return u"Brennik " BRENNIK_VERSION_TEXT;
}

CommandLineAnswer ReadCommandLine(const std::vector<std::u16string>& arguments,
                                  const CommandLineDialect& dialect) {
    const Reading reading = Read(arguments, dialect);
    // Faults come first: "--help --bogus" is refused with status 2 and prints no usage, unless the
    // dialect knows "bogus".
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
    // Help and the window share this lookup, so the path help prints is the one handed to a run
    // with the same --settings.
    const std::u16string settingsFile = LocateSettingsFile(reading.settings);
    if (reading.help) {
        CommandLineAnswer answer = Ended(CommandLineEnd::Answered, 0);
        answer.settingsFile = settingsFile;
        answer.output = UsageText(dialect.program, dialect.settingsRule, settingsFile);
        return answer;
    }
    // The end stays None and exitStatus stays empty, which tells the caller to go on to the
    // window.
    CommandLineAnswer answer;
    answer.settingsFile = settingsFile;
    answer.toolkitValues = reading.toolkitValues;
    return answer;
}

}  // namespace brennik::panel
