// The panel following its settings file: each row starts a panel on a file of its own, brings
// it into a state, lets another program change the file and gives the window's notice of the
// change; then it looks at what the slots show, with their paths, and at the messages.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "panel/slot_notes.h"
#include "panel_rig.h"
#include "platform/file_check.h"
#include "support/fake_drop.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

void Notice(PanelRig& rig) {
    rig.behaviour.SettingsFileChanged();
}

// What another program makes of the file.
SlotRecords Changed() {
    return With(SampleRecords(),
                {{5, {u"新メモ", Doc(u"new-memo.txt")}}, {9, {u"追加", Doc(u"added.txt")}}});
}
void Rewrite(PanelRig& rig) {
    rig.settings.WriteUnsaved(Changed());
}
void Remove(PanelRig& rig) {
    rig.settings.Remove();
}

// Slot index -> caption and path, for the slots that show a caption.
using Shown = std::map<int, std::pair<std::u16string, std::u16string>>;

Shown ShownBy(const PanelRig& rig) {
    Shown shown;
    for (int i = 0; i < kSlotCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (!rig.view.command1[s].empty()) {
            shown[i] = {rig.view.command1[s], rig.table.ShownPath[s]};
        }
    }
    return shown;
}

const Shown kSample = {{3, {u"売上", Doc(u"sales.txt")}},
                       {5, {u"メモ", Doc(u"memo.txt")}},
                       {7, {u"議事録", Doc(u"minutes.txt")}}};
const Shown kChanged = {{3, {u"売上", Doc(u"sales.txt")}},
                        {5, {u"新メモ", Doc(u"new-memo.txt")}},
                        {7, {u"議事録", Doc(u"minutes.txt")}},
                        {9, {u"追加", Doc(u"added.txt")}}};
const Shown kSwapped = {{3, {u"議事録", Doc(u"minutes.txt")}},
                        {5, {u"メモ", Doc(u"memo.txt")}},
                        {7, {u"売上", Doc(u"sales.txt")}}};

struct FollowCase {
    const char* name;
    std::vector<Step> before{};  // after the load, before the file changes
    Step change;
    std::vector<Step> after{};  // after the notice
    Shown shown;
    std::size_t messages = 0;
};

void PrintTo(const FollowCase& row, std::ostream* out) {
    *out << row.name;
}

class FollowsTheFile : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowsTheFile, AsTheModeSays) {
    const FollowCase& row = GetParam();
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    for (const Step& step : row.before) {
        step(rig);
    }
    row.change(rig);
    Notice(rig);
    for (const Step& step : row.after) {
        step(rig);
    }
    EXPECT_EQ(ShownBy(rig), row.shown);
    // Each slot's tooltip tells the caption and path it shows.
    for (std::size_t s = 0; s < kSlotCount; ++s) {
        EXPECT_EQ(rig.view.toolTips[s],
                  panel::SlotToolTip(rig.view.command1[s], rig.table.ShownPath[s]))
            << "slot " << s;
    }
    EXPECT_EQ(rig.view.messages.size(), row.messages);
    EXPECT_TRUE(rig.client.calls().empty());
}

const FollowCase kFollowCases[] = {
    {.name = "NormalShowsTheFilesCaptionsAndPaths", .change = Rewrite, .shown = kChanged},
    // The save leaves no slot counting as changed, so the panel goes on following the file.
    {.name = "NormalAfterItsOwnSaveShowsTheFile",
     .before = {Command2, Swap3And7, Command2},
     .change = Rewrite,
     .shown = kChanged},
    {.name = "NormalUnreadableFileIsNotReported", .change = Block, .shown = kSample},
    {.name = "NormalRemovedFileIsNotReported", .change = Remove, .shown = kSample},
    {.name = "NormalFileRestoredAfterAFailedReadIsShown",
     .before = {Block, Notice},
     .change = Rewrite,
     .shown = kChanged},
    {.name = "EditKeepsTheWorkingArrangement",
     .before = {Command2, Swap3And7},
     .change = Rewrite,
     .shown = kSwapped},
    // Leaving edit mode saves: the swap with what the other program changed meanwhile.
    {.name = "EditLeftShowsTheChangeWithTheArrangement",
     .before = {Command2, Swap3And7},
     .change = Rewrite,
     .after = {Command2},
     .shown = {{3, {u"議事録", Doc(u"minutes.txt")}},
               {5, {u"新メモ", Doc(u"new-memo.txt")}},
               {7, {u"売上", Doc(u"sales.txt")}},
               {9, {u"追加", Doc(u"added.txt")}}}},
    // The failed save's message was the one; the unsaved swap stays for the next save.
    {.name = "ArrangementAFailedSaveLeftStays",
     .before = {Command2, Swap3And7, Block, Command2},
     .change = Rewrite,
     .shown = kSwapped,
     .messages = 1},
    {.name = "EndedShowsNothingNew", .before = {Command3}, .change = Rewrite, .shown = kSample},
};

INSTANTIATE_TEST_SUITE_P(Panel, FollowsTheFile, ::testing::ValuesIn(kFollowCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A notice that comes while a slot is being opened (the window's event loop runs during the
// launcher's waits and message boxes) is taken once the opening is over.
TEST(FollowsTheFileDuringAnOpening, ReadsTheChangeOnceTheOpeningIsOver) {
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    rig.view.check1 = 1;
    rig.client.FailName(u"Notepad.exe");
    Shown duringTheOpening;
    rig.view.whileMessageShows = [&rig, &duringTheOpening] {
        Rewrite(rig);
        Notice(rig);
        duringTheOpening = ShownBy(rig);
    };
    rig.behaviour.SlotDragReleased(5, panel::ReleaseTarget::Slot(5));
    EXPECT_EQ(duringTheOpening, kSample);
    EXPECT_EQ(ShownBy(rig), kChanged);
    EXPECT_EQ(rig.view.messages.size(), 1U);
}

// Entering edit mode starts the user's edits from the file as it is: a change that no notice
// brought (a network share gives none) is read first; a file as the panel last read or wrote
// it is not read again; an arrangement a failed save left unsaved stays.
struct EditEntryCase {
    const char* name;
    std::vector<Step> before{};  // after the load, before the file changes
    Step change;
    Shown shown;  // once edit mode has been entered
};

void PrintTo(const EditEntryCase& row, std::ostream* out) {
    *out << row.name;
}

class EnteringEditMode : public ::testing::TestWithParam<EditEntryCase> {};

TEST_P(EnteringEditMode, StartsFromTheFileAsItIs) {
    const EditEntryCase& row = GetParam();
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    for (const Step& step : row.before) {
        step(rig);
    }
    row.change(rig);
    Command2(rig);
    ASSERT_TRUE(rig.behaviour.EditMode());
    EXPECT_EQ(ShownBy(rig), row.shown);
}

const EditEntryCase kEditEntryCases[] = {
    {.name = "AfterAChangeReadsTheFile", .change = Rewrite, .shown = kChanged},
    {.name = "AfterItsOwnSaveAndAChangeReadsTheFile",
     .before = {Command2, Swap3And7, Command2},
     .change = Rewrite,
     .shown = kChanged},
    {.name = "UnchangedKeepsWhatItShows", .change = [](PanelRig&) {}, .shown = kSample},
    {.name = "KeepsAnArrangementAFailedSaveLeft",
     .before = {Command2, Swap3And7, Block, Command2},
     .change = Rewrite,
     .shown = kSwapped},
};

INSTANTIATE_TEST_SUITE_P(Panel, EnteringEditMode, ::testing::ValuesIn(kEditEntryCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Then the swap made in edit mode is saved on the fresh view: nothing of the other program's
// change is lost, nothing doubled.
TEST(EnteringEditModeAfterAChange, SavesTheSwapOnTheFreshView) {
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    Rewrite(rig);
    Command2(rig);
    rig.behaviour.SlotDragReleased(5, panel::ReleaseTarget::Slot(9));
    Command2(rig);
    // The other program's file, with the two records the swap changed written in their
    // places, each keeping the file's own line end.
    EXPECT_EQ(rig.settings.Bytes(),
              UnsavedBytes(With(SampleRecords(), {{5, {u"追加", Doc(u"added.txt")}},
                                                  {9, {u"新メモ", Doc(u"new-memo.txt")}}})));
}

// True when this system tells a file's identity (else every notice reads the file).
bool IdentitiesKnown(const std::u16string& path) {
    const auto identity = platform::IdentityOf(path);
    return identity && identity.value() && *identity.value() != platform::FileIdentity{};
}

struct OwnFileCase {
    const char* name;
    std::vector<Step> steps;  // after the load
};

void PrintTo(const OwnFileCase& row, std::ostream* out) {
    *out << row.name;
}

class OwnFile : public ::testing::TestWithParam<OwnFileCase> {};

// The file as the panel last read or wrote it: the notice changes nothing on the buttons.
TEST_P(OwnFile, IsNotReadAgain) {
    const OwnFileCase& row = GetParam();
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    if (!IdentitiesKnown(rig.settings.path())) {
        GTEST_SKIP() << "this system tells no file identity; every notice reads the file";
    }
    for (const Step& step : row.steps) {
        step(rig);
    }
    rig.view.log.clear();
    Notice(rig);
    EXPECT_EQ(rig.view.log, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Panel, OwnFile,
                         ::testing::Values(OwnFileCase{"AfterTheLoad", {}},
                                           OwnFileCase{"AfterItsSave",
                                                       {Command2, Swap3And7, Command2}},
                                           OwnFileCase{"AfterItsDrop",
                                                       {Command2,
                                                        [](PanelRig& rig) {
                                                            rig.behaviour.Command1_OLEDragDrop(
                                                                12,
                                                                FakeDrop(true, {Doc(u"plan.doc")}));
                                                        },
                                                        Command2}},
                                           OwnFileCase{"AfterAnOpeningClick",
                                                       {[](PanelRig& rig) { rig.view.check1 = 1; },
                                                        [](PanelRig& rig) {
                                                            rig.behaviour.SlotDragReleased(
                                                                5, panel::ReleaseTarget::Slot(5));
                                                        }}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::test
