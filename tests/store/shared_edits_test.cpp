// Three panels in one process on one settings file, taking turns at random: swaps, clears and
// drops on the same six slots, saves, and now and then a load, each question answered as the
// case says. Where the sharing tests leave the interleaving to the processes' timing, this
// one goes through thousands of orders the same way every run. After every write the file
// holds no record twice, and at the end every record that no user took out is there once.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/app_folder.h"
#include "store/slots.h"
#include "support/answering_panel.h"
#include "support/record_check.h"
#include "support/settings_folder.h"

namespace brennik {
namespace {

constexpr int kPanels = 3;
// Few slots for three panels, so that their edits collide; the slots from 6 on are never edited,
// yet their records must also be in the file at the end.
constexpr int kSharedSlots = 6;

// Widens byte by byte, which is right for ASCII only.
std::u16string Text(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

// Captions must differ from one another, since the test tracks each record by its caption alone.
test::SlotRecords Starting() {
    test::SlotRecords records;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const std::u16string name = Text("slot" + std::to_string(i));
        records[i] = {name, name + u".txt"};
    }
    return records;
}

// The step number keeps every dropped record's caption unique within a run: step 17 gives
// "drop17".
test::SlotRecord Dropped(int step) {
    const std::u16string name = Text("drop" + std::to_string(step));
    const std::u16string separator(1, platform::PathSeparator());
    return {name, separator + u"shared" + separator + name + u".txt"};
}

struct EditsCase {
    const char* name;
    test::Answering answering;
    unsigned seed;
};

void PrintTo(const EditsCase& row, std::ostream* out) {
    *out << row.name;
}

class SharedEdits : public ::testing::TestWithParam<EditsCase> {};

TEST_P(SharedEdits, NoRecordComesOutTwiceAndNoneVanishesUnlessAUserTookItOut) {
    test::SettingsFolder settings;
    settings.WriteRecords(Starting());
    // The path each caption must have; dropped records join after the loop, once the panels tell
    // which they added.
    std::map<std::u16string, std::u16string> made;
    for (const test::SlotRecord& record : Starting()) {
        made[record.caption] = record.path;
    }
    std::vector<test::AnsweringPanel> panels;
    for (int p = 0; p < kPanels; ++p) {
        // Each panel gets a seed of its own, apart from the test's: with seed 1 the panels get 2,
        // 3 and 4.
        panels.emplace_back(settings.path(), GetParam().answering,
                            GetParam().seed + 1 + static_cast<unsigned>(p));
        ASSERT_TRUE(panels.back().Load().ok());
    }
    std::mt19937 random(GetParam().seed);
    // Both bounds are included, hence the "- 1" where an index is drawn.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int asked = 0;
    for (int step = 0; step < 3000; ++step) {
        test::AnsweringPanel& panel = panels[static_cast<std::size_t>(pick(0, kPanels - 1))];
        const int slot = pick(0, kSharedSlots - 1);
        Status written = Status::Ok();
        // Of ten equally likely draws one loads, two save, one clears, one drops and five swap.
        // Clearing and swapping leave the status at Ok.
        switch (pick(0, 9)) {
            case 0:
                written = panel.Load();
                break;
            case 1:
            case 2:
                written = panel.Save();
                break;
            case 3:
                panel.Clear(slot);
                break;
            case 4:
                written = panel.Drop(slot, Dropped(step));
                break;
            default:
                // The offset runs from 1 to 5, so a slot is never swapped with itself: slot 4 with
                // offset 3 gives 7 % 6 = 1.
                panel.Swap(slot, (slot + pick(1, kSharedSlots - 1)) % kSharedSlots);
                break;
        }
        ASSERT_TRUE(written.ok()) << "step " << step;
        ASSERT_EQ(panel.DoubledInFile(), 0) << "step " << step;
    }
    // Edits still waiting in a panel must reach the file before the records are counted, and
    // before the panels' lists are read, as these saves can raise questions too.
    for (test::AnsweringPanel& panel : panels) {
        ASSERT_TRUE(panel.Save().ok());
    }
    // Gathered over all panels, because one panel may discard a record that another added.
    std::set<std::u16string> takenOut;
    for (const test::AnsweringPanel& panel : panels) {
        for (const test::SlotRecord& record : panel.added()) {
            made[record.caption] = record.path;
        }
        for (const test::SlotRecord& record : panel.discarded()) {
            takenOut.insert(record.caption);
        }
        asked += panel.asked();
    }
    // Without enough questions the run would pass while hardly testing conflicts.
    EXPECT_GT(asked, 100) << "the panels' edits were to overlap";
    // A fresh table shows what the file holds, not what a panel remembers.
    Module1 file;
    ASSERT_TRUE(LoadSlots(file, settings.path()).ok());
    // Comparing with empty lists makes a failure print the captions concerned.
    const test::RecordCheck check = test::CheckRecords(file, made, takenOut);
    EXPECT_EQ(check.lost, std::vector<std::u16string>{}) << "vanished though nobody took them out";
    EXPECT_EQ(check.doubled, std::vector<std::u16string>{}) << "held more than once";
    EXPECT_EQ(check.wrongPath, std::vector<std::u16string>{}) << "held with another path";
}

INSTANTIATE_TEST_SUITE_P(
    Store, SharedEdits,
    ::testing::Values(EditsCase{"answering_either", test::Answering::Either, 1},
                      EditsCase{"answering_either_again", test::Answering::Either, 2},
                      EditsCase{"overwriting", test::Answering::Overwrite, 3},
                      EditsCase{"rereading", test::Answering::Reread, 4}),
    [](const ::testing::TestParamInfo<EditsCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik
