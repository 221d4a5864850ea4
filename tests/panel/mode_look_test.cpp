// Command2 and Label1 in each mode, and the order in which the layer changes them: the
// mode is kept by the layer and only shown on Label1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panel/release_target.h"
#include "panel_rig.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

struct LookCase {
    const char* name;
    int clicks;
    std::u16string marker;
    std::u16string caption;
    panel::Colour background;
    double points;
};

void PrintTo(const LookCase& row, std::ostream* out) {
    *out << row.name;
}

class Command2Look : public ::testing::TestWithParam<LookCase> {};

TEST_P(Command2Look, ShowsTheMode) {
    const LookCase& row = GetParam();
    PanelRig rig({});
    rig.behaviour.Form_Load();
    for (int i = 0; i < row.clicks; ++i) {
        rig.behaviour.Command2_Click();
    }
    EXPECT_EQ(rig.view.label1, row.marker);
    EXPECT_EQ(rig.behaviour.EditMode(), row.marker == u"2");
    EXPECT_EQ(rig.view.command2Checked, rig.behaviour.EditMode());
    EXPECT_EQ(rig.view.command2Caption, row.caption);
    EXPECT_EQ(rig.view.command2Background, row.background);
    EXPECT_EQ(rig.view.command2Points, row.points);
    EXPECT_FALSE(rig.behaviour.Ended());
}

const LookCase kLooks[] = {
    {"NormalAtStartUp", 0, u"", u"", 0x00E0E0E0, 8.25},
    {"Edit", 1, u"2", u"登録", 0x00C0FFFF, 9.0},
    {"NormalAfterEditKeepsTheFontSize", 2, u"", u"", 0x00E0E0E0, 9.0},
    {"EditAgain", 3, u"2", u"登録", 0x00C0FFFF, 9.0},
};

INSTANTIATE_TEST_SUITE_P(Panel, Command2Look, ::testing::ValuesIn(kLooks),
                         [](const auto& row) { return std::string(row.param.name); });

// A slot button's caption told (a save shows what it wrote where that changed).
bool IsSlotCaption(const std::string& entry) {
    return entry.starts_with("Command1(");
}

// Entering: marker, caption, font size, colour, and nothing is read or written.
TEST(Command2Order, EnteringChangesMarkerCaptionFontColour) {
    PanelRig rig({});
    rig.behaviour.Form_Load();
    const std::string file = rig.settings.Bytes();
    rig.view.log.clear();
    rig.behaviour.Command2_Click();
    EXPECT_EQ(rig.view.log, (std::vector<std::string>{
                                "Label1 \"2\"", "Command2 caption \"\\u767B\\u9332\"",
                                "Command2 font 9.000000", "Command2 background 0x00C0FFFF"}));
    EXPECT_EQ(rig.settings.Bytes(), file);
    EXPECT_FALSE(rig.settings.Rewritten());
}

// Leaving with a clear: marker, caption, colour (the font size stays), then the save, which
// tells the slot buttons what changed and nothing else (here nothing: slot 3 shows empty).
TEST(Command2Order, LeavingChangesMarkerCaptionColourThenSaves) {
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    rig.behaviour.Command2_Click();
    rig.behaviour.SlotDragReleased(3, panel::ReleaseTarget::DiscardArea());
    rig.view.log.clear();
    rig.behaviour.Command2_Click();
    const std::vector<std::string> look = {"Label1 \"\"", "Command2 caption \"\"",
                                           "Command2 background 0x00E0E0E0"};
    ASSERT_GE(rig.view.log.size(), look.size());
    EXPECT_EQ(std::vector<std::string>(rig.view.log.begin(), rig.view.log.begin() + 3), look);
    EXPECT_TRUE(std::all_of(rig.view.log.begin() + 3, rig.view.log.end(), IsSlotCaption));
    EXPECT_EQ(rig.settings.Bytes(), SettingsBytes(With(SampleRecords(), {{3, {}}})));
    EXPECT_TRUE(rig.settings.Rewritten());
}

// Leaving with nothing changed: the look alone, nothing read or written.
TEST(Command2Order, LeavingWithNothingChangedOnlyChangesTheLook) {
    PanelRig rig({});
    rig.behaviour.Form_Load();
    rig.behaviour.Command2_Click();
    rig.view.log.clear();
    rig.behaviour.Command2_Click();
    EXPECT_EQ(rig.view.log, (std::vector<std::string>{"Label1 \"\"", "Command2 caption \"\"",
                                                      "Command2 background 0x00E0E0E0"}));
    EXPECT_FALSE(rig.settings.Rewritten());
}

// A save that fails on the way out: normal mode already shows, then the message.
TEST(Command2Order, FailedSaveOnLeavingComesAfterTheLook) {
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    rig.behaviour.Command2_Click();
    rig.behaviour.SlotDragReleased(3, panel::ReleaseTarget::DiscardArea());
    rig.settings.Block();
    rig.view.log.clear();
    rig.behaviour.Command2_Click();
    ASSERT_GE(rig.view.log.size(), 4u);
    EXPECT_EQ(rig.view.log.front(), "Label1 \"\"");
    EXPECT_EQ(rig.view.log.back(), "message");
    EXPECT_EQ(rig.view.messages.size(), 1u);
    EXPECT_FALSE(rig.behaviour.EditMode());
}

// Command3 with a swap: the save first, then the end.
TEST(Command3Order, SavesThenEnds) {
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    rig.behaviour.Command2_Click();
    rig.behaviour.SlotDragReleased(3, panel::ReleaseTarget::DiscardArea());
    rig.view.log.clear();
    rig.behaviour.Command3_Click();
    ASSERT_FALSE(rig.view.log.empty());
    EXPECT_EQ(rig.view.log.back(), "end");
    EXPECT_TRUE(std::all_of(rig.view.log.begin(), rig.view.log.end() - 1, IsSlotCaption));
    EXPECT_EQ(rig.settings.Bytes(), SettingsBytes(With(SampleRecords(), {{3, {}}})));
    EXPECT_TRUE(rig.settings.Rewritten());
}

// Command3 with nothing changed: the end alone.
TEST(Command3Order, WithNothingChangedOnlyEnds) {
    PanelRig rig({});
    rig.behaviour.Form_Load();
    rig.view.log.clear();
    rig.behaviour.Command3_Click();
    EXPECT_EQ(rig.view.log, std::vector<std::string>{"end"});
    EXPECT_FALSE(rig.settings.Rewritten());
}

}  // namespace
}  // namespace brennik::test
