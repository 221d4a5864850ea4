// Where the window and its controls stand, in client pixels at the window's DPI: every
// control from the layout table's twips, and the figures at 96 and at 144 dpi as numbers.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "panel/layout.h"
#include "shared_panel.h"
#include "started_panel.h"
#include "window/win32/dpi.h"

namespace {

using brennik::test::ClientRectOf;
using brennik::test::ExpectedDpi;
using brennik::test::StartedPanel;
namespace panel = brennik::panel;

// RECT has no equality operator, and as text a mismatch prints both rectangles in the failure
// message.
std::string Describe(const RECT& area) {
    return "(" + std::to_string(area.left) + ", " + std::to_string(area.top) + ")-(" +
           std::to_string(area.right) + ", " + std::to_string(area.bottom) + ")";
}

// A macro and not a function, so that a failure is reported at the line of the test that used it.
#define EXPECT_RECT(actual, expected) EXPECT_EQ(Describe(actual), Describe(expected))

// The layout table's twips in pixels at the window's DPI, control by control.
class ControlGeometry : public brennik::test::SharedPanelTest<std::size_t> {};

// The DPI is asserted first, since a window at another DPI would make every rectangle differ. A
// twip is 1/1440 inch, so a pixel is 15 twips at 96 dpi and 10 at 144.
TEST_P(ControlGeometry, StandsWhereTheTableSaysAtTheWindowsDpi) {
    ASSERT_EQ(panel().form().Dpi(), ExpectedDpi());
    const panel::ControlLayout& control = panel::Form1Controls()[GetParam()];
    EXPECT_RECT(ClientRectOf(panel().form().Control(GetParam())),
                brennik::win32::PixelRect(control.rect, ExpectedDpi()));
}

INSTANTIATE_TEST_SUITE_P(Form1, ControlGeometry,
                         ::testing::Range(std::size_t{0}, panel::Form1Controls().size()),
                         brennik::test::ControlRowName);

// The same figures written out for the two DPIs the tests run at.
struct DpiFigures {
    int dpi;
    // Width and height of the client area, without the frame.
    SIZE client;
    // Slots run down the columns: 7 is the bottom of the first, 8 the top of the second, and 39
    // the last of all, so the three pin down both spacings.
    RECT slot7;
    RECT slot8;
    RECT slot39;
    RECT label1;
    RECT check1;
    RECT command2;
    RECT command3;
};

// The 144 dpi figures are one and a half times those at 96, with halves rounded up edge by edge:
// slot 7's right edge goes from 105 to 157.5 and so 158. Widths follow from the edges, 89 becoming
// 134. A new DPI needs its own row here.
constexpr DpiFigures kFigures[] = {
    {96,
     {505, 296},
     {16, 232, 105, 257},
     {112, 8, 201, 33},
     {400, 232, 489, 257},
     {16, 264, 265, 289},
     {280, 264, 297, 281},
     {304, 264, 393, 289},
     {400, 264, 489, 289}},
    {144,
     {758, 444},
     {24, 348, 158, 386},
     {168, 12, 302, 50},
     {600, 348, 734, 386},
     {24, 396, 398, 434},
     {420, 396, 446, 422},
     {456, 396, 590, 434},
     {600, 396, 734, 434}},
};

// Null when the run's DPI has no row, which the caller must check before using the result.
const DpiFigures* FiguresForThisRun() {
    for (const DpiFigures& figures : kFigures) {
        if (figures.dpi == ExpectedDpi()) {
            return &figures;
        }
    }
    return nullptr;
}

TEST(Form1Geometry, ClientAreaAndBandAsWrittenForTheDpi) {
    const DpiFigures* figures = FiguresForThisRun();
    ASSERT_NE(figures, nullptr) << "no figures for " << ExpectedDpi() << " dpi";
    StartedPanel panel;
    auto& form = panel.form();
    ASSERT_EQ(form.Dpi(), figures->dpi);
    RECT client{};
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    GetClientRect(form.Window(), &client);
    EXPECT_EQ(client.right, figures->client.cx);
    EXPECT_EQ(client.bottom, figures->client.cy);
    EXPECT_RECT(ClientRectOf(form.Command1(7)), figures->slot7);
    EXPECT_RECT(ClientRectOf(form.Command1(8)), figures->slot8);
    EXPECT_RECT(ClientRectOf(form.Command1(39)), figures->slot39);
    EXPECT_RECT(ClientRectOf(form.Label1()), figures->label1);
    EXPECT_RECT(ClientRectOf(form.Check1()), figures->check1);
    EXPECT_RECT(ClientRectOf(form.Command2()), figures->command2);
    EXPECT_RECT(ClientRectOf(form.Command3()), figures->command3);
}

TEST(Form1Geometry, CentredOnTheScreen) {
    StartedPanel panel;
    RECT frame{};
    GetWindowRect(panel.form().Window(), &frame);
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless cbSize is set beforehand.
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const RECT& work = monitor.rcWork;
    // Left plus right is twice the centre, which avoids halving. The tolerance of 1 covers an odd
    // remainder: a frame 511 wide in a work area of 0 to 1920 can stand at 704 to 1215, giving
    // 1919 against 1920.
    EXPECT_NEAR(frame.left + frame.right, work.left + work.right, 1);
    EXPECT_NEAR(frame.top + frame.bottom, work.top + work.bottom, 1);
}

TEST(Form1Frame, CaptionIconMinimiseAndCloseNoResizing) {
    StartedPanel panel;
    const HWND window = panel.form().Window();
    wchar_t caption[32] = {};
    GetWindowTextW(window, caption, 32);
    EXPECT_STREQ(caption, L"Brennik");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    // WS_CAPTION is made of two bits, so the whole mask is compared; a non-zero test would pass
    // with only one of them set.
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_NE(GetClassLongPtrW(window, GCLP_HICON), 0);
    EXPECT_NE(GetClassLongPtrW(window, GCLP_HICONSM), 0);
}

TEST(Form1Frame, FocusOnSlotButtonZeroAtStart) {
    StartedPanel panel;
    EXPECT_EQ(GetFocus(), panel.form().Command1(0));
}

// A move to a monitor of another DPI lays everything out again in that DPI.
TEST(Form1Geometry, LaidOutAgainWhenTheDpiChanges) {
    StartedPanel panel;
    auto& form = panel.form();
    // Whichever of the two DPIs the run doesn't use, so the message always brings a real change.
    const int other = ExpectedDpi() == 96 ? 144 : 96;
    RECT suggested{};
    // WM_DPICHANGED must point at a suggested window rectangle. The present one serves, as only
    // the controls and the font are checked afterwards.
    GetWindowRect(form.Window(), &suggested);
    // The low and high words of wParam carry the horizontal and vertical DPI, which are equal on
    // Windows.
    SendMessageW(form.Window(), WM_DPICHANGED, MAKEWPARAM(other, other),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form.Dpi(), other);
    const auto controls = panel::Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_RECT(ClientRectOf(form.Control(i)),
                    brennik::win32::PixelRect(controls[i].rect, other));
    }
    LOGFONTW font{};
    // The font is asked for again after the change, and must be 9 points at the new DPI: -18 at
    // 144, -12 at 96.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Command1(0), WM_GETFONT, 0, 0)),
               sizeof(font), &font);
    EXPECT_EQ(font.lfHeight, brennik::win32::FontHeight(9.0, other));
}

}  // namespace
