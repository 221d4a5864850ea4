// The colours of the window as it is drawn, read from a capture of its client area.
#include <windows.h>

#include <gtest/gtest.h>

#include "client_capture.h"
#include "panel/layout.h"
#include "shared_panel.h"
#include "started_panel.h"
#include "window/win32/dpi.h"

namespace {

using brennik::test::ClientCapture;
using brennik::test::ClientRectOf;
using brennik::test::StartedPanel;
namespace panel = brennik::panel;

// Inside the bevel and clear of the focus rectangle.
RECT Face(const RECT& button, int dpi) {
    RECT face = button;
    const int inset = brennik::win32::ScaledPixels(6, dpi);
    InflateRect(&face, -inset, -inset);
    return face;
}

// Each button's face in its own colour, whether it has a caption or not.
class ButtonFace : public brennik::test::SharedPanelTest<std::size_t> {};

TEST_P(ButtonFace, PaintedInTheButtonsOwnColour) {
    const panel::ControlLayout& control = panel::Form1Controls()[GetParam()];
    const ClientCapture capture(panel().form().Window());
    const RECT face = Face(ClientRectOf(panel().form().Control(GetParam())), panel().form().Dpi());
    EXPECT_EQ(capture.CommonColour(face), control.background);
}

// The slot buttons, Command2 and Command3: the first 42 controls of the table.
INSTANTIATE_TEST_SUITE_P(Form1, ButtonFace, ::testing::Range(std::size_t{0}, std::size_t{42}),
                         brennik::test::ControlRowName);

// A raised bevel around the face, in the system's 3D colours, so the coloured button still
// reads as a push button.
TEST(Form1Pixels, ButtonsHaveARaisedBevel) {
    StartedPanel panel;
    const ClientCapture capture(panel.form().Window());
    for (const HWND button :
         {panel.form().Command1(5), panel.form().Command2(), panel.form().Command3()}) {
        const RECT area = ClientRectOf(button);
        EXPECT_EQ(capture.At(area.left + 1, area.top + 1), GetSysColor(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(capture.At(area.right - 1, area.bottom - 1), GetSysColor(COLOR_3DDKSHADOW));
        EXPECT_EQ(capture.At(area.right - 2, area.bottom - 2), GetSysColor(COLOR_BTNSHADOW));
    }
}

TEST(Form1Pixels, WindowBackgroundPaleGreen) {
    StartedPanel panel;
    const ClientCapture capture(panel.form().Window());
    const RECT slot0 = ClientRectOf(panel.form().Command1(0));
    const RECT slot8 = ClientRectOf(panel.form().Command1(8));
    // The left margin, and the gap between the first two columns.
    EXPECT_TRUE(capture.All({0, 0, slot0.left, capture.Height()}, panel::kPaleGreen));
    EXPECT_TRUE(capture.All({slot0.right, slot0.top, slot8.left, slot0.bottom}, panel::kPaleGreen));
}

// The marker "2" is in Label1's caption in edit mode, and not one pixel of it shows.
TEST(Form1Pixels, DiscardAreaShowsNothingInEitherMode) {
    StartedPanel panel;
    auto& form = panel.form();
    const RECT label1 = ClientRectOf(form.Label1());
    EXPECT_TRUE(ClientCapture(form.Window()).All(label1, panel::kPaleGreen));
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    wchar_t marker[8] = {};
    GetWindowTextW(form.Label1(), marker, 8);
    ASSERT_STREQ(marker, L"2");
    EXPECT_TRUE(ClientCapture(form.Window()).All(label1, panel::kPaleGreen));
}

TEST(Form1Pixels, Command2PaleYellowInEditModeGreyAgainAfter) {
    StartedPanel panel;
    auto& form = panel.form();
    const RECT face = Face(ClientRectOf(form.Command2()), form.Dpi());
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    EXPECT_EQ(ClientCapture(form.Window()).CommonColour(face), panel::kPaleYellow);
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    EXPECT_EQ(ClientCapture(form.Window()).CommonColour(face), panel::kLightGrey);
}

// The box stands on the window's colour: beside it (its caption does not fit) the control
// shows the window's pale green, not the system's face colour of a control.
TEST(Form1Pixels, CheckBoxOnTheWindowsColour) {
    StartedPanel panel;
    const ClientCapture capture(panel.form().Window());
    const RECT check1 = ClientRectOf(panel.form().Check1());
    EXPECT_TRUE(capture.All({check1.right - 1, check1.top, check1.right, check1.bottom},
                            panel::kPaleGreen));
    EXPECT_TRUE(capture.Any(check1, GetSysColor(COLOR_WINDOW)));  // the box itself
}

}  // namespace
