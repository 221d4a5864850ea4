// Following the settings file: the watch's rules against a fake notice source and a fake
// timer (the waits asked for, the watches armed), the panel's look where no notice comes, and
// the panel with the system's notices while another program changes the file or its folder.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "notice_pump.h"
#include "panel/file_watch.h"
#include "panel_rig.h"
#include "platform/native_path.h"
#include "support/sample_records.h"
#include "support/settings_shelf.h"

namespace brennik::test {
namespace {

using std::chrono::milliseconds;

// What a fake notice source was asked to watch, and what it answers.
struct NoticeLog {
    std::vector<std::vector<std::u16string>> watched;
    bool covered = true;
    std::deque<platform::Noticed> waiting;
};

class FakeNotices final : public platform::ChangeNotices {
public:
    explicit FakeNotices(NoticeLog& log) : log_(log) {}
    bool Watch(const std::vector<std::u16string>& files) override {
        log_.watched.push_back(files);
        return log_.covered;
    }
    std::vector<platform::NoticeHandle> Handles() const override { return {}; }
    platform::Noticed Take() override {
        if (log_.waiting.empty()) {
            return {};
        }
        const platform::Noticed noticed = log_.waiting.front();
        log_.waiting.pop_front();
        return noticed;
    }

private:
    NoticeLog& log_;
};

// The wait the watch asked for last; nothing when it stopped the timer.
class FakeTimer final : public panel::WatchTimer {
public:
    void StartWatchTimer(milliseconds after) override { running = after; }
    void StopWatchTimer() override { running.reset(); }
    std::optional<milliseconds> running;
};

// A watch on the settings file of a shelf, with the fakes.
struct WatchRig {
    explicit WatchRig(bool covered) {
        shelf.WriteRecords(SampleRecords());
        log.covered = covered;
        watch.emplace(shelf.path(), std::make_unique<FakeNotices>(log), timer);
    }
    void Notice(platform::Noticed noticed) {
        log.waiting.push_back(noticed);
        watch->NoticesArrived();
    }

    SettingsShelf shelf;
    NoticeLog log;
    FakeTimer timer;
    std::optional<panel::FileWatch> watch;
};

using WatchStep = std::function<void(WatchRig&)>;

const platform::Noticed kLook{.look = true};
const platform::Noticed kLost{.look = true, .lost = true};

void Notice(WatchRig& rig) {
    rig.Notice(kLook);
}
void NoticeOfNothing(WatchRig& rig) {
    rig.Notice({});
}
void NoticeOfALostWatch(WatchRig& rig) {
    rig.Notice(kLost);
}
void TimeCame(WatchRig& rig) {
    EXPECT_TRUE(rig.watch->TimeCame());
}
void EditMode(WatchRig& rig) {
    rig.watch->SetLooking(false);
}
void NormalMode(WatchRig& rig) {
    rig.watch->SetLooking(true);
}
WatchStep Shelf(ShelfChange change) {
    return [change](WatchRig& rig) { change(rig.shelf, SampleRecords(), [] {}); };
}
void RemoveFolder(WatchRig& rig) {
    std::filesystem::remove_all(platform::NativePath(rig.shelf.folder()));
}
void MakeFolder(WatchRig& rig) {
    rig.shelf.WriteRecords(SampleRecords());
}

struct RuleCase {
    const char* name;
    bool covered;
    std::vector<WatchStep> steps;
    std::optional<milliseconds> running;  // the timer afterwards
    std::size_t watches;                  // times armed, the first included
};

void PrintTo(const RuleCase& row, std::ostream* out) {
    *out << row.name;
}

class WatchRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(WatchRules, AskForTheWaitsAndWatchesTheyShould) {
    const RuleCase& row = GetParam();
    WatchRig rig(row.covered);
    for (const WatchStep& step : row.steps) {
        step(rig);
    }
    EXPECT_EQ(rig.timer.running, row.running);
    EXPECT_EQ(rig.log.watched.size(), row.watches);
    EXPECT_EQ(rig.log.watched.front(), std::vector<std::u16string>{rig.shelf.path()});
}

constexpr milliseconds kSettle = panel::FileWatch::kSettle;
constexpr milliseconds kLookInterval = panel::FileWatch::kLookInterval;

const RuleCase kRuleCases[] = {
    {"NoticesCoverTheFileSoNothingIsAwaited", true, {}, std::nullopt, 1},
    {"ANoticeWaitsForTheQuiet", true, {Notice}, kSettle, 1},
    {"EachNoticeWaitsForTheQuietAgain", true, {Notice, Notice}, kSettle, 1},
    {"ANoticeThatConcernsNothingWaitsForNothing", true, {NoticeOfNothing}, std::nullopt, 1},
    {"TheQuietAfterANoticeEndsTheWait", true, {Notice, TimeCame}, std::nullopt, 1},
    {"AnEditStartedMeanwhileKeepsTheWait", true, {Notice, EditMode}, kSettle, 1},
    {"NoNoticesLookEverySecond", false, {}, kLookInterval, 1},
    {"NoNoticesLookAgainAfterALook", false, {TimeCame}, kLookInterval, 1},
    {"NoNoticesAfterTheQuietLookEverySecond", false, {Notice, TimeCame}, kLookInterval, 1},
    {"NoNoticesInEditModeNoLook", false, {EditMode}, std::nullopt, 1},
    {"NoNoticesBackInNormalModeLookAgain", false, {EditMode, NormalMode}, kLookInterval, 1},
    {"NothingMovedIsNotWatchedAgain", true, {Notice, TimeCame}, std::nullopt, 1},
    {"ALostWatchIsWatchedAgain", true, {NoticeOfALostWatch, TimeCame}, std::nullopt, 2},
    {"AFolderReplacedByACopyIsWatchedAgain",
     true,
     {Shelf(ReplaceFolderByCopy), Notice, TimeCame},
     std::nullopt,
     2},
    // The new folder may take the old one's number: the watch that went with the old one says.
    {"AFolderMadeAnewIsWatchedAgain",
     true,
     {Shelf(RemakeFolder), NoticeOfALostWatch, TimeCame},
     std::nullopt,
     2},
    {"AFolderRemovedIsWatchedAgainOnceItIsBack",
     true,
     {RemoveFolder, Notice, TimeCame, Notice, TimeCame, MakeFolder, Notice, TimeCame},
     std::nullopt,
     3},
    {"AFolderRenamedAwayAndBackStaysWatched",
     true,
     {Shelf(RenameFolderAwayAndBack), Notice, TimeCame},
     std::nullopt,
     1},
    {"AFileRenamedOverStaysWatched", true, {Shelf(RenameOver), Notice, TimeCame}, {}, 1},
};

INSTANTIATE_TEST_SUITE_P(Panel, WatchRules, ::testing::ValuesIn(kRuleCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A link's target lies in another folder: both folders are watched, and a link pointed at
// another target is watched anew.
TEST(WatchRulesForALink, WatchTheTargetsFolderToo) {
    SettingsShelf shelf;
    shelf.WriteRecords(SampleRecords());
    const TempFolder elsewhere;
    const std::u16string target = elsewhere.Child(u"本物.txt");
    const std::u16string other = elsewhere.Child(u"別物.txt");
    WriteBytes(target, SettingsBytes(SampleRecords()));
    WriteBytes(other, SettingsBytes(SampleRecords()));
    std::filesystem::remove(platform::NativePath(shelf.path()));
    std::error_code error;
    std::filesystem::create_symlink(platform::NativePath(target),
                                    platform::NativePath(shelf.path()), error);
    if (error) {
        GTEST_SKIP() << "no symbolic links here: " << error.message();
    }
    NoticeLog log;
    FakeTimer timer;
    panel::FileWatch watch(shelf.path(), std::make_unique<FakeNotices>(log), timer);
    ASSERT_EQ(log.watched.size(), 1U);
    EXPECT_EQ(log.watched[0], (std::vector<std::u16string>{shelf.path(), target}));
    std::filesystem::remove(platform::NativePath(shelf.path()));
    std::filesystem::create_symlink(platform::NativePath(other),
                                    platform::NativePath(shelf.path()));
    log.waiting.push_back(kLook);
    watch.NoticesArrived();
    watch.TimeCame();
    ASSERT_EQ(log.watched.size(), 2U);
    EXPECT_EQ(log.watched[1], (std::vector<std::u16string>{shelf.path(), other}));
}

// What another program makes of the file.
SlotRecords Changed(const std::u16string& caption) {
    return With(SampleRecords(), {{5, {caption, Doc(caption + u".txt")}}});
}

// A panel on a file where no notice comes (a network share): in normal mode it looks about
// once a second and shows what changed; in edit mode it does not look.
TEST(PanelWithoutNotices, LooksAboutOnceASecondInNormalMode) {
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    NoticeLog log;
    log.covered = false;
    FakeTimer timer;
    rig.behaviour.FollowSettingsFile(timer, std::make_unique<FakeNotices>(log));
    EXPECT_EQ(timer.running, kLookInterval);
    rig.behaviour.SettingsWatchTimeCame();
    EXPECT_EQ(rig.view.command1[5], u"メモ");
    rig.settings.WriteUnsaved(Changed(u"週報"));
    rig.behaviour.SettingsWatchTimeCame();
    EXPECT_EQ(rig.view.command1[5], u"週報");
    EXPECT_EQ(rig.table.ShownPath[5], Doc(u"週報.txt"));
    EXPECT_EQ(timer.running, kLookInterval);
    rig.behaviour.Command2_Click();
    EXPECT_EQ(timer.running, std::nullopt);
    rig.behaviour.Command2_Click();
    EXPECT_EQ(timer.running, kLookInterval);
    rig.behaviour.Command3_Click();
    EXPECT_EQ(timer.running, std::nullopt);
    EXPECT_TRUE(rig.view.messages.empty());
}

// The panel on a shelf, with the system's notices pumped as a window's loop pumps them.
struct ShelfPanel {
    ShelfPanel() {
        shelf.WriteRecords(SampleRecords());
        behaviour.Form_Load();
        behaviour.FollowSettingsFile(pump);
    }
    bool Shows(const std::u16string& caption) {
        return pump.RunUntil([&] { return view.command1[5] == caption; }, milliseconds(5000));
    }

    SettingsShelf shelf;
    Module1 table;
    RecordingAutomationClient client;
    FakeView view;
    panel::Form1Behaviour behaviour{table, client, view, shelf.path()};
    NoticePump pump{behaviour};
};

struct FollowCase {
    const char* name;
    std::vector<ShelfChange> changes;
};

void PrintTo(const FollowCase& row, std::ostream* out) {
    *out << row.name;
}

class FollowsWithTheSystemsNotices : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowsWithTheSystemsNotices, EachChange) {
    ShelfPanel panel;
    ASSERT_EQ(panel.view.command1[5], u"メモ");
    const std::u16string captions[] = {u"月報", u"年報"};
    for (std::size_t i = 0; i < GetParam().changes.size(); ++i) {
        GetParam().changes[i](panel.shelf, Changed(captions[i]),
                              [&panel] { panel.pump.RunFor(milliseconds(400)); });
        EXPECT_TRUE(panel.Shows(captions[i])) << "change " << i;
        EXPECT_EQ(panel.table.ShownPath[5], Doc(captions[i] + u".txt"));
    }
    EXPECT_TRUE(panel.view.messages.empty());
}

const FollowCase kFollowCases[] = {
    {"RenamedOver", {RenameOver, RenameOver}},
    {"RewrittenInPlace", {RewriteInPlace, RewriteInPlace}},
    {"RenamedOverThenRewrittenInPlace", {RenameOver, RewriteInPlace}},
    {"FolderReplacedByACopy", {ReplaceFolderByCopy, RewriteInPlace}},
    {"FolderRemovedAndMadeAnew", {RemakeFolder, RewriteInPlace}},
    {"FolderRenamedAwayAndBack", {RenameFolderAwayAndBack, RewriteInPlace}},
};

INSTANTIATE_TEST_SUITE_P(Panel, FollowsWithTheSystemsNotices, ::testing::ValuesIn(kFollowCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Another program rewrites the file in place a moment after the panel's own save, while the
// notices of that save are still settling.
TEST(FollowsWithTheSystemsNoticesAfterItsOwnSave, ARewriteSoonAfter) {
    ShelfPanel panel;
    for (int round = 0; round < 20; ++round) {
        const std::u16string caption = u"報" + std::u16string(1, char16_t(u'０' + round % 10));
        panel.behaviour.Command2_Click();
        panel.behaviour.SlotDragReleased(5, panel::ReleaseTarget::Slot(6));
        panel.behaviour.Command2_Click();
        ASSERT_TRUE(panel.view.command1[5].empty());
        panel.pump.RunFor(milliseconds(90));
        RewriteInPlace(panel.shelf, Changed(caption), {});
        ASSERT_TRUE(panel.Shows(caption)) << "round " << round;
        EXPECT_TRUE(panel.view.command1[6].empty());
    }
}

}  // namespace
}  // namespace brennik::test
