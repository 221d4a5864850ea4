// The layout table of Form1: the grid rule, the bottom band, colours, fonts, captions,
// tab order, both looks of Command2, twips in pixels at 96 and 144 dpi, and what a person
// would notice at any size: no control over another, none outside the window, even gaps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panel/layout.h"

namespace brennik::panel {

// GoogleTest finds this by argument-dependent lookup, which would not see it inside the unnamed
// namespace below, so it stands beside the type's own namespace members. A failed comparison then
// reads like "240,120 1335x375" instead of raw bytes.
void PrintTo(const TwipsRect& rect, std::ostream* out) {
    *out << rect.left << "," << rect.top << " " << rect.width << "x" << rect.height;
}

namespace {

TEST(Layout, SlotButtonsShareOneLook) {
    for (int i = 0; i < 40; ++i) {
        const ControlLayout& slot = Command1Layout(i);
        EXPECT_EQ(slot.name, ControlName::Command1);
        EXPECT_EQ(slot.index, i);
        EXPECT_EQ(slot.kind, ControlKind::SlotButton);
        EXPECT_EQ(slot.background, 0x00FFC0C0u);
        EXPECT_FALSE(slot.textColour.has_value());
        // The assertion leaves the test when there is no font, because the next line dereferences
        // the optional.
        ASSERT_TRUE(slot.font.has_value());
        EXPECT_EQ(slot.font->points, 9.0);
        EXPECT_EQ(slot.caption, u"");
        EXPECT_EQ(slot.tabIndex, i);
        EXPECT_TRUE(slot.takesFocus);
        EXPECT_TRUE(slot.dragsItself);
        EXPECT_TRUE(slot.takesFileDrops);
    }
}

// One row: a control and the rectangle it must have, in twips. The control is held by reference,
// so the layout it names must outlive the rows.
struct PlaceCase {
    const char* name;
    const ControlLayout& control;
    TwipsRect rect;
};

void PrintTo(const PlaceCase& row, std::ostream* out) {
    *out << row.name;
}

class Places : public ::testing::TestWithParam<PlaceCase> {};

// Compares exact twips, before any scaling. Slots step 480 down and 1440 across from 240,120: slot
// 12 is in column 1, row 4, so its left is 240 + 1440 = 1680 and its top 120 + 4 * 480 = 2040.
TEST_P(Places, StandWhereTheyBelong) {
    EXPECT_EQ(GetParam().control.rect, GetParam().rect);
}

// Slot numbers run down each column and on to the top of the next; the bottom band below.
const PlaceCase kPlaces[] = {
    {"Slot0TopLeft", Command1Layout(0), {240, 120, 1335, 375}},
    {"Slot1", Command1Layout(1), {240, 600, 1335, 375}},
    {"Slot2", Command1Layout(2), {240, 1080, 1335, 375}},
    {"Slot3", Command1Layout(3), {240, 1560, 1335, 375}},
    {"Slot4", Command1Layout(4), {240, 2040, 1335, 375}},
    {"Slot5", Command1Layout(5), {240, 2520, 1335, 375}},
    {"Slot6", Command1Layout(6), {240, 3000, 1335, 375}},
    {"Slot7BottomLeft", Command1Layout(7), {240, 3480, 1335, 375}},
    {"Slot8TopOfSecondColumn", Command1Layout(8), {1680, 120, 1335, 375}},
    {"Slot9", Command1Layout(9), {1680, 600, 1335, 375}},
    {"Slot10", Command1Layout(10), {1680, 1080, 1335, 375}},
    {"Slot11", Command1Layout(11), {1680, 1560, 1335, 375}},
    {"Slot12", Command1Layout(12), {1680, 2040, 1335, 375}},
    {"Slot13", Command1Layout(13), {1680, 2520, 1335, 375}},
    {"Slot14", Command1Layout(14), {1680, 3000, 1335, 375}},
    {"Slot15", Command1Layout(15), {1680, 3480, 1335, 375}},
    {"Slot16", Command1Layout(16), {3120, 120, 1335, 375}},
    {"Slot17", Command1Layout(17), {3120, 600, 1335, 375}},
    {"Slot18", Command1Layout(18), {3120, 1080, 1335, 375}},
    {"Slot19", Command1Layout(19), {3120, 1560, 1335, 375}},
    {"Slot20", Command1Layout(20), {3120, 2040, 1335, 375}},
    {"Slot21", Command1Layout(21), {3120, 2520, 1335, 375}},
    {"Slot22", Command1Layout(22), {3120, 3000, 1335, 375}},
    {"Slot23", Command1Layout(23), {3120, 3480, 1335, 375}},
    {"Slot24", Command1Layout(24), {4560, 120, 1335, 375}},
    {"Slot25", Command1Layout(25), {4560, 600, 1335, 375}},
    {"Slot26", Command1Layout(26), {4560, 1080, 1335, 375}},
    {"Slot27", Command1Layout(27), {4560, 1560, 1335, 375}},
    {"Slot28", Command1Layout(28), {4560, 2040, 1335, 375}},
    {"Slot29", Command1Layout(29), {4560, 2520, 1335, 375}},
    {"Slot30", Command1Layout(30), {4560, 3000, 1335, 375}},
    {"Slot31", Command1Layout(31), {4560, 3480, 1335, 375}},
    {"Slot32", Command1Layout(32), {6000, 120, 1335, 375}},
    {"Slot33", Command1Layout(33), {6000, 600, 1335, 375}},
    {"Slot34", Command1Layout(34), {6000, 1080, 1335, 375}},
    {"Slot35", Command1Layout(35), {6000, 1560, 1335, 375}},
    {"Slot36", Command1Layout(36), {6000, 2040, 1335, 375}},
    {"Slot37", Command1Layout(37), {6000, 2520, 1335, 375}},
    {"Slot38", Command1Layout(38), {6000, 3000, 1335, 375}},
    {"Slot39BottomRight", Command1Layout(39), {6000, 3480, 1335, 375}},
    {"Command2", Command2Layout(), {4560, 3960, 1335, 375}},
    {"Command3", Command3Layout(), {6000, 3960, 1335, 375}},
    {"Label1", Label1Layout(), {240, 3960, 3735, 375}},
    {"Check1", Check1Layout(), {4200, 3960, 255, 255}},
};

// The row names become parts of test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Layout, Places, ::testing::ValuesIn(kPlaces),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Layout, Form1) {
    const FormLayout& form = Form1Layout();
    EXPECT_EQ(form.caption, u"Brennik");
    // The size leaves 240 twips right of the last column (6000 + 1335 + 240 = 7575) and 105 below
    // the bottom band (3960 + 375 + 105 = 4440). The outer parentheses keep the macro from
    // splitting its arguments at the commas in the braces.
    EXPECT_EQ(form.client, (TwipsRect{0, 0, 7575, 4440}));
    EXPECT_EQ(form.background, 0x00C0FFC0u);
    EXPECT_EQ(form.font.family, u"ＭＳ Ｐゴシック");
    EXPECT_EQ(form.font.points, 8.25);
    EXPECT_EQ(form.font.weight, 400);
    EXPECT_EQ(form.font.charset, 128);
}

TEST(Layout, BottomBand) {
    const ControlLayout& command2 = Command2Layout();
    EXPECT_EQ(command2.kind, ControlKind::PushButton);
    EXPECT_EQ(command2.background, 0x00E0E0E0u);
    EXPECT_FALSE(command2.font.has_value());  // the window's font, 8.25 point
    EXPECT_EQ(command2.caption, u"");

    const ControlLayout& command3 = Command3Layout();
    EXPECT_EQ(command3.kind, ControlKind::PushButton);
    EXPECT_EQ(command3.background, 0x00C0C0FFu);
    EXPECT_EQ(command3.caption, u"閉じる");

    const ControlLayout& label1 = Label1Layout();
    EXPECT_EQ(label1.kind, ControlKind::Label);
    EXPECT_EQ(label1.background, 0x00C0FFC0u);
    // An optional equals a plain value only when it holds that value, so this also fails if no
    // text colour is set.
    EXPECT_EQ(label1.textColour, 0x00C0FFC0u);  // the marker never shows
    EXPECT_EQ(label1.caption, u"");
    EXPECT_FALSE(label1.takesFocus);

    const ControlLayout& check1 = Check1Layout();
    EXPECT_EQ(check1.kind, ControlKind::CheckBox);
    EXPECT_EQ(check1.background, 0x00C0FFC0u);
    EXPECT_FALSE(check1.textColour.has_value());
    EXPECT_EQ(check1.caption, u"Check1");

    for (const ControlLayout* control : {&command2, &command3, &label1, &check1}) {
        EXPECT_FALSE(control->dragsItself);
        EXPECT_FALSE(control->takesFileDrops);
        // Command2 has no font of its own and passes by here; a control that does carry one must
        // use the slots' 9 points, not the window's 8.25.
        if (control->font) {
            EXPECT_EQ(control->font->family, u"ＭＳ Ｐゴシック");
            EXPECT_EQ(control->font->points, 9.0);
            EXPECT_EQ(control->font->weight, 400);
            EXPECT_EQ(control->font->charset, 128);
        }
    }
}

// The slots 0 to 39, then Command2, Command3, Label1 (which takes no focus) and Check1.
TEST(Layout, ControlsComeInTabOrder) {
    const auto controls = Form1Controls();
    // Stops the test on a wrong count, since the lines below index up to 43.
    ASSERT_EQ(controls.size(), 44u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i].tabIndex, static_cast<int>(i));
    }
    // Addresses are compared, not contents: the list and the single accessors must hand out the
    // very same objects, so a list of equal copies would fail.
    EXPECT_EQ(&controls[40], &Command2Layout());
    EXPECT_EQ(&controls[41], &Command3Layout());
    EXPECT_EQ(&controls[42], &Label1Layout());
    EXPECT_EQ(&controls[43], &Check1Layout());
    // The set folds the forty slots into one entry, so 44 controls leave five names. It holds
    // views only, so the text behind NameText must outlive it.
    std::set<std::u16string_view> names;
    for (const ControlLayout& control : controls) {
        names.insert(NameText(control.name));
    }
    EXPECT_EQ(names, (std::set<std::u16string_view>{u"Command1", u"Command2", u"Command3",
                                                    u"Label1", u"Check1"}));
}

// The normal look repeats the caption and background that BottomBand expects of Command2Layout,
// and the window's 8.25 points. Change them together, or the button's first look and its normal
// look drift apart.
TEST(Layout, BothLooksOfCommand2) {
    EXPECT_EQ(kCommand2Normal.caption, u"");
    EXPECT_EQ(kCommand2Normal.background, 0x00E0E0E0u);
    EXPECT_EQ(kCommand2Normal.fontPoints, 8.25);
    EXPECT_EQ(kCommand2Edit.caption, u"登録");
    EXPECT_EQ(kCommand2Edit.background, 0x00C0FFFFu);
    EXPECT_EQ(kCommand2Edit.fontPoints, 9.0);
    EXPECT_EQ(kNormalMarker, u"");
    EXPECT_EQ(kEditMarker, u"2");
}

// The rectangle as a window draws it at dpi: each edge and size rounded on its own.
TwipsRect AtDpi(const TwipsRect& rect, int dpi) {
    // Right and bottom edges are later taken as rounded start plus rounded size. Slot 0 at 144 dpi
    // becomes 24,12 134x38, so its right edge is 158.
    return {TwipsToPixels(rect.left, dpi), TwipsToPixels(rect.top, dpi),
            TwipsToPixels(rect.width, dpi), TwipsToPixels(rect.height, dpi)};
}

// Two rectangles overlap when their spans cross on both axes. The comparisons are strict, so
// controls that merely touch do not count. Slots 0 and 1 share their columns, but 600 < 120 + 375
// is false, so they are apart.
bool Overlap(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Shared edges count as inside.
bool Inside(const TwipsRect& inner, const TwipsRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

std::string Described(const ControlLayout& control) {
    std::string name;
    for (const char16_t c : NameText(control.name)) {
        // Narrowing each character is enough only while control names are plain ASCII, as the five
        // names above are.
        name += static_cast<char>(c);
    }
    return control.name == ControlName::Command1 ? name + "(" + std::to_string(control.index) + ")"
                                                 : name;
}

// What a person sees at the window's sizes: twips themselves (1440 dots an inch), Qt's
// device-independent pixels and the Win32 window's usual scalings.
class Invariants : public ::testing::TestWithParam<int> {};

TEST_P(Invariants, NoTwoControlsOverlap) {
    const auto controls = Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 takes each pair once and never sets a control against itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(
                Overlap(AtDpi(controls[i].rect, GetParam()), AtDpi(controls[j].rect, GetParam())))
                << Described(controls[i]) << " and " << Described(controls[j]);
        }
    }
}

TEST_P(Invariants, EveryControlIsInsideTheClientArea) {
    // The client area is rounded the same way as the controls. Both are measured from the same
    // origin, so they compare directly.
    const TwipsRect client = AtDpi(Form1Layout().client, GetParam());
    for (const ControlLayout& control : Form1Controls()) {
        EXPECT_TRUE(Inside(AtDpi(control.rect, GetParam()), client)) << Described(control);
    }
}

// The gaps between neighbouring slots are one and the same, across the columns and down the
// rows, and the bottom band keeps the rows' gap below the last row.
TEST_P(Invariants, TheGridsGapsAreEven) {
    // The gaps beside and below slot 0 are the measure for the rest: 105 twips each, or 7 pixels
    // at 96 dpi and 10 at 144. They stay even because the first slot's corner and the steps of 480
    // and 1440 twips are whole pixels at every dpi tested, leaving only the sizes to round, alike
    // for all slots. A step that is not whole at some dpi could make gaps differ by a pixel.
    const int dpi = GetParam();
    const TwipsRect first = AtDpi(Command1Layout(0).rect, dpi);
    const TwipsRect below = AtDpi(Command1Layout(1).rect, dpi);
    const TwipsRect beside = AtDpi(Command1Layout(kSlotRows).rect, dpi);
    const int rowGap = below.top - (first.top + first.height);
    const int columnGap = beside.left - (first.left + first.width);
    // Equal gaps alone would also let slots that touch or overlap evenly pass.
    EXPECT_GT(rowGap, 0);
    EXPECT_GT(columnGap, 0);
    for (int i = 0; i < kSlotRows * kSlotColumns; ++i) {
        const TwipsRect slot = AtDpi(Command1Layout(i).rect, dpi);
        // The last slot of a column has nothing below it: with eight rows, slot 7 gives 7 + 1 = 8
        // and is skipped, as slot 8 is the top of the next column.
        if (i % kSlotRows + 1 < kSlotRows) {
            const TwipsRect next = AtDpi(Command1Layout(i + 1).rect, dpi);
            EXPECT_EQ(next.top - (slot.top + slot.height), rowGap) << "below slot " << i;
            EXPECT_EQ(next.left, slot.left) << "below slot " << i;
        }
        // Slots of the last column have no neighbour to the right: 32 + 8 is already 40.
        if (i + kSlotRows < kSlotRows * kSlotColumns) {
            const TwipsRect next = AtDpi(Command1Layout(i + kSlotRows).rect, dpi);
            EXPECT_EQ(next.left - (slot.left + slot.width), columnGap) << "beside slot " << i;
            EXPECT_EQ(next.top, slot.top) << "beside slot " << i;
        }
    }
    // Slot 7 ends at 3480 + 375 = 3855 and the band starts at 3960, the same 105 twips. Check1 is
    // not in this list; Places holds its top.
    const TwipsRect lastRow = AtDpi(Command1Layout(kSlotRows - 1).rect, dpi);
    for (const ControlLayout* band : {&Command2Layout(), &Command3Layout(), &Label1Layout()}) {
        EXPECT_EQ(AtDpi(band->rect, dpi).top - (lastRow.top + lastRow.height), rowGap)
            << Described(*band);
    }
}

// At 1440 a twip is one pixel and nothing is rounded, so a failure there points at the table
// itself, while one only at another dpi points at rounding.
INSTANTIATE_TEST_SUITE_P(Layout, Invariants, ::testing::Values(1440, 96, 120, 144, 168, 192),
                         [](const auto& row) { return "Dpi" + std::to_string(row.param); });

struct PixelCase {
    int twips;
    int dpi;
    int pixels;
};

class Pixels : public ::testing::TestWithParam<PixelCase> {};

// Pixels are twips * dpi / 1440, rounded to the nearest: 7575 at 96 is exactly 505.
TEST_P(Pixels, TwipsScaleWithTheDpi) {
    EXPECT_EQ(TwipsToPixels(GetParam().twips, GetParam().dpi), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Layout, Pixels,
                         ::testing::Values(PixelCase{7575, 96, 505}, PixelCase{4440, 96, 296},
                                           PixelCase{1335, 96, 89}, PixelCase{255, 96, 17},
                                           PixelCase{7575, 144, 758}, PixelCase{4440, 144, 444},
                                           PixelCase{1335, 144, 134}, PixelCase{0, 144, 0}));

}  // namespace
}  // namespace brennik::panel
