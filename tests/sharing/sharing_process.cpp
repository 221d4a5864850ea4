// One process of a sharing run (see sharing_runs.h). Writes its report, "made N lost N
// doubled N asked N", the records its user added and discarded ("added CAPTION",
// "discarded CAPTION", overlap runs only) and perhaps a line saying what failed, to REPORT;
// exits 0 when nothing was lost, doubled or failed.
// Usage: brennik_sharing_process panel SETTINGS SIGNALS REPORT PANEL ROUNDS HOLD-MS|editors
//        brennik_sharing_process in-place|rename-over|append|other-encoding SETTINGS SIGNALS
//                                REPORT
//        brennik_sharing_process script SETTINGS SIGNALS REPORT STEP...
//        brennik_sharing_process overlap SETTINGS SIGNALS REPORT PANEL ROUNDS
//                                overwrite|reread|either [editors]
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/native_path.h"
#include "sharing/sharing_runs.h"
#include "support/program_arguments.h"
#include "support/temp_folder.h"

namespace {

using brennik::sharing::RunReport;

// The whole text must be a number that fits an int: "12" gives 12, while "12ms", an empty text or
// too large a number gives nothing. A minus sign is accepted, so "-1" gives -1.
std::optional<int> Number(const std::u16string& text) {
    const std::string digits(text.begin(), text.end());
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// Reads arguments 4 to 6 unchecked; Run calls it only when there are exactly seven.
std::optional<RunReport> RunPanel(const brennik::sharing::SharedPlace& place,
                                  const std::vector<std::u16string>& arguments) {
    const std::optional<int> panel = Number(arguments[4]);
    const std::optional<int> rounds = Number(arguments[5]);
    brennik::sharing::Widening widening;
    widening.forEditors = arguments[6] == u"editors";
    // With "editors" there is no time to parse, so the hold counts as 0 and passes the check
    // below; otherwise a text that is no number makes the whole command line invalid.
    const std::optional<int> hold = widening.forEditors ? 0 : Number(arguments[6]);
    if (!panel || !rounds || !hold) {
        return std::nullopt;
    }
    widening.hold = std::chrono::milliseconds(*hold);
    return brennik::sharing::RunPanel(place, *panel, *rounds, widening);
}

// BRENNIK_SHARING_EDITOR_LATE_US: how long after a panel's moment an editor edits.
std::chrono::microseconds EditorLateness() {
    const char* late = std::getenv("BRENNIK_SHARING_EDITOR_LATE_US");
    // Unset means no delay. A text that does not start with a number also gives 0, as atol reports
    // no error.
    return std::chrono::microseconds(late ? std::atol(late) : 0);
}

std::string Ascii(const std::u16string& text) {
    return {text.begin(), text.end()};
}

// Run lets in seven or eight arguments, so index 6 is there, but index 7 must be guarded by the
// size.
std::optional<RunReport> RunOverlap(const brennik::sharing::SharedPlace& place,
                                    const std::vector<std::u16string>& arguments) {
    using brennik::test::Answering;
    const std::optional<int> panel = Number(arguments[4]);
    const std::optional<int> rounds = Number(arguments[5]);
    const std::u16string& answer = arguments[6];
    if (!panel || !rounds ||
        (answer != u"overwrite" && answer != u"reread" && answer != u"either")) {
        return std::nullopt;
    }
    const Answering answering = answer == u"overwrite" ? Answering::Overwrite
                                : answer == u"reread"  ? Answering::Reread
                                                       : Answering::Either;
    const bool editors = arguments.size() == 8 && arguments[7] == u"editors";
    // An eighth argument other than "editors" is refused rather than ignored, so that a misspelt
    // one does not quietly run without editors.
    if (arguments.size() == 8 && !editors) {
        return std::nullopt;
    }
    return brennik::sharing::RunOverlap(place, *panel, *rounds, answering, editors);
}

// Compares with the names EditorName gives for kEditorKinds, so a kind added to both is accepted
// here without a further change.
std::optional<brennik::sharing::EditorKind> EditorNamed(const std::u16string& name) {
    for (const brennik::sharing::EditorKind kind : brennik::sharing::kEditorKinds) {
        if (Ascii(name) == brennik::sharing::EditorName(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

// Chooses the run by the first argument and the argument count; nothing is returned when the
// command line fits no usage, which is different from a run that failed.
std::optional<RunReport> Run(const std::vector<std::u16string>& arguments) {
    // The first four arguments are common to all usages. This check also covers arguments[3],
    // which Main uses as the report's path once a run has returned.
    if (arguments.size() < 4) {
        return std::nullopt;
    }
    const brennik::sharing::SharedPlace place{arguments[1],
                                              brennik::platform::NativePath(arguments[2])};
    if (arguments[0] == u"panel" && arguments.size() == 7) {
        return RunPanel(place, arguments);
    }
    if (arguments[0] == u"overlap" && (arguments.size() == 7 || arguments.size() == 8)) {
        return RunOverlap(place, arguments);
    }
    // Takes any number of steps, even none: an empty script succeeds with made 0.
    if (arguments[0] == u"script") {
        std::vector<std::string> steps;
        for (std::size_t i = 4; i < arguments.size(); ++i) {
            steps.push_back(Ascii(arguments[i]));
        }
        return brennik::sharing::RunScript(place, steps);
    }
    // Comes last, as the editors' names are looked up in a list rather than written out here.
    if (const auto editor = EditorNamed(arguments[0]); editor && arguments.size() == 4) {
        return brennik::sharing::RunEditor(place, *editor, EditorLateness());
    }
    return std::nullopt;
}

// Exits 2 for a command line that fits no usage, before any report is written, since the report's
// path may itself be missing; 1 tells of a run that took place and went wrong.
int Main(const std::vector<std::u16string>& arguments) {
    const std::optional<RunReport> report = Run(arguments);
    if (!report) {
        return 2;
    }
    // The counts must stay the first line and end with a newline: SharedRun::Finish shows just the
    // text up to the first newline when the process succeeds.
    std::string text = "made " + std::to_string(report->made) + " lost " +
                       std::to_string(report->lost) + " doubled " +
                       std::to_string(report->doubled) + " asked " + std::to_string(report->asked) +
                       "\n";
    for (const brennik::test::SlotRecord& record : report->added) {
        text += "added " + Ascii(record.caption) + "\n";
    }
    for (const brennik::test::SlotRecord& record : report->discarded) {
        text += "discarded " + Ascii(record.caption) + "\n";
    }
    if (!report->failure.empty()) {
        text += report->failure + "\n";
    }
    // Written before the exit code is returned, so a failed run leaves its report too, and Finish
    // can show it in full.
    brennik::test::WriteBytes(arguments[3], text);
    // The number asked has no say in the result: lost 0, doubled 0, asked 4 with no failure exits
    // 0, while lost 1 exits 1.
    return report->lost == 0 && report->doubled == 0 && report->failure.empty() ? 0 : 1;
}

}  // namespace

#ifdef _WIN32
// Windows hands over wide arguments here, other systems narrow ones; ProgramArguments turns both
// into the UTF-16 strings Main takes, whose first is the kind of run.
int wmain(int argc, wchar_t** argv) {
    return Main(brennik::test::ProgramArguments(argc, argv));
}
#else
int main(int argc, char** argv) {
    return Main(brennik::test::ProgramArguments(argc, argv));
}
#endif
