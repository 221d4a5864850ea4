// The load of the window: the captions from the settings file, which is created when it
// is missing; one that cannot be read gives a message and empty slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "panel_rig.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

enum class FileAtStart { Present, Missing, Blocked };

struct StartCase {
    const char* name;
    FileAtStart file;
    std::u16string caption5;           // what slot button 5 shows afterwards
    std::optional<std::string> bytes;  // the file afterwards; none: not a readable file
    std::size_t messages;
};

void PrintTo(const StartCase& row, std::ostream* out) {
    *out << row.name;
}

SlotRecords Weekly() {
    SlotRecords records{};
    records[5] = {u"週報", Doc(u"weekly.doc")};
    return records;
}

class StartUp : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUp, LoadsTheSlotsOnly) {
    const StartCase& row = GetParam();
    PanelRig rig(Weekly());
    if (row.file == FileAtStart::Missing) {
        rig.settings.Remove();
    } else if (row.file == FileAtStart::Blocked) {
        rig.settings.Block();
    }
    rig.behaviour.Form_Load();
    EXPECT_EQ(rig.view.command1[5], row.caption5);
    if (row.bytes) {
        EXPECT_EQ(rig.settings.Bytes(), *row.bytes);
    }
    EXPECT_EQ(rig.settings.Rewritten(), row.file == FileAtStart::Missing) << "only created";
    EXPECT_EQ(rig.view.messages.size(), row.messages);
    // The load puts captions and says what failed; the mode and the window stay as created.
    EXPECT_TRUE(std::all_of(rig.view.log.begin(), rig.view.log.end(), [](const std::string& e) {
        return e.starts_with("Command1(") || e == "message";
    }));
    EXPECT_FALSE(rig.behaviour.EditMode());
    EXPECT_FALSE(rig.behaviour.Ended());
    EXPECT_TRUE(rig.client.calls().empty());
}

const StartCase kStarts[] = {
    {"ReadsTheCaptions", FileAtStart::Present, u"週報", SettingsBytes(Weekly()), 0},
    {"CreatesAMissingFile", FileAtStart::Missing, u"", SettingsBytes({}), 0},
    {"ReportsAnUnreadableFile", FileAtStart::Blocked, u"", std::nullopt, 1},
};

INSTANTIATE_TEST_SUITE_P(Panel, StartUp, ::testing::ValuesIn(kStarts),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StartUp, KeepsThePathsOfTheFile) {
    PanelRig rig(Weekly());
    rig.behaviour.Form_Load();
    EXPECT_EQ(rig.table.SettingsPath, rig.settings.path());
    EXPECT_EQ(rig.table.SlotPath[5], Doc(u"weekly.doc"));
}

}  // namespace
}  // namespace brennik::test
