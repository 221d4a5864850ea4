// Slot drags: a press on a slot button captures the mouse, and the control under the
// pointer at the release is what the drag lands on.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "started_panel.h"
#include "support/recording_automation.h"

namespace {

using brennik::test::CentreOf;
using brennik::test::ClientRectOf;
using brennik::test::SlotRecords;
using brennik::test::StartedPanel;

// Copies the caption into UTF-16 code units so that it compares with the u"" literals. The buffer
// holds 63 characters and the terminator, so a longer caption comes back cut.
std::u16string CaptionOf(HWND button) {
    wchar_t text[64] = {};
    GetWindowTextW(button, text, 64);
    return std::u16string(text, text + lstrlenW(text));
}

// Fills two slots of the first column and leaves the others as SlotRecords makes them, so a swap,
// an emptying and an untouched slot can be told apart by two captions.
SlotRecords ThreeAndSeven() {
    SlotRecords records;
    records[3] = {u"three", u"C:\\docs\\three.txt"};
    records[7] = {u"seven", u"C:\\docs\\seven.exe"};
    return records;
}

enum class Over { Slot7, Slot3, Label1, Check1, Command2, Command3, Background, Outside };

// Gives the point in client pixels of the form, taken from where the control stands now, so the
// tests hold at any DPI.
POINT ReleasePoint(brennik::win32::Form1& form, Over over) {
    switch (over) {
        case Over::Slot7:
            return CentreOf(ClientRectOf(form.Command1(7)));
        case Over::Slot3:
            return CentreOf(ClientRectOf(form.Command1(3)));
        case Over::Label1:
            return CentreOf(ClientRectOf(form.Label1()));
        case Over::Check1:
            return CentreOf(ClientRectOf(form.Check1()));
        case Over::Command2:
            return CentreOf(ClientRectOf(form.Command2()));
        case Over::Command3:
            return CentreOf(ClientRectOf(form.Command3()));
        case Over::Background: {
            // RECT's right edge is exclusive and the gap is narrow: at 96 dpi the first column
            // ends at 105 and the second starts at 112, so the point falls at 107, on no control.
            const RECT slot3 = ClientRectOf(form.Command1(3));
            return {slot3.right + 2, slot3.top + 2};  // between the first two columns
        }
        case Over::Outside:
            // Left of and above the client area. A release there still reaches the form's code
            // because the pressed button holds the capture.
            return {-20, -20};
    }
    return {};
}

// One release target and the captions expected on both slots afterwards; the press is on slot 3 in
// every row.
struct EditDragCase {
    const char* name;
    Over over;
    std::u16string slot3After;
    std::u16string slot7After;
};

class EditModeRelease : public ::testing::TestWithParam<EditDragCase> {};

TEST_P(EditModeRelease, LandsOnTheControlUnderThePointer) {
    StartedPanel panel(ThreeAndSeven());
    auto& form = panel.form();
    // Enters edit mode. BM_CLICK is sent, not posted, so the mode has changed before the drag
    // begins.
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    const POINT press = CentreOf(ClientRectOf(form.Command1(3)));
    panel.Drag(press, ReleasePoint(form, GetParam().over));
    EXPECT_EQ(CaptionOf(form.Command1(3)), GetParam().slot3After);
    EXPECT_EQ(CaptionOf(form.Command1(7)), GetParam().slot7After);
    // These two show that a release over Check1 or Command2 doesn't click it: the box stays clear,
    // and the caption is still the edit mode's, where a click would have emptied it.
    EXPECT_EQ(form.Check1Value(), 0);
    EXPECT_EQ(CaptionOf(form.Command2()), u"登録");
    EXPECT_EQ(GetCapture(), nullptr);
    // No slot was opened either, since opening one is recorded as a call on the client.
    EXPECT_TRUE(panel.client().calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Form1, EditModeRelease,
    ::testing::Values(EditDragCase{"OnSlot7Swaps", Over::Slot7, u"seven", u"three"},
                      EditDragCase{"OnItselfChangesNothing", Over::Slot3, u"three", u"seven"},
                      EditDragCase{"OnTheDiscardAreaEmpties", Over::Label1, u"", u"seven"},
                      EditDragCase{"OnCheck1Nothing", Over::Check1, u"three", u"seven"},
                      EditDragCase{"OnCommand2Nothing", Over::Command2, u"three", u"seven"},
                      EditDragCase{"OnCommand3Nothing", Over::Command3, u"three", u"seven"},
                      EditDragCase{"OnTheBackgroundNothing", Over::Background, u"three", u"seven"},
                      EditDragCase{"OutsideNothing", Over::Outside, u"three", u"seven"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Form1Drag, PressCapturesTheMouseWithoutAPressedLook) {
    StartedPanel panel(ThreeAndSeven());
    auto& form = panel.form();
    const RECT slot3 = ClientRectOf(form.Command1(3));
    POINT inButton = CentreOf(slot3);
    // Mouse messages carry coordinates relative to the window that receives them, so the form's
    // point is mapped to the button's own client area.
    MapWindowPoints(form.Window(), form.Command1(3), &inButton, 1);
    SendMessageW(form.Command1(3), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inButton.x, inButton.y));
    EXPECT_EQ(GetCapture(), form.Command1(3));
    EXPECT_EQ(GetFocus(), form.Command1(3));
    EXPECT_EQ(SendMessageW(form.Command1(3), BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    // Capture is lost without any WM_LBUTTONUP, so there is no release for the drag to land with.
    ReleaseCapture();  // the drag is dropped: nothing happens
    panel.Pump();
    EXPECT_EQ(CaptionOf(form.Command1(3)), u"three");
    EXPECT_TRUE(panel.client().calls().empty());
}

// In normal mode the slot under the release opens, whichever the press began on.
TEST(Form1Drag, NormalModeReleaseOpensTheSlotUnderThePointer) {
    StartedPanel panel(ThreeAndSeven());
    auto& form = panel.form();
    SendMessageW(form.Check1(), BM_CLICK, 0, 0);  // stays open
    // The press is on slot 3, whose path is three.txt, so the recorded path tells which end of the
    // drag was used.
    panel.Drag(CentreOf(ClientRectOf(form.Command1(3))), ReleasePoint(form, Over::Slot7));
    // An assertion, because the lines below index the first call.
    ASSERT_EQ(panel.client().calls().size(), 1u);
    EXPECT_EQ(panel.client().calls()[0].kind, brennik::test::CallKind::StartProcess);
    EXPECT_EQ(panel.client().calls()[0].name, u"C:\\docs\\seven.exe");
    EXPECT_FALSE(form.Ended());
}

TEST(Form1Drag, PlainClickWithTheBoxClearOpensAndEnds) {
    StartedPanel panel(ThreeAndSeven());
    auto& form = panel.form();
    const POINT slot7 = ReleasePoint(form, Over::Slot7);
    // Press and release at the same point go through the same drag path. With Check1 clear, the
    // opening also ends the form and its window is gone.
    panel.Drag(slot7, slot7);
    ASSERT_EQ(panel.client().calls().size(), 1u);
    EXPECT_TRUE(form.Ended());
    EXPECT_EQ(form.Window(), nullptr);
}

// The drag's pointer goes with the release, not at the next move of the mouse.
TEST(Form1Drag, TheOrdinaryPointerIsBackAtTheRelease) {
    StartedPanel panel(ThreeAndSeven());
    auto& form = panel.form();
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);  // edit mode: the release opens nothing
    POINT inButton = CentreOf(ClientRectOf(form.Command1(3)));
    MapWindowPoints(form.Window(), form.Command1(3), &inButton, 1);
    const LPARAM at = MAKELPARAM(inButton.x, inButton.y);
    SendMessageW(form.Command1(3), WM_LBUTTONDOWN, MK_LBUTTON, at);
    // LoadCursorW with a null instance returns shared system cursors, so equal handles mean the
    // same pointer. No mouse move is sent between the press and the release, so both changes must
    // come from the button messages themselves.
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32646)));
    SendMessageW(form.Command1(3), WM_LBUTTONUP, 0, at);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
}

TEST(Form1Drag, DoubleClickOnCommand2IsTwoClicks) {
    StartedPanel panel;
    auto& form = panel.form();
    const LPARAM centre = MAKELPARAM(10, 10);
    SendMessageW(form.Command2(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(form.Command2(), WM_LBUTTONUP, 0, centre);
    // Windows sends WM_LBUTTONDBLCLK in place of the second WM_LBUTTONDOWN. Were it not taken as a
    // press, the panel would stay in edit mode and the caption would not be empty.
    SendMessageW(form.Command2(), WM_LBUTTONDBLCLK, MK_LBUTTON, centre);
    SendMessageW(form.Command2(), WM_LBUTTONUP, 0, centre);
    panel.Pump();
    EXPECT_EQ(CaptionOf(form.Command2()), u"");  // into edit mode and out again
    EXPECT_TRUE(panel.messages().empty());
}

}  // namespace
