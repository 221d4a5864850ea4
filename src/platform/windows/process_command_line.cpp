/*
 * Builds the command line for a program start so that its argument arrives as one piece, whatever
 * blanks, quotation marks or backslashes it holds.
 */
#include "platform/windows/process_command_line.h"

namespace brennik::platform {
namespace {

bool NeedsQuotes(std::u16string_view program) {
    return program.empty() || program.find_first_of(u" \t\"") != std::u16string_view::npos;
}

}  // namespace

std::u16string QuoteArgument(std::u16string_view argument) {
    std::u16string quoted = u"\"";
    std::size_t backslashes = 0;
    for (const char16_t c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') {
            // Doubles the waiting backslashes and adds one to escape the mark itself: a\"b becomes
            // a\\\"b.
            quoted.append(backslashes * 2 + 1, u'\\');
        } else {
            quoted.append(backslashes, u'\\');
        }
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, u'\\');  // they stand before the closing mark
    return quoted + u"\"";
}

ProcessCommand CommandFor(const ProcessStart& start) {
    if (!start.argument) {
        return {start.program, QuoteArgument(start.program)};
    }
    const std::u16string program =
        NeedsQuotes(start.program) ? u"\"" + start.program + u"\"" : start.program;
    return {std::nullopt, program + u" " + QuoteArgument(*start.argument)};
}

}  // namespace brennik::platform
