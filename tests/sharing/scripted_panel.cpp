// A panel of a sharing run that follows steps given on its command line, so that a test can
// make two panels' edits overlap in the order it wants (see sharing_runs.h).
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "sharing/save_window.h"
#include "sharing/sharing_rounds.h"
#include "sharing/sharing_runs.h"
#include "sharing/started_rounds.h"
#include "support/answering_panel.h"

namespace brennik::sharing {
namespace {

constexpr std::chrono::milliseconds kAwaitLimit{60000};

// Splits at each colon and keeps empty fields, so "swap:0:1" gives "swap", "0", "1", and "put:"
// gives "put" and an empty string. The text after the last colon is added even when it is empty,
// so the result has at least one field and Run may read f[0] unchecked.
std::vector<std::string> Fields(const std::string& step) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t colon = step.find(':'); colon != std::string::npos;
         colon = step.find(':', start)) {
        fields.push_back(step.substr(start, colon - start));
        start = colon + 1;
    }
    fields.push_back(step.substr(start));
    return fields;
}

// A slot number must fill its whole field: "3" passes, while "3x", an empty field, a negative
// number and kSlotCount itself give nothing.
std::optional<int> SlotIn(const std::string& field) {
    int slot = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), slot);
    if (error != std::errc() || end != field.data() + field.size() || slot < 0 ||
        slot >= kSlotCount) {
        return std::nullopt;
    }
    return slot;
}

// One step; what failed, or nothing.
class Script {
public:
    explicit Script(const SharedPlace& place) : place_(place) {}

    // Tries the step names in turn, testing the field count before a field is read. A known name
    // with a wrong count or a bad slot matches no branch and ends as "no such step", with the
    // table left alone.
    std::optional<std::string> Run(const std::string& step) {
        const std::vector<std::string> f = Fields(step);
        const std::string& what = f[0];
        if (what == "answer" && f.size() == 2 && (f[1] == "overwrite" || f[1] == "reread")) {
            panel_.SetAnswering(f[1] == "overwrite" ? test::Answering::Overwrite
                                                    : test::Answering::Reread);
            return std::nullopt;
        }
        if (what == "put" && f.size() == 2) {
            PutMark(place_.signals / ("mark." + f[1]));
            return std::nullopt;
        }
        if (what == "await" && f.size() == 2) {
            if (AwaitMark(place_.signals / ("mark." + f[1]), kAwaitLimit)) {
                return std::nullopt;
            }
            return "no mark " + f[1];
        }
        if (what == "load" || what == "save") {
            return Told(what == "load" ? panel_.Load() : panel_.Save());
        }
        // -1: no slot there.
        const int a = f.size() > 1 ? SlotIn(f[1]).value_or(-1) : -1;
        const int b = f.size() > 2 ? SlotIn(f[2]).value_or(-1) : -1;
        if (what == "swap" && a >= 0 && b >= 0 && f.size() == 3) {
            panel_.Swap(a, b);
            return std::nullopt;
        }
        if (what == "clear" && a >= 0 && f.size() == 2) {
            panel_.Clear(a);
            return std::nullopt;
        }
        if (what == "drop" && a >= 0 && f.size() == 3) {
            // Since Fields splits at each colon, a file name with a colon in it would make a
            // fourth field and the step would be refused.
            return Told(panel_.Drop(a, SharedFile(f[2])));
        }
        return "no such step";
    }

    const test::AnsweringPanel& panel() const { return panel_; }

private:
    static std::optional<std::string> Told(const Status& status) {
        if (status) {
            return std::nullopt;
        }
        return Utf8(status.message());
    }

    // Only a reference, so the place must outlive the script. It is declared before panel_, whose
    // initializer reads place_.settings; members are initialized in the order of declaration.
    const SharedPlace& place_;
    test::AnsweringPanel panel_{place_.settings, test::Answering::Reread, 0u};
};

}  // namespace

RunReport RunScript(const SharedPlace& place, const std::vector<std::string>& steps) {
    RunReport report;
    Script script(place);
    for (const std::string& step : steps) {
        // The first failing step ends the script, because later steps build on it. If the third of
        // five fails, made is 2 and failure holds that step's text and its reason.
        if (const std::optional<std::string> failed = script.Run(step)) {
            report.failure = step + ": " + *failed;
            break;
        }
        ++report.made;
    }
    report.asked = script.panel().asked();
    return report;
}

}  // namespace brennik::sharing
