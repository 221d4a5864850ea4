// Panels, as processes of their own, whose edits overlap: two panels that load the file and
// then change the same slots one after the other, the second answering its question either
// way; and three panels making random swaps, clears and drops on the same few slots,
// answering as the case says. No record comes out twice, and none vanishes unless a user
// took it out (cleared it, dropped a file over it, or answered 上書き over it).
// BRENNIK_SHARING_ROUNDS sets the random cases' rounds (bench/sharing-rounds.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sharing/editor_text.h"
#include "sharing/save_window.h"
#include "sharing/shared_run.h"
#include "sharing/sharing_rounds.h"
#include "sharing/sharing_runs.h"
#include "store/slots.h"
#include "support/record_check.h"

namespace brennik::sharing {
namespace {

using Steps = std::vector<std::string>;

// The first panel: loads, and once both have loaded makes its edits, then says it is done.
Steps First(Steps edits) {
    Steps steps{"load", "put:first-loaded", "await:second-loaded"};
    steps.insert(steps.end(), edits.begin(), edits.end());
    steps.push_back("put:first-done");
    return steps;
}

// The second panel: loads, and once the first is done makes its edits on the view it loaded,
// answering its conflicts with answer.
Steps Second(Steps edits, const std::string& answer) {
    Steps steps{"load", "put:second-loaded", "await:first-loaded", "await:first-done",
                "answer:" + answer};
    steps.insert(steps.end(), edits.begin(), edits.end());
    return steps;
}

std::vector<std::filesystem::path> Script(const Steps& steps) {
    std::vector<std::filesystem::path> arguments{"script"};
    arguments.insert(arguments.end(), steps.begin(), steps.end());
    return arguments;
}

// What slots 0 to 3 hold afterwards: a digit, the starting record of that slot; a name, the
// file of that name dropped from the shared folder; "_", nothing.
test::SlotRecord Expected(const std::string& slot) {
    if (slot == "_") {
        return {};
    }
    if (std::ranges::all_of(slot, [](char c) { return c >= '0' && c <= '9'; })) {
        return OverlapStartingRecords()[static_cast<std::size_t>(std::stoi(slot))];
    }
    return SharedFile(slot);
}

struct OverlapCase {
    const char* name;
    Steps first;
    Steps second;  // its edits, for each answer
    std::vector<std::string> overwritten;
    std::vector<std::string> reread;
};

void PrintTo(const OverlapCase& row, std::ostream* out) {
    *out << row.name;
}

const char* const kAnswers[] = {"overwrite", "reread"};

class OverlappingEdits : public ::testing::TestWithParam<std::tuple<OverlapCase, const char*>>,
                         protected SharedRun {
protected:
    void SetUp() override { settings.WriteRecords(OverlapStartingRecords()); }
};

TEST_P(OverlappingEdits, AreAskedAndTheFileHoldsTheArrangementTheAnswerChose) {
    const auto& [row, answer] = GetParam();
    RunningProcess one = Start("first", Script(First(row.first)));
    RunningProcess two = Start("second", Script(Second(row.second, answer)));
    EXPECT_NE(Finish(one).find(" asked 0\n"), std::string::npos) << "the first panel was asked";
    EXPECT_NE(Finish(two).find(" asked 1\n"), std::string::npos) << "the second was not asked";

    const std::vector<std::string>& slots =
        std::string(answer) == "overwrite" ? row.overwritten : row.reread;
    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        const test::SlotRecord expected =
            k < slots.size() ? Expected(slots[k]) : OverlapStartingRecords()[k];
        EXPECT_EQ(table.ShownCaption[k], expected.caption) << "slot " << k;
        EXPECT_EQ(table.ShownPath[k], expected.path) << "slot " << k;
    }
}

const OverlapCase kOverlaps[] = {
    // The first swaps 0 and 1; the second, still showing 0 1 2, swaps 1 and 2.
    {"swaps_sharing_a_slot",
     {"swap:0:1", "save"},
     {"swap:1:2", "save"},
     {"0", "2", "1"},
     {"1", "0", "2"}},
    {"clear_against_swap",
     {"clear:2", "save"},
     {"swap:2:3", "save"},
     {"0", "1", "3", "2"},
     {"0", "1", "_", "3"}},
    {"drop_against_swap",
     {"drop:2:plan"},
     {"swap:2:3", "save"},
     {"0", "1", "3", "2"},
     {"0", "1", "plan", "3"}},
    // The second drops plan over 2, which it still shows on slot 2.
    {"swap_against_drop",
     {"swap:2:3", "save"},
     {"drop:2:plan", "save"},
     {"0", "1", "plan", "3"},
     {"0", "1", "3", "2"}},
};

INSTANTIATE_TEST_SUITE_P(
    Sharing, OverlappingEdits,
    ::testing::Combine(::testing::ValuesIn(kOverlaps), ::testing::ValuesIn(kAnswers)),
    [](const ::testing::TestParamInfo<std::tuple<OverlapCase, const char*>>& row) {
        return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param);
    });

// What one process of a random run reported.
struct Reported {
    int made = 0;
    int lost = 0;
    int doubled = 0;
    int asked = 0;
    std::vector<std::string> added;
    std::vector<std::string> discarded;
};

Reported Parse(const std::string& report) {
    Reported parsed;
    std::istringstream lines(report);
    std::string word;
    std::string line;
    std::getline(lines, line);
    std::istringstream first(line);
    first >> word >> parsed.made >> word >> parsed.lost >> word >> parsed.doubled >> word >>
        parsed.asked;
    while (std::getline(lines, line)) {
        if (line.starts_with("added ")) {
            parsed.added.push_back(line.substr(6));
        } else if (line.starts_with("discarded ")) {
            parsed.discarded.push_back(line.substr(10));
        }
    }
    return parsed;
}

std::u16string Text(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

struct RandomCase {
    const char* name;
    int panels;
    int rounds;
    const char* answering;
    bool editors;  // an editor of each style beside the panels, on slots of its own
};

void PrintTo(const RandomCase& row, std::ostream* out) {
    *out << row.name;
}

// What the editors of a run made, and what of it the file no longer holds at the end.
struct EditorTally {
    int made = 0;
    int lost = 0;
};

class RandomOverlaps : public ::testing::TestWithParam<RandomCase>, protected SharedRun {
protected:
    // With editors, no record names the appending editor's slot: its first edit adds one.
    void SetUp() override {
        std::string bytes = test::SettingsBytes(OverlapStartingRecords());
        if (GetParam().editors) {
            const std::string line =
                test::Record(std::to_string(kAppendSlot),
                             test::Cp932(OverlapStartingRecords()[kAppendSlot].caption),
                             test::Cp932(OverlapStartingRecords()[kAppendSlot].path));
            bytes.erase(bytes.find(line), line.size());
        }
        settings.Write(bytes);
    }

    void StartEditors() {
        for (const EditorKind kind : kEditorKinds) {
            editors_.emplace_back(kind, Start(EditorName(kind), {EditorName(kind)}));
        }
    }

    // Once the panels are done: every editor's last change is in the file, and every line
    // the appending one added, once; the records they put in are counted as made, those
    // they replaced as taken out.
    EditorTally FinishEditors(std::map<std::u16string, std::u16string>& made,
                              std::set<std::u16string>& takenOut) {
        PutMark(StopMark(signals.path()));
        EditorTally tally;
        const std::u16string text = TextOfFile(settings.Bytes()).text;
        for (auto& [kind, editor] : editors_) {
            const Reported reported = Parse(Finish(editor));
            tally.made += reported.made;
            tally.lost += reported.lost + reported.doubled;
            if (reported.made == 0) {
                // Four editors race for the panels' few moments in a short run: one may get
                // none, and then has nothing of its own in the file to look for.
                std::cout << "sharing: " << editor.label << " found no moment to edit in\n";
                continue;
            }
            const int slot = EditorSlot(kind);
            const test::SlotRecord last =
                kind == EditorKind::Append ? AppendedRecord() : EditedRecord(slot, reported.made);
            takenOut.insert(OverlapStartingRecords()[static_cast<std::size_t>(slot)].caption);
            made[last.caption] = last.path;
            for (int edit = 2; kind == EditorKind::Append && edit <= reported.made; ++edit) {
                const int held = LinesEqualTo(text, AppendedComment(edit));
                EXPECT_EQ(held, 1) << "appended line " << edit;
                tally.lost += held == 1 ? 0 : 1;
            }
        }
        EXPECT_GT(tally.made, 0) << "no editor found a moment to edit in";
        return tally;
    }

private:
    std::vector<std::pair<EditorKind, RunningProcess>> editors_;
};

TEST_P(RandomOverlaps, NoRecordComesOutTwiceAndNoneVanishesUnlessAUserTookItOut) {
    const RandomCase& row = GetParam();
    const int rounds = RoundsOr(row.rounds);
    std::vector<RunningProcess> panels;
    for (int p = 0; p < row.panels; ++p) {
        std::vector<std::filesystem::path> arguments{"overlap", std::to_string(p),
                                                     std::to_string(rounds), row.answering};
        if (row.editors) {
            arguments.emplace_back("editors");
        }
        panels.push_back(Start("panel" + std::to_string(p), arguments, p % 2 == 1));
    }
    if (row.editors) {
        StartEditors();
    }
    StartWhenLoaded(row.panels);
    std::map<std::u16string, std::u16string> made;
    const test::SlotRecords starting = OverlapStartingRecords();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!row.editors || slot != kAppendSlot) {
            const test::SlotRecord& record = starting[static_cast<std::size_t>(slot)];
            made[record.caption] = record.path;
        }
    }
    std::set<std::u16string> takenOut;
    int asked = 0;
    int doubled = 0;
    for (RunningProcess& panel : panels) {
        const Reported reported = Parse(Finish(panel));
        for (const std::string& caption : reported.added) {
            made[Text(caption)] = SharedFile(caption).path;
        }
        for (const std::string& caption : reported.discarded) {
            takenOut.insert(Text(caption));
        }
        asked += reported.asked;
        doubled += reported.doubled;
    }
    const EditorTally editors = row.editors ? FinishEditors(made, takenOut) : EditorTally{};

    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    const test::RecordCheck check = test::CheckRecords(table, made, takenOut);
    EXPECT_EQ(check.lost, std::vector<std::u16string>{}) << "vanished though nobody took them out";
    EXPECT_EQ(check.doubled, std::vector<std::u16string>{}) << "held more than once";
    EXPECT_EQ(check.wrongPath, std::vector<std::u16string>{}) << "held with another path";
    const auto lost = static_cast<int>(check.lost.size() + check.wrongPath.size());
    doubled += static_cast<int>(check.doubled.size());
    const double perThousand = 1000.0 * (lost + doubled) / (row.panels * std::max(rounds, 1));
    std::cout << "sharing: overlap: " << row.name << ": " << row.panels << " panels x " << rounds
              << " rounds, asked " << asked << ", lost " << lost << ", doubled " << doubled << " ("
              << perThousand << " per 1,000 rounds)";
    if (row.editors) {
        std::cout << ", editors' changes " << editors.made << ", lost " << editors.lost;
    }
    std::cout << "\n";
}

const RandomCase kRandomCases[] = {
    {"three_panels_answering_either", 3, 20, "either", false},
    {"three_panels_overwriting", 3, 20, "overwrite", false},
    {"three_panels_rereading", 3, 20, "reread", false},
    {"three_panels_beside_editors_of_each_style", 3, 10, "either", true},
};

INSTANTIATE_TEST_SUITE_P(Sharing, RandomOverlaps, ::testing::ValuesIn(kRandomCases),
                         [](const ::testing::TestParamInfo<RandomCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace brennik::sharing
