// What the slot buttons tell besides their captions: a screen reader's description (column,
// row, the path it opens or empty) and a tooltip with the whole caption and the path, both built by
// the behaviour layer and told to the view after each gesture that changes them.
#include "panel/slot_notes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "panel_rig.h"
#include "support/fake_drop.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

using panel::Form1Behaviour;
using panel::ReleaseTarget;

// The first tests call the functions that build the texts directly, with plain arguments. The
// table tests then go through the whole panel: a rig is loaded from sample records, edit mode is
// entered where the row asks for it, a gesture is run, and the notes the fake view holds for one
// slot are compared. The last tests cover a failed load and count how often the view is told. This
// caption must stay above kNotes, whose initializer copies it: within a file such objects are
// built from top to bottom.
const std::u16string kLong =
    u"とても長い表示名のファイル 第三四半期 部門別 売上集計 最終版 確認済み";

// Column is index / 8 + 1 and row is index % 8 + 1, so 39 gives column 5 and row 8. A caption
// without a path gets the position alone, neither a path nor the word for empty.
TEST(SlotDescription, SaysColumnAndRowAndWhatTheSlotOpens) {
    EXPECT_EQ(panel::SlotDescription(0, u"メモ", u"C:\\文書\\memo.txt"),
              u"1 列目、1 行目、開く先: C:\\文書\\memo.txt");
    EXPECT_EQ(panel::SlotDescription(7, u"", u""), u"1 列目、8 行目、空き");
    EXPECT_EQ(panel::SlotDescription(8, u"メモ", u""), u"2 列目、1 行目") << "nothing to open";
    EXPECT_EQ(panel::SlotDescription(39, u"", u""), u"5 列目、8 行目、空き");
}

// The line break stands only between a caption and a path; without a path the caption ends the
// text.
TEST(SlotToolTip, ShowsTheWholeCaptionAndThePath) {
    EXPECT_EQ(panel::SlotToolTip(u"メモ", u"C:\\文書\\memo.txt"), u"メモ\nC:\\文書\\memo.txt");
    EXPECT_EQ(panel::SlotToolTip(kLong, u"/srv/a.xls"), kLong + u"\n/srv/a.xls");
    EXPECT_EQ(panel::SlotToolTip(u"メモ", u""), u"メモ") << "a caption without a path";
    EXPECT_EQ(panel::SlotToolTip(u"", u""), u"") << "an empty slot has none";
}

TEST(ControlToolTip, IsTheAccessibleNameOfTheBottomControls) {
    EXPECT_EQ(panel::ControlToolTip(panel::Check1Layout()), u"開いた後もパネルを閉じない");
    EXPECT_EQ(panel::ControlToolTip(panel::Command2Layout()), u"編集モード");
    EXPECT_EQ(panel::ControlToolTip(panel::Label1Layout()), u"削除エリア");
    EXPECT_EQ(panel::ControlToolTip(panel::Command3Layout()), u"") << "閉じる says it";
    EXPECT_EQ(panel::ControlToolTip(panel::Command1Layout(3)), u"") << "the panel tells a slot's";
}

using Gesture = std::function<void(Form1Behaviour&)>;

// One row: the gesture to run, and the notes expected afterwards for one slot, which need not be
// the slot the gesture began on.
struct NotesCase {
    const char* name;
    bool editMode;
    Gesture gesture;
    int slot;
    std::u16string description;
    std::u16string toolTip;
};

void PrintTo(const NotesCase& row, std::ostream* out) {
    *out << row.name;
}

// Slot 9 gets the long caption, so the table can show that the tooltip does not shorten it.
SlotRecords NotesRecords() {
    return With(SampleRecords(), {{9, {kLong, Doc(u"long.xls")}}});
}

// For rows that look at what the load alone has told.
Gesture Nothing() {
    return [](Form1Behaviour&) {};
}
Gesture Release(std::int16_t source, ReleaseTarget target) {
    // The capture is by value because the gesture runs long after this function has returned.
    return [=](Form1Behaviour& panel) { panel.SlotDragReleased(source, target); };
}

class SlotNotes : public ::testing::TestWithParam<NotesCase> {};

TEST_P(SlotNotes, FollowWhatTheSlotShows) {
    const NotesCase& row = GetParam();
    PanelRig rig(NotesRecords());
    rig.behaviour.Form_Load();
    // One click on Command2 after the load enters edit mode; it must come before the gesture,
    // since the rows that swap, clear or drop count on it.
    if (row.editMode) {
        rig.behaviour.Command2_Click();
    }
    row.gesture(rig.behaviour);
    const auto slot = static_cast<std::size_t>(row.slot);
    EXPECT_EQ(rig.view.descriptions[slot], row.description);
    EXPECT_EQ(rig.view.toolTips[slot], row.toolTip);
}

// A swap has two rows, one for each end: slot 6 takes over the text of slot 5, and slot 5 reads as
// empty. The position always belongs to the slot and does not travel with the record.
const NotesCase kNotes[] = {
    {"LoadedSlot", false, Nothing(), 5, u"1 列目、6 行目、開く先: " + Doc(u"memo.txt"),
     u"メモ\n" + Doc(u"memo.txt")},
    {"LoadedEmptySlot", false, Nothing(), 6, u"1 列目、7 行目、空き", u""},
    {"LongCaptionWhole", false, Nothing(), 9, u"2 列目、2 行目、開く先: " + Doc(u"long.xls"),
     kLong + u"\n" + Doc(u"long.xls")},
    {"LastSlot", false, Nothing(), 39, u"5 列目、8 行目、空き", u""},
    {"SwappedIntoAnEmptySlot", true, Release(5, ReleaseTarget::Slot(6)), 6,
     u"1 列目、7 行目、開く先: " + Doc(u"memo.txt"), u"メモ\n" + Doc(u"memo.txt")},
    {"SwappedAway", true, Release(5, ReleaseTarget::Slot(6)), 5, u"1 列目、6 行目、空き", u""},
    {"Cleared", true, Release(7, ReleaseTarget::DiscardArea()), 7, u"1 列目、8 行目、空き", u""},
    {"ClearedByDelete", true,
     [](Form1Behaviour& panel) { panel.Command1_KeyDown(3, panel::SlotKey::Clear); }, 3,
     u"1 列目、4 行目、空き", u""},
    {"Dropped", true,
     [](Form1Behaviour& panel) {
         // The caption comes from the file name without its extension, while the path keeps it.
         panel.Command1_OLEDragDrop(12, FakeDrop(true, {Doc(u"報告 2026.xls")}));
     },
     12, u"2 列目、5 行目、開く先: " + Doc(u"報告 2026.xls"),
     u"報告 2026\n" + Doc(u"報告 2026.xls")},
    {"SavedOnLeavingEditMode", true,
     [](Form1Behaviour& panel) {
         // The swap puts the record of slot 3 into slot 4, and the second click on Command2 leaves
         // edit mode; the notes must still fit slot 4 after that.
         panel.SlotDragReleased(3, ReleaseTarget::Slot(4));
         panel.Command2_Click();
     },
     4, u"1 列目、5 行目、開く先: " + Doc(u"sales.txt"), u"売上\n" + Doc(u"sales.txt")},
};

INSTANTIATE_TEST_SUITE_P(Panel, SlotNotes, ::testing::ValuesIn(kNotes),
                         [](const auto& row) { return std::string(row.param.name); });

// The load tells every slot, even one the file does not reach (here none: it is unreadable).
TEST(SlotNotes, EverySlotIsDescribedAfterAFailedLoad) {
    PanelRig rig(NotesRecords());
    // Blocking has to come before Form_Load, which is what reads the file.
    rig.settings.Block();
    rig.behaviour.Form_Load();
    for (int i = 0; i < 40; ++i) {
        // The expected text carries column and row and so differs for each slot; a note told to
        // the wrong slot fails.
        const auto empty = panel::SlotDescription(i, u"", u"");
        EXPECT_EQ(rig.view.descriptions[static_cast<std::size_t>(i)], empty) << "slot " << i;
    }
}

// What did not change is not told again: a gesture that leaves the slots as they were tells
// nothing; a swap tells the two slots' notes only.
TEST(SlotNotes, OnlyChangesAreTold) {
    PanelRig rig(NotesRecords());
    rig.behaviour.Form_Load();
    rig.behaviour.Command2_Click();
    // Taken after the load and the change of mode, so that their notes are not counted.
    const int before = rig.view.notesTold;
    rig.behaviour.Command1_KeyDown(3, panel::SlotKey::Press);
    rig.behaviour.SlotDragReleased(3, ReleaseTarget::Elsewhere());
    EXPECT_EQ(rig.view.notesTold, before);
    // Slot 6 is empty in these records, so both slots change their description and their tooltip:
    // 2 + 2 = 4.
    rig.behaviour.SlotDragReleased(5, ReleaseTarget::Slot(6));
    EXPECT_EQ(rig.view.notesTold, before + 4) << "two descriptions, two tooltips";
}

}  // namespace
}  // namespace brennik::test
