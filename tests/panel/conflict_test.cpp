// A panel whose save or drop meets another hand's change of the same slots: each row starts a
// panel on the sample file, enters edit mode and makes its gestures, lets another panel write
// the file, then leaves edit mode, clicks 閉じる or drops a file; the panel asks, is answered,
// and the row looks at the file, the questions, what the slots show and whether it ended.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "panel/question.h"
#include "panel_rig.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

const SlotRecord kSales{u"売上", Doc(u"sales.txt")};
const SlotRecord kMemo{u"メモ", Doc(u"memo.txt")};
const SlotRecord kMinutes{u"議事録", Doc(u"minutes.txt")};
const SlotRecord kPlan{u"plan", Doc(u"plan.doc")};
const SlotRecord kOther{u"other", Doc(u"other.doc")};

// The sample's slots 3, 5 and 7 as given (the rest empty).
SlotRecords Slots357(const SlotRecord& three, const SlotRecord& five, const SlotRecord& seven) {
    return With(SlotRecords{}, {{3, three}, {5, five}, {7, seven}});
}

Captions CaptionsOf(const SlotRecords& records) {
    Captions captions;
    for (int i = 0; i < kSlotCount; ++i) {
        if (!records[static_cast<std::size_t>(i)].caption.empty()) {
            captions[i] = records[static_cast<std::size_t>(i)].caption;
        }
    }
    return captions;
}

struct ConflictCase {
    const char* name;
    std::vector<Step> gestures;  // in edit mode, before the other panel writes
    SlotRecords other;           // what the other panel writes
    Step write;                  // the write that meets it
    std::deque<int> answers;     // none: the box closed without a choice
    std::size_t questions;
    SlotRecords written;  // the file afterwards; the slots show it too
    bool ended = false;
};

void PrintTo(const ConflictCase& row, std::ostream* out) {
    *out << row.name;
}

class Conflicts : public ::testing::TestWithParam<ConflictCase> {};

TEST_P(Conflicts, AreAskedAndTheAnswerHoldsForTheSlotsAsAWhole) {
    const ConflictCase& row = GetParam();
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    Command2(rig);
    for (const Step& gesture : row.gestures) {
        gesture(rig);
    }
    rig.settings.WriteRecords(row.other);
    rig.view.answers = row.answers;

    row.write(rig);

    ASSERT_EQ(rig.view.questions.size(), row.questions);
    for (const panel::Question& question : rig.view.questions) {
        EXPECT_EQ(question.message, u"ほかのパネルかプログラムが同じボタンを変更しました。");
        EXPECT_EQ(question.choices, (std::vector<std::u16string>{u"上書き", u"読み直す"}));
        EXPECT_EQ(question.defaultChoice, panel::kReread) << "読み直す loses nothing of the file";
    }
    EXPECT_EQ(rig.settings.Bytes(), SettingsBytes(row.written));
    EXPECT_EQ(CaptionsShown(rig.view), CaptionsOf(row.written));
    EXPECT_TRUE(rig.view.messages.empty());
    EXPECT_EQ(rig.behaviour.Ended(), row.ended);
}

// A second panel, still showing 売上 メモ 議事録 on 3, 5, 7, swapped 3 and 5 and saved.
const SlotRecords kOtherSwapped = Slots357(kMemo, kSales, kMinutes);

const ConflictCase kCases[] = {
    // This panel swaps 5 and 7: slot 5 is changed by both. Writing only its own slots would
    // give メモ 議事録 メモ (売上 gone); the answer holds for 3, 5 and 7 together.
    {"swaps_sharing_a_slot_overwritten",
     {Swap(5, 7)},
     kOtherSwapped,
     Command2,
     {panel::kOverwrite},
     1,
     Slots357(kSales, kMinutes, kMemo)},
    {"swaps_sharing_a_slot_reread",
     {Swap(5, 7)},
     kOtherSwapped,
     Command2,
     {panel::kReread},
     1,
     kOtherSwapped},
    {"swaps_sharing_a_slot_box_closed",
     {Swap(5, 7)},
     kOtherSwapped,
     Command2,
     {},
     1,
     kOtherSwapped},
    {"swaps_sharing_a_slot_on_closing",
     {Swap(5, 7)},
     kOtherSwapped,
     Command3,
     {panel::kOverwrite},
     1,
     Slots357(kSales, kMinutes, kMemo),
     true},
    // The other panel emptied slot 5, this one swapped 5 and 7; or the other way round.
    {"clear_against_swap_overwritten",
     {Swap(5, 7)},
     Slots357(kSales, {}, kMinutes),
     Command2,
     {panel::kOverwrite},
     1,
     Slots357(kSales, kMinutes, kMemo)},
    {"clear_against_swap_reread",
     {Swap(5, 7)},
     Slots357(kSales, {}, kMinutes),
     Command2,
     {panel::kReread},
     1,
     Slots357(kSales, {}, kMinutes)},
    {"swap_against_clear_overwritten",
     {Clear(5)},
     kOtherSwapped,
     Command2,
     {panel::kOverwrite},
     1,
     Slots357(kSales, {}, kMinutes)},
    // The other panel dropped plan on 5; this one swapped 5 and 7.
    {"drop_against_swap_overwritten",
     {Swap(5, 7)},
     Slots357(kSales, kPlan, kMinutes),
     Command2,
     {panel::kOverwrite},
     1,
     Slots357(kSales, kMinutes, kMemo)},
    {"drop_against_swap_reread",
     {Swap(5, 7)},
     Slots357(kSales, kPlan, kMinutes),
     Command2,
     {panel::kReread},
     1,
     Slots357(kSales, kPlan, kMinutes)},
    // This panel drops plan on 5 after the other panel's swap: the drop's write is asked.
    {"swap_against_drop_overwritten",
     {},
     kOtherSwapped,
     Drop(5, u"plan.doc"),
     {panel::kOverwrite},
     1,
     Slots357(kSales, kPlan, kMinutes)},
    {"swap_against_drop_reread",
     {},
     kOtherSwapped,
     Drop(5, u"plan.doc"),
     {panel::kReread},
     1,
     kOtherSwapped},
    {"drop_against_drop_overwritten",
     {},
     Slots357(kSales, kOther, kMinutes),
     Drop(5, u"plan.doc"),
     {panel::kOverwrite},
     1,
     Slots357(kSales, kPlan, kMinutes)},
    // Changes to different slots merge without a question.
    {"a_swap_beside_another_swap",
     {Swap(7, 9)},
     kOtherSwapped,
     Command2,
     {},
     0,
     With(Slots357(kMemo, kSales, {}), {{9, kMinutes}})},
    {"a_drop_beside_another_swap",
     {},
     kOtherSwapped,
     Drop(9, u"plan.doc"),
     {},
     0,
     With(kOtherSwapped, {{9, kPlan}})},
};

INSTANTIATE_TEST_SUITE_P(Panel, Conflicts, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ConflictCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace brennik::test
