// The fonts of the controls: "ＭＳ Ｐゴシック" in points of the layout table at the window's
// DPI, regular, character set 128, and a proportional Japanese font in fact chosen.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "panel/layout.h"
#include "shared_panel.h"
#include "started_panel.h"
#include "window/win32/dpi.h"

namespace {

using brennik::test::StartedPanel;
using brennik::win32::FontHeight;
namespace panel = brennik::panel;

// Reads back the font as it was asked for. A control without a font of its own answers WM_GETFONT
// with null, and the zeroed result then fails the face name check.
LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (handle != nullptr) {
        GetObjectW(handle, sizeof(font), &font);
    }
    return font;
}

// What the font mapper settled on, which can differ from the LOGFONTW that was asked for.
struct ChosenFont {
    UINT charset = 0;
    bool proportional = false;
};

// What Windows chose for the control's font.
ChosenFont ChosenFontOf(HWND control) {
    // The mapper's choice can only be read with the font selected into a device context, so the
    // control's own is borrowed for the query.
    const HDC dc = GetDC(control);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ChosenFont chosen{static_cast<UINT>(GetTextCharset(dc)),
                      (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0};  // set: variable
    // The earlier font goes back before the context is released, so the control's font isn't left
    // selected in it.
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return chosen;
}

// Runs once per control of the layout table, the parameter being the control's index there, on a
// panel shared between the rows.
class ControlFont : public brennik::test::SharedPanelTest<std::size_t> {};

TEST_P(ControlFont, PGothicInTheTablesPointsAtTheWindowsDpi) {
    const panel::ControlLayout& control = panel::Form1Controls()[GetParam()];
    // A control without a font in the table takes the form's.
    const panel::Font expected = control.font.value_or(panel::Form1Layout().font);
    const HWND window = panel().form().Control(GetParam());
    const LOGFONTW font = FontOf(window);
    EXPECT_STREQ(font.lfFaceName, L"ＭＳ Ｐゴシック");
    EXPECT_EQ(font.lfHeight, FontHeight(expected.points, panel().form().Dpi()));
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
    // The checks above cover only the request. These fail when Windows substitutes a font with
    // another character set or a fixed pitch.
    const ChosenFont chosen = ChosenFontOf(window);
    EXPECT_EQ(chosen.charset, static_cast<UINT>(SHIFTJIS_CHARSET));
    EXPECT_TRUE(chosen.proportional);
}

INSTANTIATE_TEST_SUITE_P(Form1, ControlFont,
                         ::testing::Range(std::size_t{0}, panel::Form1Controls().size()),
                         brennik::test::ControlRowName);

TEST(Form1Fonts, SizesAt96And144Dpi) {
    // Points times DPI over 72, rounded and negated: 8.25 at 96 gives 11, and 8.25 at 144 gives
    // 16.5, which becomes 17. A negative lfHeight asks for character height, not cell height.
    EXPECT_EQ(FontHeight(8.25, 96), -11);
    EXPECT_EQ(FontHeight(9.0, 96), -12);
    EXPECT_EQ(FontHeight(8.25, 144), -17);
    EXPECT_EQ(FontHeight(9.0, 144), -18);
}

// Edit mode gives Command2 9 points; leaving it keeps them.
TEST(Form1Fonts, Command2TakesNinePointsInEditModeAndKeepsThem) {
    StartedPanel panel;
    auto& form = panel.form();
    const int dpi = form.Dpi();
    // The starting size is checked first, so that the later 9 points are known to be a change: at
    // 96 dpi the heights run -11, -12, -12.
    EXPECT_EQ(FontOf(form.Command2()).lfHeight, FontHeight(8.25, dpi));
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    EXPECT_EQ(FontOf(form.Command2()).lfHeight, FontHeight(9.0, dpi));
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    EXPECT_EQ(FontOf(form.Command2()).lfHeight, FontHeight(9.0, dpi));
}

}  // namespace
