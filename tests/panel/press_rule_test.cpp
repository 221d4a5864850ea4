// One press, one opening: a key held down, and a second press on the slot just opened within
// the double-click time, open nothing; the rule alone, and as the panel applies it to clicks
// and keys with the stay-open box ticked.
#include "panel/press_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "panel_rig.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

using panel::Press;

constexpr std::uint32_t kDoubleClick = 500;

Press At(std::uint32_t time) {
    return {false, time, kDoubleClick};
}

Press RepeatAt(std::uint32_t time) {
    return {true, time, kDoubleClick};
}

// How a press reaches the panel: a mouse click (a drag released where it began) or a key.
enum class Way { Click, Key };

struct Pressed {
    Way way;
    std::int16_t slot;
    Press press;
};

struct PressCase {
    const char* name;
    std::vector<Pressed> presses;
    // The slots opened, in order.
    std::vector<std::int16_t> opened;
};

void PrintTo(const PressCase& row, std::ostream* out) {
    *out << row.name;
}

constexpr std::int16_t kFirst = 3;
constexpr std::int16_t kSecond = 4;

const PressCase kPresses[] = {
    {"DoubleClickOpensOnce",
     {{Way::Click, kFirst, At(1000)}, {Way::Click, kFirst, At(1250)}},
     {kFirst}},
    {"TripleClickOpensOnce",
     {{Way::Click, kFirst, At(1000)},
      {Way::Click, kFirst, At(1200)},
      {Way::Click, kFirst, At(1400)}},
     {kFirst}},
    {"SecondClickAfterTheDoubleClickTimeOpensAgain",
     {{Way::Click, kFirst, At(1000)}, {Way::Click, kFirst, At(1500)}},
     {kFirst, kFirst}},
    {"QuickClickOnAnotherSlotOpensIt",
     {{Way::Click, kFirst, At(1000)}, {Way::Click, kSecond, At(1100)}},
     {kFirst, kSecond}},
    {"BackToTheFirstSlotOpensIt",
     {{Way::Click, kFirst, At(1000)},
      {Way::Click, kSecond, At(1100)},
      {Way::Click, kFirst, At(1200)}},
     {kFirst, kSecond, kFirst}},
    {"HeldReturnOpensOnce",
     {{Way::Key, kFirst, At(1000)},
      {Way::Key, kFirst, RepeatAt(1500)},
      {Way::Key, kFirst, RepeatAt(1533)},
      {Way::Key, kFirst, RepeatAt(2600)}},
     {kFirst}},
    {"ReturnPressedAgainLaterOpensAgain",
     {{Way::Key, kFirst, At(1000)},
      {Way::Key, kFirst, RepeatAt(1500)},
      {Way::Key, kFirst, At(3000)}},
     {kFirst, kFirst}},
    {"RepeatedKeyOnAnotherSlotOpensNothing",
     {{Way::Key, kFirst, At(1000)}, {Way::Key, kSecond, RepeatAt(3000)}},
     {kFirst}},
    {"ClickRightAfterAReturnOpensNothing",
     {{Way::Key, kFirst, At(1000)}, {Way::Click, kFirst, At(1300)}},
     {kFirst}},
    // The window system's clock wraps after 2^32 ms; the time between still counts.
    {"DoubleClickAcrossTheClocksWrapOpensOnce",
     {{Way::Click, kFirst, At(0xFFFFFF00u)}, {Way::Click, kFirst, At(0x00000040u)}},
     {kFirst}},
    {"ClickAcrossTheClocksWrapLaterOpensAgain",
     {{Way::Click, kFirst, At(0xFFFFFF00u)}, {Way::Click, kFirst, At(0x00000200u)}},
     {kFirst, kFirst}},
    // A press whose timing the window does not know counts as a press of its own.
    {"PressesOfUnknownTimingEachOpen",
     {{Way::Click, kFirst, {}}, {Way::Click, kFirst, {}}},
     {kFirst, kFirst}},
};

std::vector<std::int16_t> SlotsStarted(const RecordingAutomationClient& client) {
    std::vector<std::int16_t> started;
    for (const RecordedCall& call : client.calls()) {
        if (call.kind == CallKind::StartProcess) {
            started.push_back(call.name == Doc(u"three.exe") ? kFirst : kSecond);
        }
    }
    return started;
}

class OnePressOneOpening : public ::testing::TestWithParam<PressCase> {};

TEST_P(OnePressOneOpening, ByTheRuleAlone) {
    panel::PressRule rule;
    std::vector<std::int16_t> opened;
    for (const Pressed& pressed : GetParam().presses) {
        if (rule.Opens(pressed.slot, pressed.press)) {
            rule.Opened(pressed.slot, pressed.press);
            opened.push_back(pressed.slot);
        }
    }
    EXPECT_EQ(opened, GetParam().opened);
}

TEST_P(OnePressOneOpening, AsThePanelOpensWithTheBoxTicked) {
    PanelRig rig(
        With({}, {{kFirst, {u"三", Doc(u"three.exe")}}, {kSecond, {u"四", Doc(u"four.exe")}}}));
    rig.behaviour.Form_Load();
    rig.view.check1 = 1;
    for (const Pressed& pressed : GetParam().presses) {
        if (pressed.way == Way::Click) {
            rig.behaviour.SlotDragReleased(pressed.slot, panel::ReleaseTarget::Slot(pressed.slot),
                                           pressed.press);
        } else {
            rig.behaviour.Command1_KeyDown(pressed.slot, panel::SlotKey::Press, pressed.press);
        }
    }
    EXPECT_EQ(SlotsStarted(rig.client), GetParam().opened);
    EXPECT_FALSE(rig.behaviour.Ended());
}

INSTANTIATE_TEST_SUITE_P(Presses, OnePressOneOpening, ::testing::ValuesIn(kPresses),
                         [](const auto& row) { return std::string(row.param.name); });

// In edit mode presses open nothing and the rule keeps no gesture from happening: two quick
// drags swap twice.
TEST(OnePressOneOpeningInEditMode, QuickDragsEachSwap) {
    PanelRig rig(
        With({}, {{kFirst, {u"三", Doc(u"three.exe")}}, {kSecond, {u"四", Doc(u"four.exe")}}}));
    rig.behaviour.Form_Load();
    rig.behaviour.Command2_Click();
    rig.behaviour.SlotDragReleased(kFirst, panel::ReleaseTarget::Slot(kSecond), At(1000));
    rig.behaviour.SlotDragReleased(kFirst, panel::ReleaseTarget::Slot(kSecond), At(1100));
    EXPECT_EQ(rig.table.ShownCaption[static_cast<std::size_t>(kFirst)], u"三");
    EXPECT_EQ(rig.table.ShownCaption[static_cast<std::size_t>(kSecond)], u"四");
    rig.behaviour.SlotDragReleased(kFirst, panel::ReleaseTarget::Slot(kSecond), At(1200));
    EXPECT_EQ(rig.table.ShownCaption[static_cast<std::size_t>(kFirst)], u"四");
    EXPECT_TRUE(SlotsStarted(rig.client).empty());
}

}  // namespace
}  // namespace brennik::test
