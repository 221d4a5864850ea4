// The panel's answer to a notice that its settings file changed, on a file as the panel writes
// it (about 4 KB): the file as the panel last saw it (its identity and a fingerprint of its
// bytes looked at) and the file rewritten before each notice (read and shown again); and the
// look an idle panel takes once a second where no notice comes (a network share): the cost of
// one look is the share of a core an idle panel spends there, in millionths per microsecond.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "panel/form1_behaviour.h"
#include "panel/question.h"
#include "panel/view.h"
#include "panel/watch_timer.h"
#include "platform/change_notices.h"
#include "store/module1.h"
#include "support/recording_automation.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"

namespace {

using brennik::test::SlotRecords;

// A window that keeps the captions and nothing else.
class CaptionView final : public brennik::panel::View {
public:
    void SetCommand1Caption(int index, const std::u16string& caption) override {
        captions[static_cast<std::size_t>(index)] = caption;
    }
    void SetCommand1Description(int, const std::u16string&) override {}
    void SetCommand1ToolTip(int, const std::u16string&) override {}
    void SetLabel1Caption(const std::u16string&) override {}
    void SetCommand2Checked(bool) override {}
    void SetCommand2Caption(const std::u16string&) override {}
    void SetCommand2FontSize(double) override {}
    void SetCommand2Background(brennik::panel::Colour) override {}
    std::int16_t Check1Value() const override { return 0; }
    void EndProgram() override {}
    void ShowMessage(const std::u16string&) override {}
    int Ask(const brennik::panel::Question& question) override { return question.defaultChoice; }

    brennik::SlotTexts captions;
};

SlotRecords Records(char16_t version) {
    SlotRecords records;
    for (int i = 0; i < brennik::kSlotCount; ++i) {
        const std::string n = std::to_string(i);
        const std::u16string caption =
            u"月次報告書①～第" + std::u16string(n.begin(), n.end()) + u"版" + version;
        records[static_cast<std::size_t>(i)] = {caption,
                                                u"/home/髙橋/業務資料/" + caption + u".xls"};
    }
    return records;
}

struct Panel {
    Panel() : behaviour(table, client, view, settings.path()) {
        settings.WriteRecords(Records(u'A'));
        behaviour.Form_Load();
    }
    brennik::test::SettingsFolder settings;
    brennik::Module1 table;
    brennik::test::RecordingAutomationClient client;
    CaptionView view;
    brennik::panel::Form1Behaviour behaviour;
};

void BM_Notice_FileAsSeen(benchmark::State& state) {
    Panel panel;
    for (auto _ : state) {
        panel.behaviour.SettingsFileChanged();
    }
    benchmark::DoNotOptimize(panel.view.captions);
}

void BM_Notice_FileRewritten(benchmark::State& state) {
    Panel panel;
    const std::string versions[] = {brennik::test::SettingsBytes(Records(u'B')),
                                    brennik::test::SettingsBytes(Records(u'C'))};
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        panel.settings.Write(versions[next]);
        next = 1 - next;
        state.ResumeTiming();
        panel.behaviour.SettingsFileChanged();
    }
    benchmark::DoNotOptimize(panel.view.captions);
}

// Notices that never come, as on a network share.
class NoNotices final : public brennik::platform::ChangeNotices {
public:
    bool Watch(const std::vector<std::u16string>&) override { return false; }
    std::vector<brennik::platform::NoticeHandle> Handles() const override { return {}; }
    brennik::platform::Noticed Take() override { return {}; }
};

class IdleTimer final : public brennik::panel::WatchTimer {
public:
    void StartWatchTimer(std::chrono::milliseconds) override {}
    void StopWatchTimer() override {}
};

void BM_Look_WithoutNotices(benchmark::State& state) {
    Panel panel;
    IdleTimer timer;
    panel.behaviour.FollowSettingsFile(timer, std::make_unique<NoNotices>());
    for (auto _ : state) {
        panel.behaviour.SettingsWatchTimeCame();
    }
    benchmark::DoNotOptimize(panel.view.captions);
}

}  // namespace

BENCHMARK(BM_Look_WithoutNotices);
BENCHMARK(BM_Notice_FileAsSeen);
BENCHMARK(BM_Notice_FileRewritten);
