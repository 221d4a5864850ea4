// The stay-open rule as the panel applies it after opening a slot: once the target has been
// handed over, a clear box ends the program; a failure is shown and the program stays,
// whatever the box says, and the box is not even read.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "panel_rig.h"
#include "support/expected_calls.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

constexpr std::int16_t kSlot = 3;

struct StayOpenCase {
    const char* name;
    std::u16string path;
    std::int16_t box;
    int ends;
    // A member or program the launcher is told to fail; empty: none fails.
    std::u16string failing{};
    bool reported = false;
    // A component that is not installed, so the file opens with its associated program.
    std::u16string missing{};
};

void PrintTo(const StayOpenCase& row, std::ostream* out) {
    *out << row.name;
}

class StayOpenRule : public ::testing::TestWithParam<StayOpenCase> {};

TEST_P(StayOpenRule, EndsOnlyAfterAHandOverWithTheBoxClear) {
    const StayOpenCase& row = GetParam();
    PanelRig rig(With({}, {{kSlot, {u"対象", row.path}}}));
    rig.behaviour.Form_Load();
    rig.view.check1 = row.box;
    if (!row.failing.empty()) {
        rig.client.FailName(row.failing);
    }
    if (!row.missing.empty()) {
        rig.client.FailName(row.missing, u"クラスが登録されていません。", ErrorKind::NotInstalled);
    }
    rig.view.log.clear();

    rig.behaviour.SlotDragReleased(kSlot, panel::ReleaseTarget::Slot(kSlot));

    const auto reads = std::count(rig.view.log.begin(), rig.view.log.end(), "read Check1");
    EXPECT_EQ(reads, row.reported ? 0 : 1) << "the box is read only after a hand-over";
    EXPECT_EQ(rig.view.ends, row.ends);
    EXPECT_EQ(rig.behaviour.Ended(), row.ends == 1);
    EXPECT_EQ(rig.view.messages.size(), row.reported ? 1u : 0u);
    if (row.ends == 1) {
        EXPECT_EQ(rig.view.log.back(), "end");
    }
    EXPECT_TRUE(rig.client.LiveObjects().empty()) << "a reference outlived the click";
}

const std::u16string kBook = Doc(u"Budget 2024.XLS");
const std::u16string kLetter = Doc(u"お知らせ.doc");
const std::u16string kProgram = Doc(u"run.EXE");
const std::u16string kPage = Doc(u"index.Htm");
const std::u16string kOther = Doc(u"Budget.xlsx");

const StayOpenCase kStayOpen[] = {
    {"ClearAfterSpreadsheet", kBook, 0, 1},
    {"TickedAfterSpreadsheet", kBook, 1, 0},
    {"ClearAfterProgram", kProgram, 0, 1},
    {"TickedAfterProgram", kProgram, 1, 0},
    {"ClearAfterFallback", kOther, 0, 1},
    {"TickedAfterFallback", kOther, 1, 0},
    // Any value but 0 keeps the program.
    {"OtherValueKeeps", kPage, 2, 0},
    {"NegativeValueKeeps", kLetter, -1, 0},
    // Nothing was handed over: the program stays although the box is clear.
    {"FailedSpreadsheetStays", kBook, 0, 0, u"Open", true},
    {"FailedFallbackStays", kOther, 0, 0, u"Run", true},
    {"CaptionWithoutAPathStays", u"", 0, 0, u"", true},
    // Opened with the associated program for want of Word: a hand-over like any other.
    {"ClearAfterAssociatedOpen", kLetter, 0, 1, u"", false, u"Word.Application"},
    {"TickedAfterAssociatedOpen", kLetter, 1, 0, u"", false, u"Word.Application"},
};

INSTANTIATE_TEST_SUITE_P(Panel, StayOpenRule, ::testing::ValuesIn(kStayOpen),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::test
