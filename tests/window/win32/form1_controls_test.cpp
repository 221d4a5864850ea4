// The kinds of control, their captions, the tab order and the keyboard.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "offered_data.h"
#include "started_panel.h"

namespace {

using brennik::test::CentreOf;
using brennik::test::ClassOf;
using brennik::test::ClientRectOf;
using brennik::test::KeyHeld;
using brennik::test::OfferedData;
using brennik::test::SlotRecords;
using brennik::test::StartedPanel;
using brennik::test::TextOf;

DWORD StyleOf(HWND window) {
    return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
}

TEST(Form1Controls, Check1IsARealCheckBoxClearAtStart) {
    StartedPanel panel;
    auto& form = panel.form();
    const HWND check1 = form.Check1();
    EXPECT_EQ(ClassOf(check1), L"Button");
    // The low bits of a button's style hold one type, not flags, so they are cut out with the mask
    // and compared as a whole.
    EXPECT_EQ(StyleOf(check1) & BS_TYPEMASK, static_cast<DWORD>(BS_AUTOCHECKBOX));
    EXPECT_EQ(TextOf(check1), L"Check1");
    EXPECT_EQ(form.Check1Value(), 0);
    // BM_CLICK is handled before SendMessageW returns, so the value can be read at once.
    SendMessageW(check1, BM_CLICK, 0, 0);
    EXPECT_EQ(form.Check1Value(), 1);
}

TEST(Form1Controls, ButtonsOwnerDrawnNoneTheDefault) {
    StartedPanel panel;
    auto& form = panel.form();
    for (const HWND button :
         {form.Command1(0), form.Command1(39), form.Command2(), form.Command3()}) {
        EXPECT_EQ(ClassOf(button), L"Button");
        // Owner-drawn and default push button are two values of the same type field, so a button
        // that has the one can't have the other.
        EXPECT_EQ(StyleOf(button) & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    }
    EXPECT_EQ(TextOf(form.Command2()), L"");
    EXPECT_EQ(TextOf(form.Command3()), L"閉じる");
}

TEST(Form1Controls, Label1AStaticWithTheEmptyMarkerTakingNoFocus) {
    StartedPanel panel;
    const HWND label1 = panel.form().Label1();
    EXPECT_EQ(ClassOf(label1), L"Static");
    EXPECT_EQ(TextOf(label1), L"");
    // Without WS_TABSTOP the Tab key passes it by, which is why TabOrder doesn't list it.
    EXPECT_EQ(StyleOf(label1) & WS_TABSTOP, 0u);
    EXPECT_TRUE(IsWindowVisible(label1));
}

// Slot buttons 0 to 39, Command2, Command3, Check1, and round to slot button 0 again.
std::vector<HWND> TabOrder(brennik::win32::Form1& form) {
    std::vector<HWND> order;
    for (int i = 0; i < 40; ++i) {
        order.push_back(form.Command1(i));
    }
    // Slot button 0 again at the end makes 44 entries, so that walking the 43 pairs tests the way
    // round too.
    order.insert(order.end(), {form.Command2(), form.Command3(), form.Check1(), form.Command1(0)});
    return order;
}

TEST(Form1Keys, TabOrderAsTheTableGivesIt) {
    StartedPanel panel;
    auto& form = panel.form();
    const std::vector<HWND> order = TabOrder(form);
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Asks the dialog manager for the next stop without moving the focus; the next test
        // presses Tab itself.
        EXPECT_EQ(GetNextDlgTabItem(form.Window(), order[i - 1], FALSE), order[i])
            << "after tab stop " << i - 1;
    }
}

TEST(Form1Keys, TabKeyWalksTheTabOrder) {
    StartedPanel panel;
    auto& form = panel.form();
    const std::vector<HWND> order = TabOrder(form);
    // The walk counts from slot button 0, so the focus has to be there before the first press.
    ASSERT_EQ(GetFocus(), order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        panel.PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), order[i]) << "after " << i << " presses";
    }
}

// Another window taking the activation and giving it back leaves the focus where it was.
TEST(Form1Keys, FocusKeptWhileAnotherWindowIsActive) {
    StartedPanel panel;
    auto& form = panel.form();
    // Check1 is not the first tab stop, so a focus set back to the start would be noticed.
    SetFocus(form.Check1());
    const HWND other = CreateWindowExW(0, L"Static", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetActiveWindow(other);
    panel.Pump();
    // Without this the test would pass even if the activation had never left the panel.
    ASSERT_EQ(GetActiveWindow(), other);
    SetActiveWindow(form.Window());
    panel.Pump();
    EXPECT_EQ(GetFocus(), form.Check1());
    DestroyWindow(other);
}

// 3 and 11 are neighbours in a row, as a column holds eight slots: 3 + 8 = 11.
SlotRecords ThreeAndEleven() {
    SlotRecords records;
    records[3] = {u"calc", u"C:\\Tools\\calc.exe"};
    records[11] = {u"memo", u"C:\\docs\\memo.txt"};
    return records;
}

// Space and Return on a focused slot button open it as a click does.
class OpeningKey : public ::testing::TestWithParam<WPARAM> {};

TEST_P(OpeningKey, OpensTheFocusedSlot) {
    StartedPanel panel(ThreeAndEleven());
    auto& form = panel.form();
    SendMessageW(form.Check1(), BM_CLICK, 0, 0);  // stays open
    SetFocus(form.Command1(3));
    panel.PressKey(GetParam());
    // One call and no more; the assertion also has to hold before calls()[0] is read.
    ASSERT_EQ(panel.client().calls().size(), 1u);
    EXPECT_EQ(panel.client().calls()[0].name, u"C:\\Tools\\calc.exe");
    EXPECT_FALSE(form.Ended());
    EXPECT_TRUE(panel.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Form1Keys, OpeningKey, ::testing::Values(VK_SPACE, VK_RETURN),
                         [](const auto& row) {
                             return std::string(row.param == VK_SPACE ? "Space" : "Return");
                         });

// A plain arrow moves the focus through the grid, and stays at its edge.
TEST(Form1Keys, PlainArrowsMoveTheFocusAndOpenNothing) {
    StartedPanel panel(ThreeAndEleven());
    auto& form = panel.form();
    SetFocus(form.Command1(3));
    // Down adds 1 and right adds 8, so the focus goes from 3 to 4 to 12, then up to 11 and left to
    // 3.
    panel.PressKey(VK_DOWN);
    EXPECT_EQ(GetFocus(), form.Command1(4));
    panel.PressKey(VK_RIGHT);
    EXPECT_EQ(GetFocus(), form.Command1(12));
    panel.PressKey(VK_UP);
    EXPECT_EQ(GetFocus(), form.Command1(11));
    panel.PressKey(VK_LEFT);
    // The focus is in the first column already, so this second press has nowhere to go.
    panel.PressKey(VK_LEFT);
    EXPECT_EQ(GetFocus(), form.Command1(3));
    EXPECT_EQ(TextOf(form.Command1(3)), L"calc");
    EXPECT_TRUE(panel.client().calls().empty());
}

// An arrow with Shift, or with Ctrl and Shift, does nothing in either mode, as in the Qt
// window: no move, no swap.
TEST(Form1Keys, ArrowsWithShiftDoNothing) {
    StartedPanel panel(ThreeAndEleven());
    auto& form = panel.form();
    // Normal mode comes first, because the click on Command2 switches the same panel to edit mode
    // for the second round.
    for (const bool edit : {false, true}) {
        if (edit) {
            SendMessageW(form.Command2(), BM_CLICK, 0, 0);
        }
        SetFocus(form.Command1(3));
        {
            const KeyHeld shift(VK_SHIFT);
            panel.PressKey(VK_DOWN);
            // Shift is still held, so the next press is Ctrl with Shift; the block bounds how long
            // both keys are held.
            const KeyHeld control(VK_CONTROL);
            panel.PressKey(VK_RIGHT);
        }
        EXPECT_EQ(GetFocus(), form.Command1(3)) << (edit ? "edit mode" : "normal mode");
        EXPECT_EQ(TextOf(form.Command1(3)), L"calc");
        EXPECT_EQ(TextOf(form.Command1(11)), L"memo");
    }
    EXPECT_TRUE(panel.client().calls().empty());
}

// In normal mode the edit keys change nothing and open nothing.
TEST(Form1Keys, EditKeysDoNothingInNormalMode) {
    StartedPanel panel(ThreeAndEleven());
    auto& form = panel.form();
    // Taken before the keys, so that the comparison at the end catches a write to the settings
    // too.
    const std::string file = panel.FileBytes();
    SetFocus(form.Command1(3));
    panel.PressKey(VK_DELETE);
    {
        const KeyHeld control(VK_CONTROL);
        // In edit mode this would swap slot 3 with slot 11, and the V after it would paste a file.
        panel.PressKey(VK_RIGHT);
        panel.PressKey('V');
    }
    EXPECT_EQ(TextOf(form.Command1(3)), L"calc");
    EXPECT_EQ(TextOf(form.Command1(11)), L"memo");
    EXPECT_EQ(GetFocus(), form.Command1(3));
    EXPECT_EQ(panel.FileBytes(), file);
    EXPECT_TRUE(panel.client().calls().empty());
}

TEST(Form1Keys, InEditModeCtrlArrowSwapsWithTheNeighbourAndTheFocusFollows) {
    StartedPanel panel(ThreeAndEleven());
    auto& form = panel.form();
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    SetFocus(form.Command1(3));
    {
        const KeyHeld control(VK_CONTROL);
        // Right is one column on, from 3 to 3 + 8 = 11; memo comes back the other way and the
        // focus stays with calc.
        panel.PressKey(VK_RIGHT);
    }
    EXPECT_EQ(TextOf(form.Command1(3)), L"memo");
    EXPECT_EQ(TextOf(form.Command1(11)), L"calc");
    EXPECT_EQ(GetFocus(), form.Command1(11));
}

TEST(Form1Keys, InEditModeDeleteEmptiesTheSlot) {
    StartedPanel panel(ThreeAndEleven());
    auto& form = panel.form();
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    SetFocus(form.Command1(3));
    panel.PressKey(VK_DELETE);
    EXPECT_EQ(TextOf(form.Command1(3)), L"");
}

TEST(Form1Keys, InEditModeCtrlVRegistersTheCopiedFile) {
    StartedPanel panel;
    auto& form = panel.form();
    ASSERT_TRUE(OpenClipboard(form.Window()));
    // Makes this window the clipboard's owner, which has to happen before SetClipboardData.
    EmptyClipboard();
    // Once this succeeds the system owns the memory, so the test doesn't free it.
    SetClipboardData(CF_HDROP, brennik::test::FileListMemory({L"Z:\\tmp\\copied.note.txt"}));
    CloseClipboard();
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    SetFocus(form.Command1(5));
    {
        const KeyHeld control(VK_CONTROL);
        panel.PressKey('V');
    }
    // Only the last extension goes: copied.note.txt becomes copied.note.
    EXPECT_EQ(TextOf(form.Command1(5)), L"copied.note");
    // Looks for the record in the file too: slot number, caption and full path, each in quotes.
    EXPECT_NE(panel.FileBytes().find("\"5\",\"copied.note\",\"Z:\\tmp\\copied.note.txt\""),
              std::string::npos);
}

TEST(Form1Keys, SpaceOnCommand2SwitchesTheMode) {
    StartedPanel panel;
    auto& form = panel.form();
    SetFocus(form.Command2());
    panel.PressKey(VK_SPACE);
    // The caption is empty in normal mode, so this text shows that Space worked as a click.
    EXPECT_EQ(TextOf(form.Command2()), L"登録");
}

// What a screen reader is told besides the captions: the bottom band's Japanese names and
// descriptions from the layout table, and each slot's column, row and target, kept up to date.
// (Wine has no accessibility bridge: what reaches a screen reader on Windows is not seen here.)
TEST(Form1Accessible, BandNamedAndSlotsDescribedByColumnAndRow) {
    StartedPanel panel(ThreeAndEleven());
    auto& form = panel.form();
    const auto& texts = panel.accessible();
    EXPECT_EQ(texts.names.at(form.Check1()), u"開いた後もパネルを閉じない");
    EXPECT_EQ(texts.names.at(form.Label1()), u"削除エリア");
    EXPECT_EQ(texts.names.at(form.Command2()), u"編集モード");
    EXPECT_EQ(texts.names.count(form.Command1(3)), 0u);  // its caption is its name
    EXPECT_NE(texts.descriptions.at(form.Label1()).find(u"ドラッグ"), std::u16string::npos);
    // Columns and rows count from 1 and a column has eight slots: 3 / 8 = 0 and 3 % 8 = 3 give
    // column 1, row 4; 39 gives 4 and 7, so column 5, row 8.
    EXPECT_EQ(texts.descriptions.at(form.Command1(3)),
              u"1 列目、4 行目、開く先: C:\\Tools\\calc.exe");
    EXPECT_EQ(texts.descriptions.at(form.Command1(4)), u"1 列目、5 行目、空き");
    EXPECT_EQ(texts.descriptions.at(form.Command1(39)), u"5 列目、8 行目、空き");
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    SetFocus(form.Command1(3));
    panel.PressKey(VK_DELETE);
    // The target is gone from the text, so the description is renewed on an edit and not just at
    // the start.
    EXPECT_EQ(texts.descriptions.at(form.Command1(3)), u"1 列目、4 行目、空き");
}

// Files from other programs come through the window's OLE drop target, which takes
// them over the slot buttons only.
TEST(Form1Drops, TheWindowIsADropTarget) {
    StartedPanel panel;
    ASSERT_NE(panel.form().DropTarget(), nullptr);
    // OLE keeps one target per window and refuses a second registration, so this error proves that
    // the first was made.
    EXPECT_EQ(RegisterDragDrop(panel.form().Window(), panel.form().DropTarget()),
              DRAGDROP_E_ALREADYREGISTERED);
}

// The effect of data from another program held over a point of the window's client area.
DWORD EffectOver(brennik::win32::Form1& form, POINT point) {
    // OLE gives drag points in screen coordinates, while the callers pass client ones.
    ClientToScreen(form.Window(), &point);
    OfferedData files(std::vector<std::wstring>{L"Z:\\tmp\\memo.txt"});
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    form.DropTarget()->DragEnter(&files, MK_LBUTTON, {point.x, point.y}, &effect);
    // Ends the drag without a drop, so that each probe starts afresh on the same panel.
    form.DropTarget()->DragLeave();
    return effect;
}

TEST(Form1Drops, TakenAsACopyOverEverySlotButtonAndNowhereElse) {
    StartedPanel panel;
    auto& form = panel.form();
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(EffectOver(form, CentreOf(ClientRectOf(form.Command1(i)))),
                  DWORD{DROPEFFECT_COPY})
            << "slot button " << i;
    }
    const RECT slot0 = ClientRectOf(form.Command1(0));
    // The last point is 2 pixels right of slot button 0's edge, so the space beside a button is
    // tried as well as the other controls.
    for (const POINT other :
         {CentreOf(ClientRectOf(form.Command2())), CentreOf(ClientRectOf(form.Command3())),
          CentreOf(ClientRectOf(form.Label1())), CentreOf(ClientRectOf(form.Check1())),
          POINT{slot0.right + 2, slot0.top + 2}}) {
        EXPECT_EQ(EffectOver(form, other), DWORD{DROPEFFECT_NONE})
            << "at " << other.x << ", " << other.y;
    }
}

// A file dropped on slot button 12 in edit mode takes its name and goes into the file.
TEST(Form1Drops, AFileDroppedInEditModeRegistersIt) {
    StartedPanel panel;
    auto& form = panel.form();
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    POINT point = CentreOf(ClientRectOf(form.Command1(12)));
    ClientToScreen(form.Window(), &point);
    OfferedData files(std::vector<std::wstring>{L"Z:\\home\\user\\report.final.xls"});
    DWORD effect = DROPEFFECT_COPY;
    form.DropTarget()->DragEnter(&files, MK_LBUTTON, {point.x, point.y}, &effect);
    // DragEnter wrote its answer into effect, so the allowed effects are set again for the drop.
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(form.DropTarget()->Drop(&files, MK_LBUTTON, {point.x, point.y}, &effect), S_OK);
    // report.final.xls loses .xls alone; the dot inside the name stays.
    EXPECT_EQ(TextOf(form.Command1(12)), L"report.final");
    EXPECT_NE(
        panel.FileBytes().find("\"12\",\"report.final\",\"Z:\\home\\user\\report.final.xls\""),
        std::string::npos);
    EXPECT_TRUE(panel.messages().empty());
}

}  // namespace
