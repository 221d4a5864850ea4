#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "store/module1.h"

namespace brennik::panel {

// The layout of Form1 as data, the one source both windows draw from. Positions and
// sizes in twips (1/1440 inch), colours as Windows writes them.

// A colour as 0x00BBGGRR: red in the lowest byte, green in the next, blue in the third.
using Colour = std::uint32_t;

inline constexpr Colour kPaleGreen = 0x00C0FFC0;   // the window, Label1, Check1
inline constexpr Colour kPaleBlue = 0x00FFC0C0;    // the slot buttons
inline constexpr Colour kLightGrey = 0x00E0E0E0;   // Command2 in normal mode
inline constexpr Colour kPaleYellow = 0x00C0FFFF;  // Command2 in edit mode
inline constexpr Colour kPaleRed = 0x00C0C0FF;     // Command3

// A rectangle in twips, relative to the window's client area.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// Twips in pixels at dpi, rounded half up: 15 twips make a pixel at 96 dpi, 10 at 144.
int TwipsToPixels(int twips, int dpi);

inline constexpr std::u16string_view kFontFamily = u"ＭＳ Ｐゴシック";
inline constexpr double kWindowPoints = 8.25;
inline constexpr double kControlPoints = 9.0;

// A font: regular weight, no italic, underline or strike-out, character set 128 (Shift_JIS).
struct Font {
    std::u16string_view family = kFontFamily;
    double points = kWindowPoints;
    int weight = 400;
    int charset = 128;

    friend bool operator==(const Font&, const Font&) = default;
};

struct FormLayout {
    std::u16string_view caption{};
    TwipsRect client{};  // left and top 0
    Colour background = 0;
    Font font{};
};

// The slot grid: slot button i stands in column i div 8 and row i mod 8. The columns
// follow from the store's slot count, which the grid must hold exactly.
inline constexpr int kSlotRows = 8;
inline constexpr int kSlotColumns = kSlotCount / kSlotRows;
static_assert(kSlotRows * kSlotColumns == kSlotCount, "the slot grid holds every slot once");

enum class ControlName { Command1, Command2, Command3, Label1, Check1 };
enum class ControlKind { SlotButton, PushButton, Label, CheckBox };

struct ControlLayout {
    ControlName name = ControlName::Command1;
    int index = 0;  // Command1's index, 0 to 39; 0 for the other controls
    ControlKind kind = ControlKind::SlotButton;
    TwipsRect rect{};
    Colour background = 0;
    // The text's colour; none: the system's button-text colour (the toolkit's default).
    std::optional<Colour> textColour{};
    // The control's own font; none: the window's (Command2 in normal mode).
    std::optional<Font> font{};
    std::u16string_view caption{};  // at start-up
    int tabIndex = 0;
    bool takesFocus = true;       // Label1 takes none although it has a tab index
    bool dragsItself = false;     // automatic drag mode: a press starts a drag of the control
    bool takesFileDrops = false;  // files dropped from other programs reach the handler
    // What a screen reader is told the control is, where its caption does not say it (the
    // stay-open box, the discard area, the mode button); empty: the caption. Never shown.
    std::u16string_view accessibleName{};
    std::u16string_view accessibleDescription{};
};

// "Command1", "Command2", ...
std::u16string_view NameText(ControlName name);

const FormLayout& Form1Layout();
// Slot button index by the grid rule: column index div 8, row index mod 8.
const ControlLayout& Command1Layout(int index);
const ControlLayout& Command2Layout();
const ControlLayout& Command3Layout();
const ControlLayout& Label1Layout();
const ControlLayout& Check1Layout();
// Every control of Form1, in tab order (tab index 0 to 43).
std::span<const ControlLayout> Form1Controls();

// What Command2 shows in a mode. Leaving edit mode sets the caption and the background of
// the normal look and keeps edit mode's font size, so the normal look's size holds only
// at start-up.
struct Command2Look {
    std::u16string_view caption{};
    Colour background = 0;
    double fontPoints = 0;
};
inline constexpr Command2Look kCommand2Normal{u"", kLightGrey, kWindowPoints};
inline constexpr Command2Look kCommand2Edit{u"登録", kPaleYellow, kControlPoints};

// The edit-mode marker, Label1's caption: "" in normal mode, "2" in edit mode.
inline constexpr std::u16string_view kNormalMarker = u"";
inline constexpr std::u16string_view kEditMarker = u"2";

}  // namespace brennik::panel
