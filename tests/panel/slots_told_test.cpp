// What the view is told of the slots' captions: after each step on the slot table (a load, a
// read again, a swap, a clear, a drop, a save, an answer to a conflict) every caption that
// changed and no other, from the table, as the button shows it; and a click, a key or a drag
// decides from the table whether a slot is empty, whatever its control shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "panel/question.h"
#include "panel/visible_caption.h"
#include "panel_rig.h"
#include "support/expected_calls.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

using panel::ReleaseTarget;

Step Click(int slot) {
    return Swap(slot, slot);  // a click is a drag released over the button it began on
}
void Noticed(PanelRig& rig) {
    rig.behaviour.SettingsFileChanged();
}

// The slots whose caption the view was told since the log was cleared, in order.
std::vector<int> SlotsTold(const FakeView& view) {
    const std::string prefix = "Command1(";
    std::vector<int> slots;
    for (const std::string& entry : view.log) {
        if (entry.starts_with(prefix)) {
            slots.push_back(std::stoi(entry.substr(prefix.size())));
        }
    }
    return slots;
}

// Whether every slot button shows what the slot table holds for it.
bool ViewShowsTheTable(const PanelRig& rig) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (rig.view.command1[slot] != panel::VisibleCaption(rig.table.ShownCaption[slot])) {
            return false;
        }
    }
    return true;
}

// What another program writes while the panel runs.
SlotRecords Changed() {
    return With(SampleRecords(),
                {{5, {u"新メモ", Doc(u"new-memo.txt")}}, {9, {u"追加", Doc(u"added.txt")}}});
}
// Another panel that swapped 3 and 5 of the sample and saved.
SlotRecords OtherSwapped() {
    const SlotRecords sample = SampleRecords();
    return With(sample, {{3, sample[5]}, {5, sample[3]}});
}
// A caption holding a form feed, which the button shows as a mark.
SlotRecords FormFeed() {
    return With(SampleRecords(), {{2, {u"a\fb", Doc(u"ff.txt")}}});
}

struct TellCase {
    const char* name;
    bool edit;                         // the step is made in edit mode
    std::vector<Step> before;          // not looked at
    std::optional<SlotRecords> other;  // written by another program before the step
    Step step;
    std::vector<int> told;  // the slots told, ascending
    std::deque<int> answers{};
};

void PrintTo(const TellCase& row, std::ostream* out) {
    *out << row.name;
}

class CaptionsTold : public ::testing::TestWithParam<TellCase> {};

TEST_P(CaptionsTold, AfterEachStepEveryChangedCaptionAndNoOther) {
    const TellCase& row = GetParam();
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    if (row.edit) {
        Command2(rig);
    }
    for (const Step& step : row.before) {
        step(rig);
    }
    if (row.other) {
        rig.settings.WriteRecords(*row.other);
    }
    rig.view.answers = row.answers;
    bool agreedWhileAsked = true;
    rig.view.whileMessageShows = [&] {
        agreedWhileAsked = agreedWhileAsked && ViewShowsTheTable(rig);
    };
    rig.view.log.clear();

    row.step(rig);

    // Sorted, a slot told twice shows twice.
    std::vector<int> told = SlotsTold(rig.view);
    std::ranges::sort(told);
    EXPECT_EQ(told, row.told);
    EXPECT_TRUE(ViewShowsTheTable(rig));
    EXPECT_TRUE(agreedWhileAsked) << "a question or message stood over captions not yet told";
    EXPECT_TRUE(rig.view.messages.empty());
}

const TellCase kTellCases[] = {
    {"notice_tells_the_slots_the_file_changed", false, {}, Changed(), Noticed, {5, 9}},
    {"click_reads_and_tells_the_slots_the_file_changed", false, {}, Changed(), Click(3), {5, 9}},
    {"notice_of_a_control_character_tells_its_mark", false, {}, FormFeed(), Noticed, {2}},
    {"swap_tells_both_slots", true, {}, {}, Swap(3, 7), {3, 7}},
    {"swap_of_two_empty_slots_tells_nothing", true, {}, {}, Swap(0, 1), {}},
    {"clear_tells_the_slot", true, {}, {}, Clear(5), {5}},
    {"clear_of_an_empty_slot_tells_nothing", true, {}, {}, Clear(0), {}},
    {"drop_tells_the_slot", true, {}, {}, Drop(9, u"plan.doc"), {9}},
    {"drop_tells_what_the_file_changed_elsewhere",
     true,
     {},
     Changed(),
     Drop(0, u"plan.doc"),
     {0, 5, 9}},
    {"save_tells_what_the_file_changed_not_the_swap",
     true,
     {Swap(3, 7)},
     Changed(),
     Command2,
     {5, 9}},
    {"leaving_with_nothing_changed_tells_nothing", true, {}, {}, Command2, {}},
    {"conflict_reread_tells_the_slots_the_file_holds",
     true,
     {Swap(5, 7)},
     OtherSwapped(),
     Command2,
     {3, 5, 7},
     {panel::kReread}},
    {"conflict_overwritten_tells_nothing_already_shown",
     true,
     {Swap(5, 7)},
     OtherSwapped(),
     Command2,
     {},
     {panel::kOverwrite}},
    // Slot 5 shows the dropped file while the question stands, then what the file holds.
    {"drop_conflict_reread_tells_the_slots_the_file_holds",
     true,
     {Swap(5, 7)},
     OtherSwapped(),
     Drop(5, u"plan.doc"),
     {3, 5, 5, 7},
     {panel::kReread}},
};

INSTANTIATE_TEST_SUITE_P(Panel, CaptionsTold, ::testing::ValuesIn(kTellCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The first load tells every slot once, the empty ones too (a window's buttons start as they
// are made); a load that fails tells every slot empty.
TEST(CaptionsToldAtStartUp, EverySlotOnce) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "readable");
        PanelRig rig(SampleRecords());
        if (blocked) {
            rig.settings.Block();
        }
        rig.behaviour.Form_Load();
        std::vector<int> every(kSlotCount);
        for (int i = 0; i < kSlotCount; ++i) {
            every[static_cast<std::size_t>(i)] = i;
        }
        EXPECT_EQ(SlotsTold(rig.view), every);
        EXPECT_TRUE(ViewShowsTheTable(rig));
        EXPECT_EQ(rig.view.messages.size(), blocked ? 1u : 0u);
    }
}

// The control shows one thing, the slot table another: the table decides whether the slot
// opens, and whether the file is read for it at all.
struct ControlCase {
    const char* name;
    Step gesture;
    int slot;
    std::u16string onControl;
    std::vector<RecordedCall> calls;
};

void PrintTo(const ControlCase& row, std::ostream* out) {
    *out << row.name;
}

Step Press(int slot) {
    return [=](PanelRig& rig) {
        rig.behaviour.Command1_KeyDown(static_cast<std::int16_t>(slot), panel::SlotKey::Press);
    };
}
Step DragFrom0(int slot) {
    return Swap(0, slot);
}

class ClickFollowsTheTable : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ClickFollowsTheTable, WhateverTheControlShows) {
    const ControlCase& row = GetParam();
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    rig.view.command1[static_cast<std::size_t>(row.slot)] = row.onControl;
    if (row.calls.empty()) {
        // An empty slot reads nothing: a settings file that cannot be read tells nothing.
        rig.settings.Block();
    }

    row.gesture(rig);

    EXPECT_EQ(rig.client.calls(), row.calls);
    EXPECT_EQ(rig.behaviour.Ended(), !row.calls.empty());
    EXPECT_TRUE(rig.view.messages.empty());
}

const std::vector<RecordedCall> kNothing{};
const std::vector<RecordedCall> kSales{Start(u"Notepad.exe", Doc(u"sales.txt"))};

const ControlCase kControlCases[] = {
    {"click_on_an_empty_slot_whose_control_shows_a_caption", Click(10), 10, u"幽霊", kNothing},
    {"click_on_a_full_slot_whose_control_shows_none", Click(3), 3, u"", kSales},
    {"key_on_an_empty_slot_whose_control_shows_a_caption", Press(10), 10, u"幽霊", kNothing},
    {"key_on_a_full_slot_whose_control_shows_none", Press(3), 3, u"", kSales},
    {"drag_onto_an_empty_slot_whose_control_shows_a_caption", DragFrom0(10), 10, u"幽霊", kNothing},
    {"drag_onto_a_full_slot_whose_control_shows_none", DragFrom0(3), 3, u"", kSales},
};

INSTANTIATE_TEST_SUITE_P(Panel, ClickFollowsTheTable, ::testing::ValuesIn(kControlCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::test
