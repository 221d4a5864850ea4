// The grid as the keyboard walks it, and what a screen reader is told of the controls.
#include "panel/slot_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "panel/layout.h"

namespace brennik::panel {
namespace {

// Two tables of cases cover the way from a key to a slot: ArrowSlotKey turns an arrow and its
// modifiers into a SlotKey, and Neighbour turns a slot index and a SlotKey into the slot it leads
// to. In both, std::nullopt stands for no result, which keeps it apart from slot 0, a valid
// answer. A last test reads the control layouts and checks which of them carry a name or
// description of their own. The tests share no state, so each can run alone.
struct NeighbourCase {
    const char* name;
    std::int16_t index;
    SlotKey key;
    std::optional<std::int16_t> neighbour;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NeighbourCase; a failure then prints the row's name and not the bytes of the struct.
void PrintTo(const NeighbourCase& row, std::ostream* out) {
    *out << row.name;
}

class Neighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(Neighbours, FollowTheColumnsOfEight) {
    EXPECT_EQ(Neighbour(GetParam().index, GetParam().key), GetParam().neighbour);
}

// Down and up step by 1, left and right by 8, and Move and Swap keys go the same way. From 31
// right gives 39, but from 39 it would give 47, past the last slot. From 7 down, 8 is a slot too,
// yet it tops the next column, so there is no neighbour.
INSTANTIATE_TEST_SUITE_P(
    Grid, Neighbours,
    ::testing::Values(
        NeighbourCase{"DownFrom0", 0, SlotKey::SwapDown, 1},
        NeighbourCase{"UpFrom0", 0, SlotKey::SwapUp, std::nullopt},
        NeighbourCase{"LeftFrom0", 0, SlotKey::SwapLeft, std::nullopt},
        NeighbourCase{"RightFrom0", 0, SlotKey::SwapRight, 8},
        NeighbourCase{"DownFrom7BottomOfTheColumn", 7, SlotKey::SwapDown, std::nullopt},
        NeighbourCase{"UpFrom8TopOfTheColumn", 8, SlotKey::SwapUp, std::nullopt},
        NeighbourCase{"LeftFrom8", 8, SlotKey::SwapLeft, 0},
        NeighbourCase{"RightFrom31", 31, SlotKey::SwapRight, 39},
        NeighbourCase{"RightFrom39", 39, SlotKey::SwapRight, std::nullopt},
        NeighbourCase{"UpFrom39", 39, SlotKey::SwapUp, 38},
        NeighbourCase{"LeftFrom32", 32, SlotKey::SwapLeft, 24},
        NeighbourCase{"PlainRightFrom31", 31, SlotKey::MoveRight, 39},
        NeighbourCase{"PlainUpFrom8TopOfTheColumn", 8, SlotKey::MoveUp, std::nullopt},
        NeighbourCase{"PlainLeftFrom8", 8, SlotKey::MoveLeft, 0},
        NeighbourCase{"PlainDownFrom7BottomOfTheColumn", 7, SlotKey::MoveDown, std::nullopt},
        NeighbourCase{"PressIsNoArrow", 12, SlotKey::Press, std::nullopt},
        NeighbourCase{"ClearIsNoArrow", 12, SlotKey::Clear, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

struct ArrowCase {
    const char* name;
    Arrow arrow;
    KeyModifiers modifiers;
    std::optional<SlotKey> key;
};

void PrintTo(const ArrowCase& row, std::ostream* out) {
    *out << row.name;
}

class Arrows : public ::testing::TestWithParam<ArrowCase> {};

// One rule for both windows: plain moves, Ctrl alone swaps, any other modifier does nothing.
TEST_P(Arrows, MoveWhenPlainSwapWithCtrlAloneElseNothing) {
    EXPECT_EQ(ArrowSlotKey(GetParam().arrow, GetParam().modifiers), GetParam().key);
}

// Members left out keep their defaults, so a constant holds just the modifiers it names;
// designators must follow the order in which KeyModifiers declares its members.
constexpr KeyModifiers kPlain{};
constexpr KeyModifiers kCtrl{.control = true};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrlShift{.control = true, .shift = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kCtrlAlt{.control = true, .alt = true};

// Shift and Alt are tried both alone and with Ctrl, because Ctrl held together with another
// modifier must not swap.
INSTANTIATE_TEST_SUITE_P(
    BothWindows, Arrows,
    ::testing::Values(ArrowCase{"PlainLeft", Arrow::Left, kPlain, SlotKey::MoveLeft},
                      ArrowCase{"PlainRight", Arrow::Right, kPlain, SlotKey::MoveRight},
                      ArrowCase{"PlainUp", Arrow::Up, kPlain, SlotKey::MoveUp},
                      ArrowCase{"PlainDown", Arrow::Down, kPlain, SlotKey::MoveDown},
                      ArrowCase{"CtrlLeft", Arrow::Left, kCtrl, SlotKey::SwapLeft},
                      ArrowCase{"CtrlRight", Arrow::Right, kCtrl, SlotKey::SwapRight},
                      ArrowCase{"CtrlUp", Arrow::Up, kCtrl, SlotKey::SwapUp},
                      ArrowCase{"CtrlDown", Arrow::Down, kCtrl, SlotKey::SwapDown},
                      ArrowCase{"ShiftDown", Arrow::Down, kShift, std::nullopt},
                      ArrowCase{"CtrlShiftDown", Arrow::Down, kCtrlShift, std::nullopt},
                      ArrowCase{"AltLeft", Arrow::Left, kAlt, std::nullopt},
                      ArrowCase{"CtrlAltRight", Arrow::Right, kCtrlAlt, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// The controls whose caption says nothing have names of their own; the marker that Label1
// holds is never what it is called.
TEST(AccessibleNames, NameWhatTheCaptionsDoNot) {
    EXPECT_EQ(Check1Layout().accessibleName, u"開いた後もパネルを閉じない");
    EXPECT_EQ(Label1Layout().accessibleName, u"削除エリア");
    // The wording of this description is left open; it only has to be there.
    EXPECT_FALSE(Label1Layout().accessibleDescription.empty());
    EXPECT_EQ(Command2Layout().accessibleName, u"編集モード");
    EXPECT_TRUE(Command3Layout().accessibleName.empty()) << "閉じる says it";
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(Command1Layout(i).accessibleName.empty()) << "a slot is called by its caption";
    }
    for (const ControlLayout& control : Form1Controls()) {
        // The digit may not occur even inside a longer text, so a count such as 12 in a name or
        // description would fail here.
        EXPECT_EQ(control.accessibleName.find(u'2'), std::u16string_view::npos);
        EXPECT_EQ(control.accessibleDescription.find(u'2'), std::u16string_view::npos);
    }
}

}  // namespace
}  // namespace brennik::panel
