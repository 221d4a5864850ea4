// How the slots and the settings file pair captions with paths: one table of cases, each
// a settings file before, the user's gestures in the panel and other programs' edits of
// the file in order, and the file after the last save. After every case the buttons show
// what the file holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app_folder.h"
#include "platform/codepage.h"
#include "store/settings_location.h"
#include "store/slots.h"
#include "support/fake_drop.h"
#include "support/settings_file.h"
#include "support/shown_captions.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

using test::ReadBytes;

constexpr ConflictAnswer kOverwrite = ConflictAnswer::Overwrite;
constexpr ConflictAnswer kReread = ConflictAnswer::Reread;
using test::WriteBytes;

// A record of slot number slot; "/" in a path stands for the system's separator.
struct Rec {
    int slot;
    std::u16string caption;
    std::u16string path;
};

enum class Do {
    Swap,          // the user drags slot a onto slot b in edit mode
    Clear,         // the user drags slot a onto the discard area
    Drop,          // a file (path) dropped on slot a
    Save,          // edit mode left, or 閉じる
    SaveAsked,     // a save that meets a conflict, answered
    DropAsked,     // a drop (path on slot a) that meets a conflict, answered
    DropMeets,     // a drop (path on slot a) that meets a conflict, not answered yet
    Answer,        // the conflict waiting answered, the write then made
    AnswerMeets,   // the conflict waiting answered, the write then meeting another
    Load,          // a click in normal mode reads the file again
    OtherSets,     // another program rewrites the line of slot a (caption, path)
    OtherRemoves,  // another program deletes line a
    OtherNumbers,  // another program puts number in the first field of line a
    OtherWrites,   // another program writes line a as the bytes given (a line end included)
    FileHolds,     // the file holds exactly these records (the rest empty)
};

struct Step {
    Do what = Do::Save;
    int a = 0;
    int b = 0;
    std::u16string caption;
    std::u16string path;
    std::string number;
    std::vector<Rec> records;
    std::string bytes;
    ConflictAnswer answer = ConflictAnswer::Overwrite;
};

Step Made(Do what, int a = 0, int b = 0) {
    Step step;
    step.what = what;
    step.a = a;
    step.b = b;
    return step;
}

Step Swap(int a, int b) {
    return Made(Do::Swap, a, b);
}
Step Clear(int a) {
    return Made(Do::Clear, a);
}
Step Drop(int a, std::u16string path) {
    Step step = Made(Do::Drop, a);
    step.path = std::move(path);
    return step;
}
Step Save() {
    return Made(Do::Save);
}
Step SaveAsked(ConflictAnswer answer) {
    Step step = Made(Do::SaveAsked);
    step.answer = answer;
    return step;
}
Step DropAsked(int a, std::u16string path, ConflictAnswer answer) {
    Step step = Made(Do::DropAsked, a);
    step.path = std::move(path);
    step.answer = answer;
    return step;
}
Step DropMeets(int a, std::u16string path) {
    Step step = Made(Do::DropMeets, a);
    step.path = std::move(path);
    return step;
}
Step Answer(ConflictAnswer answer, Do what = Do::Answer) {
    Step step = Made(what);
    step.answer = answer;
    return step;
}
Step AnswerMeets(ConflictAnswer answer) {
    return Answer(answer, Do::AnswerMeets);
}
Step Load() {
    return Made(Do::Load);
}
Step OtherSets(int line, std::u16string caption, std::u16string path) {
    Step step = Made(Do::OtherSets, line);
    step.caption = std::move(caption);
    step.path = std::move(path);
    return step;
}
Step OtherRemoves(int line) {
    return Made(Do::OtherRemoves, line);
}
Step OtherNumbers(int line, std::string number) {
    Step step = Made(Do::OtherNumbers, line);
    step.number = std::move(number);
    return step;
}
Step OtherWrites(int line, std::string bytes) {
    Step step = Made(Do::OtherWrites, line);
    step.bytes = std::move(bytes);
    return step;
}
Step FileHolds(std::vector<Rec> records) {
    Step step = Made(Do::FileHolds);
    step.records = std::move(records);
    return step;
}

// A line of the file after the last save given as its bytes, as another program wrote it,
// and the caption the panel shows for it.
struct RawLine {
    int line;
    std::string bytes;
    std::u16string caption;
};

struct PairingCase {
    const char* name;
    std::vector<Rec> before;
    std::vector<Step> steps;
    std::vector<Rec> after;
    std::vector<RawLine> rawAfter = {};
    std::string tail = {};       // after the 40th record, before and after
    std::vector<int> gone = {};  // lines of the file before that it no longer holds
};

void PrintTo(const PairingCase& row, std::ostream* out) {
    *out << row.name;
}

std::u16string WithSeparators(std::u16string path) {
    std::replace(path.begin(), path.end(), u'/', platform::PathSeparator());
    return path;
}

std::string Cp932(const std::u16string& text) {
    return platform::ToCp932(text).value();
}

std::string RecordBytes(const std::string& number, const std::u16string& caption,
                        const std::u16string& path) {
    return test::Record(number, Cp932(caption), Cp932(WithSeparators(path)));
}

// 40 records as the panel writes them: those given, the rest empty.
std::string FileBytes(const std::vector<Rec>& records) {
    std::vector<std::string> lines(kSlotCount);
    for (int i = 0; i < kSlotCount; ++i) {
        lines[static_cast<std::size_t>(i)] = RecordBytes(std::to_string(i), u"", u"");
    }
    for (const Rec& r : records) {
        lines[static_cast<std::size_t>(r.slot)] =
            RecordBytes(std::to_string(r.slot), r.caption, r.path);
    }
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
    }
    return bytes;
}

// The file's lines, each with its CR LF, as a text editor sees them.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 2;
        lines.push_back(bytes.substr(start, next - start));
        start = next;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
    }
    return bytes;
}

class SlotPairing : public ::testing::TestWithParam<PairingCase> {
protected:
    std::u16string SettingsFile() const { return SettingsPathIn(folder.text()); }

    // Another program's edit of one line of the file.
    void EditLines(const Step& step) {
        std::vector<std::string> lines = Lines(ReadBytes(SettingsFile()));
        std::string& line = lines.at(static_cast<std::size_t>(step.a));
        switch (step.what) {
            case Do::OtherSets:
                line = RecordBytes(std::to_string(step.a), step.caption, step.path);
                break;
            case Do::OtherRemoves:
                lines.erase(lines.begin() + step.a);
                break;
            case Do::OtherWrites:
                line = step.bytes;
                break;
            default:  // Do::OtherNumbers
                line = "\"" + step.number + line.substr(line.find("\",\""));
                break;
        }
        WriteBytes(SettingsFile(), Joined(lines));
    }

    void Run(const Step& step) {
        const auto a = static_cast<std::int16_t>(step.a);
        switch (step.what) {
            case Do::Swap:
                SwapSlots(table, a, static_cast<std::int16_t>(step.b));
                break;
            case Do::Clear:
                ClearSlot(table, a);
                break;
            case Do::Drop:
                ASSERT_TRUE(
                    RegisterDroppedFile(table, a, test::FakeDrop(true, {WithSeparators(step.path)}))
                        .ok());
                break;
            case Do::Save:
                ASSERT_TRUE(SaveSlots(table).ok());
                break;
            case Do::SaveAsked:
                ASSERT_EQ(SaveSlots(table).kind(), ErrorKind::Conflict);
                ASSERT_TRUE(AnswerConflict(table, step.answer).ok());
                break;
            case Do::DropAsked:
                ASSERT_EQ(
                    RegisterDroppedFile(table, a, test::FakeDrop(true, {WithSeparators(step.path)}))
                        .kind(),
                    ErrorKind::Conflict);
                ASSERT_TRUE(AnswerConflict(table, step.answer).ok());
                break;
            case Do::DropMeets:
                ASSERT_EQ(
                    RegisterDroppedFile(table, a, test::FakeDrop(true, {WithSeparators(step.path)}))
                        .kind(),
                    ErrorKind::Conflict);
                break;
            case Do::Answer:
                ASSERT_TRUE(AnswerConflict(table, step.answer).ok());
                break;
            case Do::AnswerMeets:
                ASSERT_EQ(AnswerConflict(table, step.answer).kind(), ErrorKind::Conflict);
                break;
            case Do::Load:
                ASSERT_TRUE(LoadSlots(table, SettingsFile()).ok());
                break;
            case Do::FileHolds:
                ASSERT_EQ(ReadBytes(SettingsFile()), FileBytes(step.records));
                break;
            default:
                EditLines(step);
                break;
        }
    }

    test::TempFolder folder;
    Module1 table;
};

// The file expected after the last save: the records given, raw lines in their place, the tail.
std::string ExpectedBytes(const PairingCase& row) {
    std::vector<std::string> lines = Lines(FileBytes(row.after));
    for (const RawLine& raw : row.rawAfter) {
        lines.at(static_cast<std::size_t>(raw.line)) = raw.bytes;
    }
    for (auto line = row.gone.rbegin(); line != row.gone.rend(); ++line) {
        lines.erase(lines.begin() + *line);
    }
    return Joined(lines) + row.tail;
}

TEST_P(SlotPairing, TheFileAfterTheGesturesHoldsWhatTheUserAndOtherProgramsPutThere) {
    const PairingCase& row = GetParam();
    WriteBytes(SettingsFile(), FileBytes(row.before) + row.tail);
    ASSERT_TRUE(LoadSlots(table, SettingsFile()).ok());
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        ASSERT_NO_FATAL_FAILURE(Run(row.steps[i]));
    }
    EXPECT_EQ(ReadBytes(SettingsFile()), ExpectedBytes(row));
    Module1 expected;
    for (const Rec& r : row.after) {
        test::Show(expected, r.slot, r.caption);
    }
    for (const RawLine& raw : row.rawAfter) {
        test::Show(expected, raw.line, raw.caption);
    }
    EXPECT_EQ(table.ShownCaption, expected.ShownCaption) << "the panel shows what it wrote";
}

const std::vector<Rec> kBeforeTheMoves = {{0, u"a", u"pa"}, {4, u"b", u"pb"}, {5, u"c", u"pc"}};

// A drop on 5 asked while another panel's move links it to 0 and 4, answered 上書き; the
// write then meets a conflict on 0 and 4 alone (that panel moved them back), answered last.
std::vector<Step> DropOutsideTheSecondConflict(ConflictAnswer last) {
    return {OtherSets(0, u"c", u"pc"), OtherSets(4, u"a", u"pa"),
            OtherSets(5, u"", u""),    DropMeets(5, u"w/x.txt"),
            OtherSets(0, u"a", u"pa"), OtherSets(4, u"c", u"pc"),
            AnswerMeets(kOverwrite),   Answer(last)};
}

const PairingCase kCases[] = {
    // Paths travel with their slots.
    {"twins_dropped_keep_their_own_paths",
     {},
     {Drop(0, u"w/見積書.xlsx"), Drop(1, u"w/見積書.pdf"), Save()},
     {{0, u"見積書", u"w/見積書.xlsx"}, {1, u"見積書", u"w/見積書.pdf"}}},
    {"twins_swapped_take_their_paths_along",
     {{0, u"見積書", u"w/見積書.xlsx"}, {1, u"見積書", u"w/見積書.pdf"}, {2, u"表", u"w/表.ods"}},
     {Swap(1, 2), Swap(0, 9), Save()},
     {{1, u"表", u"w/表.ods"}, {2, u"見積書", u"w/見積書.pdf"}, {9, u"見積書", u"w/見積書.xlsx"}}},
    {"one_twin_cleared_the_other_keeps_its_path",
     {{0, u"見積書", u"w/見積書.xlsx"}, {1, u"見積書", u"w/見積書.pdf"}},
     {Clear(0), Save()},
     {{1, u"見積書", u"w/見積書.pdf"}}},
    {"empty_slots_gain_no_path",
     {{4, u"", u"/w/x"}, {5, u"c5", u"p5"}},
     {Clear(5), Save()},
     {{4, u"", u"/w/x"}}},
    {"a_save_without_change_keeps_every_record",
     {{0, u"報告①～", u"C:/書類/髙.xls"},
      {1, u"a,b", u" c "},
      {2, u"", u"hidden"},
      {3, u"報告①～", u"D:/other.xls"},
      {39, u"最後", u"/last"}},
     {Save()},
     {{0, u"報告①～", u"C:/書類/髙.xls"},
      {1, u"a,b", u" c "},
      {2, u"", u"hidden"},
      {3, u"報告①～", u"D:/other.xls"},
      {39, u"最後", u"/last"}}},
    {"a_chain_of_swaps_carries_each_path",
     {{0, u"a", u"pa"}, {1, u"b", u"pb"}, {2, u"c", u"pc"}},
     {Swap(0, 1), Swap(1, 2), Save()},
     {{0, u"b", u"pb"}, {1, u"c", u"pc"}, {2, u"a", u"pa"}}},
    {"swapped_back_after_a_save",
     {{0, u"a", u"pa"}, {1, u"b", u"pb"}},
     {Swap(0, 1), Save(), FileHolds({{0, u"b", u"pb"}, {1, u"a", u"pa"}}), Swap(1, 0), Save()},
     {{0, u"a", u"pa"}, {1, u"b", u"pb"}}},
    {"a_dotfile_keeps_its_whole_name",
     {},
     {Drop(1, u"home/.profile"), Save()},
     {{1, u".profile", u"home/.profile"}}},
    {"a_cleared_slot_takes_a_new_drop",
     {{2, u"old", u"p"}},
     {Clear(2), Drop(2, u"d/new.txt"), Save()},
     {{2, u"new", u"d/new.txt"}}},
    // A drop writes its own slot at once; swaps and clears elsewhere wait for the save.
    {"a_drop_leaves_pending_swaps_pending",
     {{3, u"週報", u"w/週報.odt"}, {7, u"Budget", u"w/Budget.ods"}},
     {Swap(3, 7), Drop(12, u"w/議事録.txt"),
      FileHolds({{3, u"週報", u"w/週報.odt"},
                 {7, u"Budget", u"w/Budget.ods"},
                 {12, u"議事録", u"w/議事録.txt"}}),
      Save()},
     {{3, u"Budget", u"w/Budget.ods"},
      {7, u"週報", u"w/週報.odt"},
      {12, u"議事録", u"w/議事録.txt"}}},
    {"a_drop_on_a_swapped_slot_replaces_what_it_shows",
     {{3, u"週報", u"w/週報.odt"}, {7, u"Budget", u"w/Budget.ods"}},
     {Swap(3, 7), Drop(7, u"w/新しい議題.txt"), Save()},
     {{3, u"Budget", u"w/Budget.ods"}, {7, u"新しい議題", u"w/新しい議題.txt"}}},
    // Another program's edits survive; the user's changes win for their own slots only.
    {"another_programs_rename_and_addition_survive",
     {{0, u"経費", u"w/経費.pdf"}, {3, u"週報", u"w/週報.odt"}},
     {OtherSets(0, u"経費 2026", u"w/経費 2026.pdf"), OtherSets(2, u"新規", u"w/新規.txt"),
      Swap(3, 4), Save()},
     {{0, u"経費 2026", u"w/経費 2026.pdf"},
      {2, u"新規", u"w/新規.txt"},
      {4, u"週報", u"w/週報.odt"}}},
    {"another_panels_saved_swap_survives_a_save_without_change",
     {{3, u"週報", u"w/週報.odt"}, {7, u"Budget", u"w/Budget.ods"}},
     {OtherSets(3, u"Budget", u"w/Budget.ods"), OtherSets(7, u"週報", u"w/週報.odt"), Save(),
      Load()},
     {{3, u"Budget", u"w/Budget.ods"}, {7, u"週報", u"w/週報.odt"}}},
    // Where another program changed a slot the panel changed too, the user is asked; the
    // answer holds for the slots linked to it, and the others merge.
    {"an_edited_swapped_slot_overwritten",
     {{0, u"経費", u"w/経費.pdf"}, {3, u"週報", u"w/週報.odt"}, {7, u"Budget", u"w/Budget.ods"}},
     {Swap(3, 7), OtherSets(3, u"週報 改", u"w/週報 改.odt"),
      OtherSets(0, u"経費 改", u"w/経費2.pdf"), SaveAsked(kOverwrite)},
     {{0, u"経費 改", u"w/経費2.pdf"},
      {3, u"Budget", u"w/Budget.ods"},
      {7, u"週報", u"w/週報.odt"}}},
    {"an_edited_swapped_slot_reread",
     {{0, u"経費", u"w/経費.pdf"}, {3, u"週報", u"w/週報.odt"}, {7, u"Budget", u"w/Budget.ods"}},
     {Swap(3, 7), OtherSets(3, u"週報 改", u"w/週報 改.odt"),
      OtherSets(0, u"経費 改", u"w/経費2.pdf"), SaveAsked(kReread)},
     {{0, u"経費 改", u"w/経費2.pdf"},
      {3, u"週報 改", u"w/週報 改.odt"},
      {7, u"Budget", u"w/Budget.ods"}}},
    {"a_clear_against_another_programs_entry_overwritten",
     {{4, u"a", u"pa"}},
     {Clear(4), OtherSets(4, u"b", u"pb"), SaveAsked(kOverwrite)},
     {}},
    {"a_clear_against_another_programs_entry_reread",
     {{4, u"a", u"pa"}},
     {Clear(4), OtherSets(4, u"b", u"pb"), SaveAsked(kReread)},
     {{4, u"b", u"pb"}}},
    // Another panel swapped 0 and 1 and saved; this one, still showing a b c, swapped 1 and 2.
    {"swaps_sharing_a_slot_overwritten",
     {{0, u"a", u"pa"}, {1, u"b", u"pb"}, {2, u"c", u"pc"}},
     {Swap(1, 2), OtherSets(0, u"b", u"pb"), OtherSets(1, u"a", u"pa"), SaveAsked(kOverwrite)},
     {{0, u"a", u"pa"}, {1, u"c", u"pc"}, {2, u"b", u"pb"}}},
    {"swaps_sharing_a_slot_reread",
     {{0, u"a", u"pa"}, {1, u"b", u"pb"}, {2, u"c", u"pc"}},
     {Swap(1, 2), OtherSets(0, u"b", u"pb"), OtherSets(1, u"a", u"pa"), SaveAsked(kReread)},
     {{0, u"b", u"pb"}, {1, u"a", u"pa"}, {2, u"c", u"pc"}}},
    {"a_clear_in_the_file_against_a_swap_overwritten",
     {{2, u"c", u"pc"}, {3, u"d", u"pd"}},
     {Swap(2, 3), OtherSets(2, u"", u""), SaveAsked(kOverwrite)},
     {{2, u"d", u"pd"}, {3, u"c", u"pc"}}},
    {"a_clear_in_the_file_against_a_swap_reread",
     {{2, u"c", u"pc"}, {3, u"d", u"pd"}},
     {Swap(2, 3), OtherSets(2, u"", u""), SaveAsked(kReread)},
     {{3, u"d", u"pd"}}},
    {"a_drop_in_the_file_against_a_swap_overwritten",
     {{2, u"c", u"pc"}, {3, u"d", u"pd"}},
     {Swap(2, 3), OtherSets(2, u"x", u"px"), SaveAsked(kOverwrite)},
     {{2, u"d", u"pd"}, {3, u"c", u"pc"}}},
    {"a_drop_in_the_file_against_a_swap_reread",
     {{2, u"c", u"pc"}, {3, u"d", u"pd"}},
     {Swap(2, 3), OtherSets(2, u"x", u"px"), SaveAsked(kReread)},
     {{2, u"x", u"px"}, {3, u"d", u"pd"}}},
    // A drop while a swap waits: the slots linked to the swap stay as the panel read them,
    // though another panel's swap of 1 and 9 reached the file meanwhile, so that the save
    // still sees that change (and no record comes out twice, whatever the answer).
    {"a_pending_swap_meets_another_after_a_drop_overwritten",
     {{1, u"b", u"pb"}, {2, u"c", u"pc"}, {9, u"z", u"pz"}},
     {Swap(1, 2), OtherSets(1, u"z", u"pz"), OtherSets(9, u"b", u"pb"), Drop(7, u"w/x.txt"),
      SaveAsked(kOverwrite)},
     {{1, u"c", u"pc"}, {2, u"b", u"pb"}, {7, u"x", u"w/x.txt"}, {9, u"z", u"pz"}}},
    {"a_pending_swap_meets_another_after_a_drop_reread",
     {{1, u"b", u"pb"}, {2, u"c", u"pc"}, {9, u"z", u"pz"}},
     {Swap(1, 2), OtherSets(1, u"z", u"pz"), OtherSets(9, u"b", u"pb"), Drop(7, u"w/x.txt"),
      SaveAsked(kReread)},
     {{1, u"z", u"pz"}, {2, u"c", u"pc"}, {7, u"x", u"w/x.txt"}, {9, u"b", u"pb"}}},
    // This panel drops on a slot another panel's swap changed: the drop's write is asked.
    {"a_drop_against_a_swap_in_the_file_overwritten",
     {{2, u"c", u"pc"}, {3, u"d", u"pd"}},
     {OtherSets(2, u"d", u"pd"), OtherSets(3, u"c", u"pc"), DropAsked(2, u"w/x.txt", kOverwrite),
      FileHolds({{2, u"x", u"w/x.txt"}, {3, u"d", u"pd"}}), Save()},
     {{2, u"x", u"w/x.txt"}, {3, u"d", u"pd"}}},
    {"a_drop_against_a_swap_in_the_file_reread",
     {{2, u"c", u"pc"}, {3, u"d", u"pd"}},
     {OtherSets(2, u"d", u"pd"), OtherSets(3, u"c", u"pc"), DropAsked(2, u"w/x.txt", kReread),
      FileHolds({{2, u"d", u"pd"}, {3, u"c", u"pc"}}), Save()},
     {{2, u"d", u"pd"}, {3, u"c", u"pc"}}},
    // Another panel moves a to 4 and c to 0 and empties 5; this panel drops x on 5, which
    // links 0, 4 and 5. While it is asked, that panel puts a and c back: the write after
    // 上書き meets a conflict on 0 and 4 alone. Whatever the second answer, the drop on 5,
    // outside it, is written.
    {"a_drop_outside_the_second_conflict_after_overwrite_then_reread",
     kBeforeTheMoves,
     DropOutsideTheSecondConflict(kReread),
     {{0, u"a", u"pa"}, {4, u"c", u"pc"}, {5, u"x", u"w/x.txt"}}},
    {"a_drop_outside_the_second_conflict_after_overwrite_twice",
     kBeforeTheMoves,
     DropOutsideTheSecondConflict(kOverwrite),
     {{0, u"a", u"pa"}, {4, u"b", u"pb"}, {5, u"x", u"w/x.txt"}}},
    {"a_drop_keeps_another_programs_edit",
     {{5, u"e", u"pe"}},
     {OtherSets(5, u"e2", u"pe2"), Drop(6, u"w/f.txt"), Save()},
     {{5, u"e2", u"pe2"}, {6, u"f", u"w/f.txt"}}},
    {"a_click_shows_another_programs_edit_and_a_save_keeps_it",
     {{5, u"e", u"pe"}},
     {OtherSets(5, u"e2", u"pe2"), Load(), Swap(5, 6), Save()},
     {{6, u"e2", u"pe2"}}},
    // A record whose number another program spoiled is no record: its line stays as it is
    // and names no slot; a record another program deleted stays deleted.
    {"a_record_whose_number_was_spoiled_stays_its_line",
     {{5, u"資料", u"w/資料.pdf"}, {6, u"x", u"px"}},
     {OtherNumbers(5, "5x"), Swap(6, 7), Save()},
     {{7, u"x", u"px"}},
     {{5, RecordBytes("5x", u"資料", u"w/資料.pdf"), u""}}},
    {"a_deleted_record_stays_deleted_and_the_others_keep_theirs",
     {{5, u"資料", u"w/資料.pdf"}, {6, u"x", u"px"}, {39, u"最後", u"w/最後.png"}},
     {OtherRemoves(5), Swap(6, 8), Save()},
     {{8, u"x", u"px"}, {39, u"最後", u"w/最後.png"}},
     {},
     {},
     {5}},
    // Twins whose numbers another program spoiled stay as they are; a save changes them not.
    {"a_placed_twin_beside_a_renumbered_twin",
     {{0, u"見積書", u"w/見積書.xlsx"}, {1, u"見積書", u"w/見積書.pdf"}},
     {OtherNumbers(1, "1x"), Save(), Load()},
     {{0, u"見積書", u"w/見積書.xlsx"}},
     {{1, RecordBytes("1x", u"見積書", u"w/見積書.pdf"), u""}}},
    {"two_renumbered_twins",
     {{0, u"見積書", u"w/見積書.xlsx"}, {1, u"見積書", u"w/見積書.pdf"}},
     {OtherNumbers(0, "x"), OtherNumbers(1, "y"), Save(), Load()},
     {},
     {{0, RecordBytes("x", u"見積書", u"w/見積書.xlsx"), u""},
      {1, RecordBytes("y", u"見積書", u"w/見積書.pdf"), u""}}},
    {"an_empty_renumbered_slot_gains_no_path",
     {{4, u"", u"/w/x"}, {5, u"c5", u"p5"}},
     {OtherNumbers(4, "4x"), Load(), Swap(4, 6), Save()},
     {{5, u"c5", u"p5"}},
     {{4, RecordBytes("4x", u"", u"/w/x"), u""}}},
    // A drop on a slot that no record names adds its record after the lower slot's.
    {"a_drop_on_a_renumbered_slot",
     {{5, u"資料", u"w/資料.pdf"}, {6, u"x", u"px"}},
     {OtherNumbers(5, "5x"), DropAsked(5, u"w/新.txt", kOverwrite), Save()},
     {{6, u"x", u"px"}},
     {{5, RecordBytes("5", u"新", u"w/新.txt") + RecordBytes("5x", u"資料", u"w/資料.pdf"),
       u"新"}}},
    // Of two records with one number the later one shows on the slot, and is the one a
    // save rewrites; the earlier one stays.
    {"the_later_of_two_records_of_a_number_is_rewritten",
     {{3, u"a", u"pa"}, {20, u"b", u"pb"}},
     {OtherNumbers(20, "3"), Load(), Swap(3, 4), Save()},
     {{4, u"b", u"pb"}},
     {{3, RecordBytes("3", u"a", u"pa"), u""}, {20, RecordBytes("3", u"", u""), u""}}},
    // What the panel did not change stays as the file held it, byte for byte.
    {"another_programs_odd_records_survive_a_swap_elsewhere",
     {{0, u"a", u"pa"}, {1, u"b", u"pb"}},
     {OtherWrites(2,
                  "\"2\",\"\x8E\xD0\x92\xB7\x82\xCC\"\"\x8E\x8A\"\",\"/home/u/\"\"q\"\".txt\"\r\n"),
      OtherWrites(3, "\"3\",\"a\x80\",\"b\xFF\"\r\n"), OtherWrites(4, " \"4\" , \"c4\" ,\"p4\"\n"),
      Swap(0, 1), Save()},
     {{0, u"b", u"pb"}, {1, u"a", u"pa"}},
     {{2, "\"2\",\"\x8E\xD0\x92\xB7\x82\xCC\"\"\x8E\x8A\"\",\"/home/u/\"\"q\"\".txt\"\r\n",
       u"社長の\"至\","},
      {3, "\"3\",\"a\x80\",\"b\xFF\"\r\n", u"a\uF780"},
      {4, " \"4\" , \"c4\" ,\"p4\"\n", u"c4"}}},
    {"what_follows_the_fortieth_record_stays",
     {{0, u"a", u"pa"}, {39, u"z", u"pz"}},
     {Swap(0, 39), Save()},
     {{0, u"z", u"pz"}, {39, u"a", u"pa"}},
     {},
     "\"40\",\"x\",\"y\"\r\nnotes of another program\n"},
};

INSTANTIATE_TEST_SUITE_P(Store, SlotPairing, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PairingCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace brennik
