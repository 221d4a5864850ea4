// The window's gestures as the behaviour layer answers them: each row starts a panel on a
// settings file of its own, puts it in a mode, makes the gestures, and looks at the slot
// captions, the settings file, the launcher's calls and whether the program ended.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "panel_rig.h"
#include "support/expected_calls.h"
#include "support/fake_drop.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

using panel::Form1Behaviour;
using panel::ReleaseTarget;

// The mode a case starts in and, as endMode, the one it must finish in. The layer has no such
// type: the test reads its mode from EditMode() and from the marker on Label1.
enum class Mode { Normal, Edit };

// What happens to the settings file after start-up and before the gestures.
enum class FileChange { None, Rewritten, Blocked };

// A gesture of the user, as the window hands it to the layer.
using Gesture = std::function<void(Form1Behaviour&)>;

// A press on slot source that is released over target. Nothing is called yet: the result is a
// function that the test runs later on the panel of its own row. Release(5, Slot(5)) is a plain
// click on slot 5, Release(3, Slot(7)) a drag from 3 to 7.
Gesture Release(std::int16_t source, ReleaseTarget target) {
    // The captures must be copies. The gestures are kept in the kGestures table and run long after
    // the arguments of this call are gone, so a reference would dangle.
    return [=](Form1Behaviour& panel) { panel.SlotDragReleased(source, target); };
}
// Keeps the rows short. The two targets that are no slot, DiscardArea() and Elsewhere(), are
// written out in the rows.
ReleaseTarget Slot(std::int16_t index) {
    return ReleaseTarget::Slot(index);
}
// Files dropped on slot index from outside. A row passes an empty list and false for offersFiles
// to make a drop that carries something other than files.
Gesture Drop(std::int16_t index, std::vector<std::u16string> paths, bool offersFiles = true) {
    // The FakeDrop is made when the gesture runs, from the captured list, and lives until the call
    // into the layer returns.
    return [=](Form1Behaviour& panel) {
        panel.Command1_OLEDragDrop(index, FakeDrop(offersFiles, paths));
    };
}
// A key on the focused slot button, and the clipboard pasted on it.
Gesture Key(std::int16_t index, panel::SlotKey key) {
    // Command1_KeyDown returns the slot that should have the focus next. That value is dropped
    // here, because GestureCase has no field for it; the KeyFocus cases below check it.
    return [=](Form1Behaviour& panel) { panel.Command1_KeyDown(index, key); };
}
// Takes the same arguments as Drop and hands the layer the same kind of object, so a pasted file
// can be held to the result of a dropped one: both give slot 12 the caption "report.final" for
// report.final.xls.
Gesture Paste(std::int16_t index, std::vector<std::u16string> paths, bool offersFiles = true) {
    return
        [=](Form1Behaviour& panel) { panel.Command1_Paste(index, FakeDrop(offersFiles, paths)); };
}
// Short names for the keys the rows use most; the other directions are written out. The Swap keys
// exchange a slot with its neighbour and count in edit mode only. The Move keys leave the slots
// alone and just carry the focus, in both modes.
constexpr panel::SlotKey kPress = panel::SlotKey::Press;
constexpr panel::SlotKey kClear = panel::SlotKey::Clear;
constexpr panel::SlotKey kRight = panel::SlotKey::SwapRight;
constexpr panel::SlotKey kDown = panel::SlotKey::SwapDown;
constexpr panel::SlotKey kMoveRight = panel::SlotKey::MoveRight;
constexpr panel::SlotKey kMoveDown = panel::SlotKey::MoveDown;

// One click enters edit mode and the next one leaves it with a save, so the meaning of this
// gesture in a row depends on the mode reached so far.
Gesture ClickCommand2() {
    return [](Form1Behaviour& panel) { panel.Command2_Click(); };
}
// Saves and then ends the program, in either mode and without changing the mode. If the save
// fails, the panel reports it and does not end.
Gesture ClickCommand3() {
    return [](Form1Behaviour& panel) { panel.Command3_Click(); };
}

RecordedCall Notepad(const std::u16string& path) {
    return Start(u"Notepad.exe", path);
}

// What the buttons show once SampleRecords() is loaded. The two must agree, as the test asserts
// this before it makes a gesture. The three slots all lie in the first column, which holds 0 to 7.
const Captions kSampleCaptions = {{3, u"売上"}, {5, u"メモ"}, {7, u"議事録"}};

// The file another program writes while the panel runs (FileChange::Rewritten).
SlotRecords Changed() {
    // Two changes with two purposes. Slot 5 gets a new caption and path, which shows whether the
    // file was read again before opening. Slot 9 was empty and is filled, which shows that a click
    // on it is judged by the empty button and not by the file.
    return With(SampleRecords(),
                {{5, {u"新メモ", Doc(u"new-memo.txt")}}, {9, {u"追加", Doc(u"added.txt")}}});
}

// One row: how the panel is set up, what is done to it, and all that must be true afterwards. The
// rows use designated initialisers, which C++ accepts only in the order of declaration, so moving
// a field here means reordering the rows.
struct GestureCase {
    const char* name;
    Mode mode;
    // Run in order on the same panel, each starting from what the one before left. In
    // EditArrowsSwapWithTheNeighbours the caption of slot 5 goes right to 13, down to 14 and left
    // to 6; the last key then swaps 7 with 6, so it ends in 7 and the old caption of 7 in 6.
    std::vector<Gesture> gestures;
    // The complete picture, not just the changes: a slot that is missing here must show an empty
    // caption.
    Captions after;
    // The settings file afterwards, as the panel writes it; none: as it was before the gestures.
    std::optional<SlotRecords> file{};
    // The whole list is compared, so a row that leaves it out demands that nothing was started.
    std::vector<RecordedCall> calls{};
    // Whether the program has ended after the last gesture. It has no default of its own, so a row
    // should state it.
    bool ended;
    // The mode after the last gesture. An end does not reset it: Command3 in edit mode ends with
    // Edit here.
    Mode endMode;
    // Applied after start-up, so the buttons still show the old captions when the first gesture
    // arrives.
    FileChange change = FileChange::None;
    // The value of the Check1 box: at 1 the panel stays after opening a slot, at 0 a successful
    // opening ends it.
    std::int16_t check1 = 0;
    // How many messages the user must see. The wording is left open, but none may be empty.
    std::size_t messages = 0;
    // A program the launcher fails to start.
    std::u16string failing{};
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of GestureCase. A failing case is then reported by its name instead of a dump of the row's
// bytes.
void PrintTo(const GestureCase& row, std::ostream* out) {
    *out << row.name;
}

// Adds nothing to the base class; the name is what ties TEST_P to the table given to
// INSTANTIATE_TEST_SUITE_P.
class Gestures : public ::testing::TestWithParam<GestureCase> {};

TEST_P(Gestures, ChangeCaptionsFileAndLauncherAsTheModeSays) {
    const GestureCase& row = GetParam();
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    if (row.mode == Mode::Edit) {
        rig.behaviour.Command2_Click();
    }
    rig.view.check1 = row.check1;
    if (!row.failing.empty()) {
        rig.client.FailName(row.failing);
    }
    ASSERT_EQ(CaptionsShown(rig.view), kSampleCaptions);
    if (row.change == FileChange::Rewritten) {
        rig.settings.WriteRecords(Changed());
        rig.settings.Remember();
    } else if (row.change == FileChange::Blocked) {
        rig.settings.Block();
    }
    const std::string before = rig.settings.Bytes();

    for (const Gesture& gesture : row.gestures) {
        gesture(rig.behaviour);
    }

    EXPECT_EQ(CaptionsShown(rig.view), row.after);
    EXPECT_EQ(rig.settings.Bytes(), row.file ? SettingsBytes(*row.file) : before);
    EXPECT_EQ(rig.settings.Rewritten(), row.file.has_value());
    EXPECT_EQ(rig.client.calls(), row.calls);
    EXPECT_EQ(rig.behaviour.Ended(), row.ended);
    EXPECT_EQ(rig.view.ends, row.ended ? 1 : 0);
    const bool edit = row.endMode == Mode::Edit;
    EXPECT_EQ(rig.behaviour.EditMode(), edit);
    EXPECT_EQ(rig.view.label1, edit ? u"2" : u"");
    EXPECT_EQ(rig.view.messages.size(), row.messages);
    for (const std::u16string& message : rig.view.messages) {
        EXPECT_FALSE(message.empty());
    }
}

// The sample captions after slots 3 and 7 changed places; slot 5 between them keeps its own.
const Captions kSwapped37 = {{3, u"議事録"}, {5, u"メモ"}, {7, u"売上"}};

const GestureCase kGestures[] = {
    // Normal mode: a release over a slot with a caption reads the file and opens that slot.
    {.name = "NormalClickOnASlotOpensItAndEnds",
     .mode = Mode::Normal,
     .gestures = {Release(5, Slot(5))},
     .after = kSampleCaptions,
     .calls = {Notepad(Doc(u"memo.txt"))},
     .ended = true,
     .endMode = Mode::Normal},
    {.name = "NormalPressOn3ReleaseOn7Opens7",
     .mode = Mode::Normal,
     .gestures = {Release(3, Slot(7))},
     .after = kSampleCaptions,
     .calls = {Notepad(Doc(u"minutes.txt"))},
     .ended = true,
     .endMode = Mode::Normal},
    {.name = "NormalPressOnEmptyReleaseOn5Opens5",
     .mode = Mode::Normal,
     .gestures = {Release(0, Slot(5))},
     .after = kSampleCaptions,
     .calls = {Notepad(Doc(u"memo.txt"))},
     .ended = true,
     .endMode = Mode::Normal},
    {.name = "NormalClickOnAnEmptySlotDoesNothing",
     .mode = Mode::Normal,
     .gestures = {Release(6, Slot(6))},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Normal},
    {.name = "NormalReleaseOnAnEmptySlotDoesNothing",
     .mode = Mode::Normal,
     .gestures = {Release(7, Slot(6))},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Normal},
    {.name = "NormalDiscardAreaDoesNothing",
     .mode = Mode::Normal,
     .gestures = {Release(5, ReleaseTarget::DiscardArea())},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Normal},
    {.name = "NormalReleaseElsewhereDoesNothing",
     .mode = Mode::Normal,
     .gestures = {Release(5, ReleaseTarget::Elsewhere())},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Normal},
    {.name = "NormalFileDropChangesNothing",
     .mode = Mode::Normal,
     .gestures = {Drop(12, {Doc(u"report.final.xls")})},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Normal},
    {.name = "NormalStayOpenBoxKeepsThePanel",
     .mode = Mode::Normal,
     .gestures = {Release(3, Slot(3))},
     .after = kSampleCaptions,
     .calls = {Notepad(Doc(u"sales.txt"))},
     .ended = false,
     .endMode = Mode::Normal,
     .check1 = 1},
    // The file is read again before opening: its changed captions show and its path opens.
    {.name = "NormalOpeningReadsTheChangedFile",
     .mode = Mode::Normal,
     .gestures = {Release(5, Slot(5))},
     .after = {{3, u"売上"}, {5, u"新メモ"}, {7, u"議事録"}, {9, u"追加"}},
     .calls = {Notepad(Doc(u"new-memo.txt"))},
     .ended = true,
     .endMode = Mode::Normal,
     .change = FileChange::Rewritten},
    // Whether a slot is empty is decided by what it shows: the file is not read.
    {.name = "NormalEmptySlotReadsNoFile",
     .mode = Mode::Normal,
     .gestures = {Release(9, Slot(9))},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Normal,
     .change = FileChange::Rewritten},
    {.name = "NormalUnreadableFileOpensNothing",
     .mode = Mode::Normal,
     .gestures = {Release(5, Slot(5))},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Normal,
     .change = FileChange::Blocked,
     .messages = 1},
    {.name = "NormalFailedOpenIsReportedAndThePanelStays",
     .mode = Mode::Normal,
     .gestures = {Release(5, Slot(5))},
     .after = kSampleCaptions,
     .calls = {Notepad(Doc(u"memo.txt"))},
     .ended = false,
     .endMode = Mode::Normal,
     .messages = 1,
     .failing = u"Notepad.exe"},
    // Nothing changed: 閉じる writes nothing and ends, whatever the file.
    {.name = "NormalCommand3WithNothingChangedWritesNothingAndEnds",
     .mode = Mode::Normal,
     .gestures = {ClickCommand3()},
     .after = kSampleCaptions,
     .ended = true,
     .endMode = Mode::Normal},
    {.name = "NormalCommand3WithNothingChangedEndsBesideAnUnwritableFile",
     .mode = Mode::Normal,
     .gestures = {ClickCommand3()},
     .after = kSampleCaptions,
     .ended = true,
     .endMode = Mode::Normal,
     .change = FileChange::Blocked},
    {.name = "NormalCommand2EntersEditModeReadingNothing",
     .mode = Mode::Normal,
     .gestures = {ClickCommand2()},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Edit},

    // Edit mode: swaps and clears change captions only, until a save.
    {.name = "EditDrag3Onto7Swaps",
     .mode = Mode::Edit,
     .gestures = {Release(3, Slot(7))},
     .after = kSwapped37,
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditDrag7OntoEmpty0Swaps",
     .mode = Mode::Edit,
     .gestures = {Release(7, Slot(0))},
     .after = {{0, u"議事録"}, {3, u"売上"}, {5, u"メモ"}},
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditClickChangesNothingAndOpensNothing",
     .mode = Mode::Edit,
     .gestures = {Release(5, Slot(5))},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditDiscardAreaClears",
     .mode = Mode::Edit,
     .gestures = {Release(5, ReleaseTarget::DiscardArea())},
     .after = {{3, u"売上"}, {7, u"議事録"}},
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditReleaseElsewhereChangesNothing",
     .mode = Mode::Edit,
     .gestures = {Release(5, ReleaseTarget::Elsewhere())},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditLeavingSavesSwapsAndClears",
     .mode = Mode::Edit,
     .gestures = {Release(3, Slot(7)), Release(5, ReleaseTarget::DiscardArea()), ClickCommand2()},
     .after = {{3, u"議事録"}, {7, u"売上"}},
     .file = With({}, {{3, {u"議事録", Doc(u"minutes.txt")}}, {7, {u"売上", Doc(u"sales.txt")}}}),
     .ended = false,
     .endMode = Mode::Normal},
    {.name = "EditLeavingWithAnUnwritableFileStillLeaves",
     .mode = Mode::Edit,
     .gestures = {Release(3, Slot(5)), ClickCommand2()},
     .after = {{3, u"メモ"}, {5, u"売上"}, {7, u"議事録"}},
     .ended = false,
     .endMode = Mode::Normal,
     .change = FileChange::Blocked,
     .messages = 1},
    // The failure is told in the question whether to close without saving, which the box
    // closed unanswered declines (tests/panel/close_test.cpp).
    {.name = "EditCommand3WithAChangeAndAnUnwritableFileDoesNotEnd",
     .mode = Mode::Edit,
     .gestures = {Release(3, Slot(5)), ClickCommand3()},
     .after = {{3, u"メモ"}, {5, u"売上"}, {7, u"議事録"}},
     .ended = false,
     .endMode = Mode::Edit,
     .change = FileChange::Blocked,
     .messages = 0},
    {.name = "EditCommand3SavesTheArrangementWithoutLeaving",
     .mode = Mode::Edit,
     .gestures = {Release(3, Slot(5)), ClickCommand3()},
     .after = {{3, u"メモ"}, {5, u"売上"}, {7, u"議事録"}},
     .file = With(SampleRecords(),
                  {{3, {u"メモ", Doc(u"memo.txt")}}, {5, {u"売上", Doc(u"sales.txt")}}}),
     .ended = true,
     .endMode = Mode::Edit},

    // A file dropped in edit mode is registered at once.
    {.name = "EditDroppedFileIsRegistered",
     .mode = Mode::Edit,
     .gestures = {Drop(12, {Doc(u"report.final.xls")})},
     .after = {{3, u"売上"}, {5, u"メモ"}, {7, u"議事録"}, {12, u"report.final"}},
     .file = With(SampleRecords(), {{12, {u"report.final", Doc(u"report.final.xls")}}}),
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditOfSeveralDroppedFilesTheFirstCounts",
     .mode = Mode::Edit,
     .gestures = {Drop(12, {Doc(u"first.txt"), Doc(u"second.txt")})},
     .after = {{3, u"売上"}, {5, u"メモ"}, {7, u"議事録"}, {12, u"first"}},
     .file = With(SampleRecords(), {{12, {u"first", Doc(u"first.txt")}}}),
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditDropWithoutFilesChangesNothing",
     .mode = Mode::Edit,
     .gestures = {Drop(12, {}, false)},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditUnstorableDroppedNameIsRefused",
     .mode = Mode::Edit,
     .gestures = {Drop(12, {Doc(u"\U0001F600.txt")})},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Edit,
     .messages = 1},
    // The drop rewrites the file from what it holds: the unsaved swap stays on the buttons.
    {.name = "EditDropAfterAnUnsavedSwap",
     .mode = Mode::Edit,
     .gestures = {Release(3, Slot(7)), Drop(12, {Doc(u"plan.doc")})},
     .after = {{3, u"議事録"}, {5, u"メモ"}, {7, u"売上"}, {12, u"plan"}},
     .file = With(SampleRecords(), {{12, {u"plan", Doc(u"plan.doc")}}}),
     .ended = false,
     .endMode = Mode::Edit},

    // The keyboard in normal mode: a press opens as a click does; nothing else does anything.
    {.name = "NormalKeyPressOpensAsAClick",
     .mode = Mode::Normal,
     .gestures = {Key(5, kPress)},
     .after = kSampleCaptions,
     .calls = {Notepad(Doc(u"memo.txt"))},
     .ended = true,
     .endMode = Mode::Normal},
    {.name = "NormalKeyPressReadsTheChangedFile",
     .mode = Mode::Normal,
     .gestures = {Key(5, kPress)},
     .after = {{3, u"売上"}, {5, u"新メモ"}, {7, u"議事録"}, {9, u"追加"}},
     .calls = {Notepad(Doc(u"new-memo.txt"))},
     .ended = true,
     .endMode = Mode::Normal,
     .change = FileChange::Rewritten},
    {.name = "NormalKeyPressWithTheBoxTickedStays",
     .mode = Mode::Normal,
     .gestures = {Key(3, kPress), Key(7, kPress)},
     .after = kSampleCaptions,
     .calls = {Notepad(Doc(u"sales.txt")), Notepad(Doc(u"minutes.txt"))},
     .ended = false,
     .endMode = Mode::Normal,
     .check1 = 1},
    {.name = "NormalKeyPressOnAnEmptySlotDoesNothing",
     .mode = Mode::Normal,
     .gestures = {Key(6, kPress)},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Normal},
    {.name = "NormalEditKeysDoNothing",
     .mode = Mode::Normal,
     .gestures = {Key(3, kDown), Key(3, kRight), Key(5, kClear), Key(7, panel::SlotKey::SwapUp),
                  Key(7, panel::SlotKey::SwapLeft), Paste(12, {Doc(u"report.xls")})},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Normal},

    // The keyboard in edit mode: the gestures of the mouse, nothing opens.
    {.name = "EditKeyPressOpensNothing",
     .mode = Mode::Edit,
     .gestures = {Key(5, kPress)},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditArrowsSwapWithTheNeighbours",
     .mode = Mode::Edit,
     .gestures = {Key(3, kDown), Key(5, kRight), Key(13, kDown), Key(14, panel::SlotKey::SwapLeft),
                  Key(7, panel::SlotKey::SwapUp)},
     .after = {{4, u"売上"}, {6, u"議事録"}, {7, u"メモ"}},
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "PlainArrowsChangeNothingInEditMode",
     .mode = Mode::Edit,
     .gestures = {Key(3, kMoveDown), Key(5, kMoveRight), Key(7, panel::SlotKey::MoveUp),
                  Key(13, panel::SlotKey::MoveLeft)},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "PlainArrowsChangeNothingInNormalMode",
     .mode = Mode::Normal,
     .gestures = {Key(3, kMoveDown), Key(5, kMoveRight), Key(7, panel::SlotKey::MoveUp)},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Normal},
    {.name = "EditArrowsStopAtTheEdges",
     .mode = Mode::Edit,
     .gestures = {Key(7, kDown), Key(3, panel::SlotKey::SwapLeft)},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditDeleteClears",
     .mode = Mode::Edit,
     .gestures = {Key(5, kClear)},
     .after = {{3, u"売上"}, {7, u"議事録"}},
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditKeysSavedOnLeaving",
     .mode = Mode::Edit,
     .gestures = {Key(3, kDown), Key(5, kClear), ClickCommand2()},
     .after = {{4, u"売上"}, {7, u"議事録"}},
     .file = With({}, {{4, {u"売上", Doc(u"sales.txt")}}, {7, {u"議事録", Doc(u"minutes.txt")}}}),
     .ended = false,
     .endMode = Mode::Normal},
    {.name = "EditPastedFileIsRegisteredAsADrop",
     .mode = Mode::Edit,
     .gestures = {Paste(12, {Doc(u"report.final.xls"), Doc(u"second.txt")})},
     .after = {{3, u"売上"}, {5, u"メモ"}, {7, u"議事録"}, {12, u"report.final"}},
     .file = With(SampleRecords(), {{12, {u"report.final", Doc(u"report.final.xls")}}}),
     .ended = false,
     .endMode = Mode::Edit},
    {.name = "EditPastedTextChangesNothing",
     .mode = Mode::Edit,
     .gestures = {Paste(12, {}, false)},
     .after = kSampleCaptions,
     .ended = false,
     .endMode = Mode::Edit},

    // Once ended, nothing answers.
    {.name = "EndedByCommand3NothingAnswers",
     .mode = Mode::Edit,
     .gestures = {ClickCommand3(), ClickCommand2(), ClickCommand3(), Release(3, Slot(7)),
                  Release(5, ReleaseTarget::DiscardArea()), Drop(12, {Doc(u"later.txt")})},
     .after = kSampleCaptions,
     .ended = true,
     .endMode = Mode::Edit},
    {.name = "EndedByOpeningNothingAnswers",
     .mode = Mode::Normal,
     .gestures = {Release(5, Slot(5)), Release(3, Slot(3)), ClickCommand3(), ClickCommand2(),
                  Key(3, kPress), Paste(12, {Doc(u"later.txt")})},
     .after = kSampleCaptions,
     .calls = {Notepad(Doc(u"memo.txt"))},
     .ended = true,
     .endMode = Mode::Normal},
};

// The row's name becomes part of the test's name, so GoogleTest needs it to be unique in the table
// and made of letters and digits, without spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Panel, Gestures, ::testing::ValuesIn(kGestures),
                         [](const auto& row) { return std::string(row.param.name); });

// One key on one slot button and the slot that must have the focus afterwards. Equal index and
// focus mean that the key moves nothing.
struct FocusCase {
    const char* name;
    Mode mode;
    std::int16_t index;
    panel::SlotKey key;
    std::int16_t focus;  // the slot button that has the focus afterwards
};

// Prints the name for a failing case, as for GestureCase above.
void PrintTo(const FocusCase& row, std::ostream* out) {
    *out << row.name;
}

// A fixture apart from Gestures, because its rows have another type and check a return value
// rather than the state of the panel.
class KeyFocus : public ::testing::TestWithParam<FocusCase> {};

// The focus follows a slot that moved; every other key leaves it where it was.
TEST_P(KeyFocus, FollowsTheMovedSlot) {
    const FocusCase& row = GetParam();
    // The sample records fill slots 3, 5 and 7, so the rows cover keys on filled slots and on
    // empty ones such as 0 and 39.
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    if (row.mode == Mode::Edit) {
        rig.behaviour.Command2_Click();
    }
    // Ticked for all rows but needed by NormalPressStays: its press opens slot 3, and without the
    // tick that would end the panel.
    rig.view.check1 = 1;
    // The layer does not set the focus itself here; it returns the index of the button that should
    // have it.
    EXPECT_EQ(rig.behaviour.Command1_KeyDown(row.index, row.key), row.focus);
}

// A column holds eight slots, so down adds 1 and right adds 8: from 3 they lead to 4 and 11. Slot
// 7 is the bottom of its column and 39 lies in the last one, so the focus stays there. In normal
// mode a Swap key leaves the focus on 3 while the plain key moves it to 11. An empty slot moves
// like a full one, from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Panel, KeyFocus,
    ::testing::Values(
        FocusCase{"EditDownFrom3", Mode::Edit, 3, kDown, 4},
        FocusCase{"EditRightFrom3", Mode::Edit, 3, kRight, 11},
        FocusCase{"EditLeftFrom11", Mode::Edit, 11, panel::SlotKey::SwapLeft, 3},
        FocusCase{"EditUpFrom4", Mode::Edit, 4, panel::SlotKey::SwapUp, 3},
        FocusCase{"EditEmptySlotMovesToo", Mode::Edit, 0, kDown, 1},
        FocusCase{"EditDownAtTheBottomStays", Mode::Edit, 7, kDown, 7},
        FocusCase{"EditRightAtTheRightStays", Mode::Edit, 39, kRight, 39},
        FocusCase{"EditDeleteStays", Mode::Edit, 5, kClear, 5},
        FocusCase{"EditPressStays", Mode::Edit, 5, kPress, 5},
        FocusCase{"NormalArrowStays", Mode::Normal, 3, kDown, 3},
        FocusCase{"NormalPlainRightFrom3", Mode::Normal, 3, kMoveRight, 11},
        FocusCase{"NormalPlainLeftFrom11", Mode::Normal, 11, panel::SlotKey::MoveLeft, 3},
        FocusCase{"NormalPlainUpAtTheTopStays", Mode::Normal, 8, panel::SlotKey::MoveUp, 8},
        FocusCase{"NormalPlainDownAtTheBottomStays", Mode::Normal, 7, kMoveDown, 7},
        FocusCase{"EditPlainDownFrom3", Mode::Edit, 3, kMoveDown, 4},
        FocusCase{"EditPlainRightAtTheRightStays", Mode::Edit, 39, kMoveRight, 39},
        FocusCase{"NormalPressStays", Mode::Normal, 3, kPress, 3}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::test
