// 閉じる and leaving edit mode as the behaviour layer answers them: each row starts a panel on
// a settings file of its own, brings it into a state, makes the file what the row says, then
// clicks 閉じる or the mode button (some rows go on afterwards); it looks at the file's bytes and
// time, the question asked, whether the program ended and what the slots show.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "panel/question.h"
#include "panel_rig.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

void Load(PanelRig& rig) {
    rig.behaviour.Form_Load();
}
void ReadOnly(PanelRig& rig) {
    rig.settings.SetReadOnly(true);
}
void Writable(PanelRig& rig) {
    rig.settings.SetReadOnly(false);
}
// Binary content is no settings file: it is refused, and never overwritten.
void Refuse(PanelRig& rig) {
    rig.settings.Write(std::string(16, '\0'));
}
void LoadRefused(PanelRig& rig) {
    Refuse(rig);
    Load(rig);
}
// Another program's edit, in line ends the panel never writes, so that a save by the panel shows.
SlotRecords Changed() {
    return With(SampleRecords(), {{9, {u"追加", Doc(u"added.txt")}}});
}
void Rewrite(PanelRig& rig) {
    rig.settings.WriteUnsaved(Changed());
}

const Captions kSample = {{3, u"売上"}, {5, u"メモ"}, {7, u"議事録"}};
const Captions kSwapped = {{3, u"議事録"}, {5, u"メモ"}, {7, u"売上"}};
const SlotRecords kSwappedRecords = With(
    SampleRecords(), {{3, {u"議事録", Doc(u"minutes.txt")}}, {7, {u"売上", Doc(u"sales.txt")}}});

struct CloseCase {
    const char* name;
    Step start = Load;
    std::vector<Step> before{};  // after the start, before the gesture
    Step gesture = Command3;
    std::deque<int> answers{};  // to the questions, in turn; none: each box closed unanswered
    std::vector<Step> after{};
    // The file afterwards as the panel writes it; none: bytes and time as before the gesture.
    std::optional<SlotRecords> written{};
    std::size_t questions = 0;
    bool ended;
    bool editMode = false;
    Captions shown = kSample;
    std::size_t messages = 0;
};

void PrintTo(const CloseCase& row, std::ostream* out) {
    *out << row.name;
}

class Closing : public ::testing::TestWithParam<CloseCase> {};

// The question that a failed save asks: the save's own message, then the question.
void ExpectCloseQuestion(const panel::Question& question) {
    EXPECT_EQ(question.choices, (std::vector<std::u16string>{u"はい", u"いいえ"}));
    EXPECT_EQ(question.defaultChoice, panel::kKeepOpen) << "いいえ";
    const std::u16string ask = u"\n\nボタンの変更を保存できませんでした。保存せずに閉じますか？";
    EXPECT_TRUE(question.message.ends_with(ask));
    EXPECT_GT(question.message.size(), ask.size()) << "the save's message comes first";
}

TEST_P(Closing, WritesOnlyWhatChangedAndAsksWhenTheSaveFails) {
    const CloseCase& row = GetParam();
    PanelRig rig(SampleRecords());
    row.start(rig);
    for (const Step& step : row.before) {
        step(rig);
    }
    rig.settings.Backdate();
    const std::string bytes = rig.settings.Bytes();
    const auto time = rig.settings.Time();
    rig.view.answers = row.answers;

    row.gesture(rig);
    for (const Step& step : row.after) {
        step(rig);
    }

    if (row.written) {
        EXPECT_EQ(rig.settings.Bytes(), SettingsBytes(*row.written));
    } else {
        EXPECT_EQ(rig.settings.Bytes(), bytes);
        EXPECT_EQ(rig.settings.Time(), time) << "the file was written again";
    }
    ASSERT_EQ(rig.view.questions.size(), row.questions);
    for (const panel::Question& question : rig.view.questions) {
        ExpectCloseQuestion(question);
    }
    EXPECT_EQ(rig.behaviour.Ended(), row.ended);
    EXPECT_EQ(rig.view.ends, row.ended ? 1 : 0);
    EXPECT_EQ(rig.behaviour.EditMode(), row.editMode);
    EXPECT_EQ(CaptionsShown(rig.view), row.shown);
    EXPECT_EQ(rig.view.messages.size(), row.messages) << "a failed 閉じる tells it in its question";
    EXPECT_TRUE(rig.client.calls().empty());
}

const CloseCase kCloseCases[] = {
    // Nothing changed in this panel: nothing is written, whatever the file.
    {.name = "NormalNothingChangedEndsWritingNothing", .ended = true},
    {.name = "EditNothingChangedEndsWritingNothing",
     .before = {Command2},
     .ended = true,
     .editMode = true},
    {.name = "NothingChangedOnAReadOnlyFileEnds", .before = {ReadOnly}, .ended = true},
    {.name = "NothingChangedOnAFileRefusedAtStartEnds",
     .start = LoadRefused,
     .ended = true,
     .shown = {},
     .messages = 1},
    {.name = "NothingChangedOnAFileRefusedSinceEnds", .before = {Refuse}, .ended = true},
    {.name = "NothingChangedOnABlockedFileEnds", .before = {Block}, .ended = true},
    {.name = "NothingChangedAnotherProgramsEditStays",
     .before = {Command2, Rewrite},
     .ended = true,
     .editMode = true},

    // Changes are saved, then the program ends.
    {.name = "SwapSavedThenEnds",
     .before = {Command2, Swap3And7},
     .written = kSwappedRecords,
     .ended = true,
     .editMode = true,
     .shown = kSwapped},

    // A save that fails asks; はい ends without saving, いいえ and a box closed unanswered keep
    // the panel with its arrangement.
    {.name = "ReadOnlyFileAnsweredYesEndsWithoutSaving",
     .before = {Command2, Swap3And7, ReadOnly},
     .answers = {panel::kCloseWithoutSaving},
     .questions = 1,
     .ended = true,
     .editMode = true,
     .shown = kSwapped},
    {.name = "ReadOnlyFileAnsweredNoKeepsThePanel",
     .before = {Command2, Swap3And7, ReadOnly},
     .answers = {panel::kKeepOpen},
     .questions = 1,
     .ended = false,
     .editMode = true,
     .shown = kSwapped},
    {.name = "ReadOnlyFileBoxClosedUnansweredKeepsThePanel",
     .before = {Command2, Swap3And7, ReadOnly},
     .questions = 1,
     .ended = false,
     .editMode = true,
     .shown = kSwapped},
    {.name = "RefusedFileAnsweredYesEndsWithoutSaving",
     .before = {Command2, Swap3And7, Refuse},
     .answers = {panel::kCloseWithoutSaving},
     .questions = 1,
     .ended = true,
     .editMode = true,
     .shown = kSwapped},
    {.name = "RefusedFileAnsweredNoKeepsThePanel",
     .before = {Command2, Swap3And7, Refuse},
     .answers = {panel::kKeepOpen},
     .questions = 1,
     .ended = false,
     .editMode = true,
     .shown = kSwapped},
    {.name = "BlockedFileAnsweredNoKeepsThePanel",
     .before = {Command2, Swap3And7, Block},
     .answers = {panel::kKeepOpen},
     .questions = 1,
     .ended = false,
     .editMode = true,
     .shown = kSwapped},
    // The arrangement いいえ kept is the one saved once the file can be written again.
    {.name = "AnsweredNoThenSavedOnceWritable",
     .before = {Command2, Swap3And7, ReadOnly},
     .answers = {panel::kKeepOpen},
     .after = {Writable, Command3},
     .written = kSwappedRecords,
     .questions = 1,
     .ended = true,
     .editMode = true,
     .shown = kSwapped},
    {.name = "AnsweredNoTwiceThenYes",
     .before = {Command2, Swap3And7, ReadOnly},
     .answers = {panel::kKeepOpen, panel::kKeepOpen, panel::kCloseWithoutSaving},
     .after = {Command3, Command3},
     .questions = 3,
     .ended = true,
     .editMode = true,
     .shown = kSwapped},
    // Leaving edit mode failed to save (its message); 閉じる in normal mode asks.
    {.name = "ArrangementALeaveFailedToSaveAsks",
     .before = {Command2, Swap3And7, ReadOnly, Command2},
     .answers = {panel::kKeepOpen},
     .questions = 1,
     .ended = false,
     .shown = kSwapped,
     .messages = 1},

    // Leaving edit mode: nothing changed, nothing written, nothing told; the file's own
    // changes show.
    {.name = "LeavingWithNothingChangedWritesNothing",
     .before = {Command2},
     .gesture = Command2,
     .ended = false},
    {.name = "LeavingWithNothingChangedShowsAnotherProgramsEdit",
     .before = {Command2, Rewrite},
     .gesture = Command2,
     .ended = false,
     .shown = {{3, u"売上"}, {5, u"メモ"}, {7, u"議事録"}, {9, u"追加"}}},
    {.name = "LeavingWithNothingChangedOnAReadOnlyFileTellsNothing",
     .before = {Command2, ReadOnly},
     .gesture = Command2,
     .ended = false},
    {.name = "LeavingWithNothingChangedOnABlockedFileTellsNothing",
     .before = {Command2, Block},
     .gesture = Command2,
     .ended = false},
    {.name = "LeavingWithASwapSavesIt",
     .before = {Command2, Swap3And7},
     .gesture = Command2,
     .written = kSwappedRecords,
     .ended = false,
     .shown = kSwapped},
    // Asking is for 閉じる: leaving edit mode tells the failure and keeps the arrangement.
    {.name = "LeavingWithASwapOnAReadOnlyFileTellsIt",
     .before = {Command2, Swap3And7, ReadOnly},
     .gesture = Command2,
     .ended = false,
     .shown = kSwapped,
     .messages = 1},
};

INSTANTIATE_TEST_SUITE_P(Panel, Closing, ::testing::ValuesIn(kCloseCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The question is asked after the failed save, and the end comes only after はい.
TEST(ClosingOrder, AsksAfterTheFailedSaveThenEnds) {
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    rig.behaviour.Command2_Click();
    Swap3And7(rig);
    ReadOnly(rig);
    rig.view.answers = {panel::kCloseWithoutSaving};
    rig.view.log.clear();
    rig.behaviour.Command3_Click();
    EXPECT_EQ(rig.view.log, (std::vector<std::string>{"ask", "end"}));
}

// While the question shows, the window's events go on: a notice of another program's change
// does not put the file's slots in place of the unsaved arrangement.
TEST(ClosingOrder, ANoticeWhileAskingKeepsTheArrangement) {
    PanelRig rig(SampleRecords());
    rig.behaviour.Form_Load();
    rig.behaviour.Command2_Click();
    Swap3And7(rig);
    Block(rig);
    rig.view.whileMessageShows = [&rig] {
        rig.settings.Remove();
        Rewrite(rig);
        rig.behaviour.SettingsFileChanged();
    };
    rig.view.answers = {panel::kKeepOpen};
    rig.behaviour.Command3_Click();
    ASSERT_EQ(rig.view.questions.size(), 1U);
    EXPECT_EQ(CaptionsShown(rig.view), kSwapped);
    EXPECT_FALSE(rig.behaviour.Ended());
}

}  // namespace
}  // namespace brennik::test
