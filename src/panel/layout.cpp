#include "panel/layout.h"

#include <array>
#include <cstddef>

namespace brennik::panel {
namespace {

constexpr int kRows = kSlotRows;
// Pitch less button size leaves a gap of 105 twips both ways: 1440 - 1335 and 480 - 375.
constexpr int kColumnPitch = 1440;
constexpr int kRowPitch = 480;
constexpr int kLeftMargin = 240;
constexpr int kTopMargin = 120;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;
// The last slot row ends at 120 + 7 * 480 + 375 = 3855, so the band below it keeps the same gap of
// 105.
constexpr int kBandTop = 3960;
// A unit of measure, equal to kColumnPitch only by coincidence; changing the pitch must leave it
// alone.
constexpr int kTwipsPerInch = 1440;

constexpr Font kControlFont{.points = kControlPoints};

// Slot i stands in column i div 8 and row i mod 8: the numbers run down each column.
constexpr ControlLayout SlotButton(int index) {
    // Slot 10 lies in column 1, row 2: left 240 + 1440 = 1680, top 120 + 2 * 480 = 1080.
    return {.name = ControlName::Command1,
            .index = index,
            .kind = ControlKind::SlotButton,
            .rect = {kLeftMargin + kColumnPitch * (index / kRows),
                     kTopMargin + kRowPitch * (index % kRows), kButtonWidth, kButtonHeight},
            .background = kPaleBlue,
            .font = kControlFont,
            .tabIndex = index,
            .dragsItself = true,
            .takesFileDrops = true};
}

// The 4 stands for the controls placed after the slots; an added control needs a larger count as
// well as its own entry.
constexpr std::size_t kControlCount = kSlotCount + 4;

constexpr std::array<ControlLayout, kControlCount> MakeControls() {
    std::array<ControlLayout, kControlCount> controls{};
    for (int i = 0; i < kSlotCount; ++i) {
        controls[static_cast<std::size_t>(i)] = SlotButton(i);
    }
    // Command2 has no font of its own in normal mode: it shows the window's, 8.25 point.
    controls[kSlotCount] = {.name = ControlName::Command2,
                            .kind = ControlKind::PushButton,
                            .rect = {4560, kBandTop, kButtonWidth, kButtonHeight},
                            .background = kCommand2Normal.background,
                            .caption = kCommand2Normal.caption,
                            .tabIndex = 40,
                            .accessibleName = u"編集モード",
                            .accessibleDescription =
                                u"オンにするとボタンの登録、入れ替え、削除ができます。"
                                u"オフにすると登録内容を保存します"};
    // No accessible name is given because the caption already says what the button does, so
    // ControlToolTip yields nothing for it.
    controls[kSlotCount + 1] = {.name = ControlName::Command3,
                                .kind = ControlKind::PushButton,
                                .rect = {6000, kBandTop, kButtonWidth, kButtonHeight},
                                .background = kPaleRed,
                                .font = kControlFont,
                                .caption = u"閉じる",
                                .tabIndex = 41};
    // The discard area draws its caption, the edit-mode marker, in its own background.
    controls[kSlotCount + 2] = {.name = ControlName::Label1,
                                .kind = ControlKind::Label,
                                .rect = {kLeftMargin, kBandTop, 3735, kButtonHeight},
                                .background = kPaleGreen,
                                .textColour = kPaleGreen,
                                .font = kControlFont,
                                .caption = kNormalMarker,
                                .tabIndex = 42,
                                .takesFocus = false,
                                .accessibleName = u"削除エリア",
                                .accessibleDescription =
                                    u"編集モードでボタンをここへドラッグすると、そのボタンを空に"
                                    u"します"};
    // Only the box fits in its width; the caption does not show.
    controls[kSlotCount + 3] = {.name = ControlName::Check1,
                                .kind = ControlKind::CheckBox,
                                .rect = {4200, kBandTop, 255, 255},
                                .background = kPaleGreen,
                                .font = kControlFont,
                                .caption = u"Check1",
                                .tabIndex = 43,
                                .accessibleName = u"開いた後もパネルを閉じない"};
    return controls;
}

// Being constexpr, the table makes an index past its end in MakeControls a compile error.
constexpr std::array<ControlLayout, kControlCount> kControls = MakeControls();

// The width is the last column's right edge, 240 + 4 * 1440 + 1335 = 7335, plus the left margin of
// 240; the height is 3960 + 375 plus a gap of 105.
constexpr FormLayout kForm1{.caption = u"Brennik",
                            .client = {0, 0, 7575, 4440},
                            .background = kPaleGreen,
                            .font = {.points = kWindowPoints}};

}  // namespace

int TwipsToPixels(int twips, int dpi) {
    // Adding half the divisor first makes the truncating division round: 1335 twips at 144 dpi are
    // 133.5 pixels and give 134. This holds for values that are not negative.
    return (twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch;
}

std::u16string_view NameText(ControlName name) {
    switch (name) {
        case ControlName::Command1:
            return u"Command1";
        case ControlName::Command2:
            return u"Command2";
        case ControlName::Command3:
            return u"Command3";
        case ControlName::Label1:
            return u"Label1";
        case ControlName::Check1:
            return u"Check1";
    }
    // Reached only by a value outside the enumeration; without a default case, compilers can warn
    // about an enumerator left out above.
    return u"";
}

const FormLayout& Form1Layout() {
    return kForm1;
}

const ControlLayout& Command1Layout(int index) {
    // The index must stay below kSlotCount: at() throws only beyond the whole table, which also
    // holds the other controls.
    return kControls.at(static_cast<std::size_t>(index));
}

const ControlLayout& Command2Layout() {
    return kControls[kSlotCount];
}

const ControlLayout& Command3Layout() {
    return kControls[kSlotCount + 1];
}

const ControlLayout& Label1Layout() {
    return kControls[kSlotCount + 2];
}

const ControlLayout& Check1Layout() {
    return kControls[kSlotCount + 3];
}

std::span<const ControlLayout> Form1Controls() {
    // The span refers to static data, so it stays valid for the whole run.
    return kControls;
}

}  // namespace brennik::panel
