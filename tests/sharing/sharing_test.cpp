// Panels that share one settings file, as processes of their own, with editors that
// rewrite it meanwhile: after the run the file holds the last change of every one of them,
// and none of them found its earlier changes lost along the way. Each panel's saves hold
// the moment between their read and their replacement open (for a while, or for an
// editor to change the file then), so that the others' saves meet it.
// BRENNIK_SHARING_ROUNDS sets the rounds of every case (bench/sharing-rounds.sh). Every
// panel loads the file before any starts its rounds. BRENNIK_SHARING_SECOND_MOUNT=FROM=TO
// gives every second panel the settings file through another mount of the same share, as a
// panel on another computer (tests/netfs).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/native_path.h"
#include "sharing/save_window.h"
#include "sharing/shared_run.h"
#include "sharing/sharing_rounds.h"
#include "store/slots.h"

namespace brennik::sharing {
namespace {

struct SharingCase {
    const char* name;
    int panels;
    int rounds;
    int holdMs;  // how long each save holds the moment open when no editor takes it
    bool inPlaceEditor;
    bool renameOverEditor;
};

void PrintTo(const SharingCase& row, std::ostream* out) {
    *out << row.name;
}

// "made N" of a report; -1 without one.
int MadeIn(const std::string& report) {
    return report.starts_with("made ") ? std::atoi(report.c_str() + 5) : -1;
}

class SharedSettings : public ::testing::TestWithParam<SharingCase>, protected SharedRun {
protected:
    void SetUp() override { settings.WriteRecords(StartingRecords()); }
};

TEST_P(SharedSettings, TheFileEndsWithEveryonesLastChangeAndNobodyLostOneOnTheWay) {
    const SharingCase& row = GetParam();
    const int rounds = RoundsOr(row.rounds);
    const bool editors = row.inPlaceEditor || row.renameOverEditor;
    const std::string widening = editors ? "editors" : std::to_string(row.holdMs);
    std::vector<RunningProcess> panels;
    for (int p = 0; p < row.panels; ++p) {
        panels.push_back(Start("panel" + std::to_string(p),
                               {"panel", std::to_string(p), std::to_string(rounds), widening},
                               p % 2 == 1));
    }
    std::vector<std::pair<int, RunningProcess>> editorRuns;
    if (row.inPlaceEditor) {
        editorRuns.emplace_back(kInPlaceSlot, Start("in-place", {"in-place"}));
    }
    if (row.renameOverEditor) {
        editorRuns.emplace_back(kRenameOverSlot, Start("rename-over", {"rename-over"}));
    }
    StartWhenLoaded(row.panels);
    for (RunningProcess& panel : panels) {
        Finish(panel);
    }
    PutMark(StopMark(signals.path()));

    test::SlotRecords expected = StartingRecords();
    for (int p = 0; p < row.panels; ++p) {
        const PanelSlots last = PanelSlotsAfter(p, rounds);
        expected[static_cast<std::size_t>(FirstSlotOf(p))] = last.first;
        expected[static_cast<std::size_t>(FirstSlotOf(p) + 1)] = last.second;
    }
    int edits = 0;
    for (auto& [slot, editor] : editorRuns) {
        const int made = MadeIn(Finish(editor));
        EXPECT_GT(made, 0) << editor.label << " found no moment to edit in";
        expected[static_cast<std::size_t>(slot)] = EditedRecord(slot, made);
        edits += made;
    }
    if (editors) {
        EXPECT_EQ(edits, 2 * rounds * row.panels) << "every save's moment taken by an editor";
    }

    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    for (int k = 0; k < kSlotCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        EXPECT_EQ(table.ShownCaption[slot], expected[slot].caption) << "slot " << k;
        EXPECT_EQ(table.ShownPath[slot], expected[slot].path) << "slot " << k;
    }
    EXPECT_EQ(test::EntryNames(settings.folder().text()),
              (std::vector<std::u16string>{u"設定.txt", u"設定.txt.lock"}));
}

const SharingCase kCases[] = {
    {"two_panels", 2, 40, 2, false, false},
    {"three_panels", 3, 30, 2, false, false},
    {"three_panels_without_a_pause", 3, 60, 0, false, false},
    {"two_panels_and_an_in_place_rewriter", 2, 25, 0, true, false},
    {"two_panels_and_a_rename_over_editor", 2, 25, 0, false, true},
    {"three_panels_and_both_editors", 3, 20, 0, true, true},
};

INSTANTIATE_TEST_SUITE_P(Sharing, SharedSettings, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SharingCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace brennik::sharing
