// Load, save and drop on settings files generated in a temporary folder when the
// benchmarks start: one as the panel writes it (about 4 KB of Japanese captions and
// paths); the same 40 records followed by 100 MB of junk, which must load as fast; and
// 100 MB without a field end, which is refused after the first few MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>

#include "platform/codepage.h"
#include "platform/native_path.h"
#include "store/slots.h"
#include "support/fake_drop.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"

namespace {

using brennik::test::SettingsFolder;

// 40 records as the panel writes them, with code page 932 captions and paths.
std::string PanelFile() {
    brennik::test::SlotRecords records;
    for (int i = 0; i < brennik::kSlotCount; ++i) {
        const std::string n = std::to_string(i);
        const std::u16string caption =
            u"月次報告書①～第" + std::u16string(n.begin(), n.end()) + u"版";
        records[static_cast<std::size_t>(i)] = {
            caption, u"C:\\Users\\髙橋\\Documents\\業務資料\\" + caption + u".xls"};
    }
    return brennik::test::SettingsBytes(records);
}

// Adds junk bytes of random values to the file at path, or of 'a' alone when they must hold
// no field end.
void AppendJunk(const std::u16string& path, std::size_t junk, bool fieldEnds) {
    std::ofstream file(brennik::platform::NativePath(path), std::ios::binary | std::ios::app);
    std::mt19937 random(1);
    std::string block(1 << 20, 'a');
    for (std::size_t written = 0; written < junk; written += block.size()) {
        for (char& c : block) {
            c = fieldEnds ? static_cast<char>(random()) : 'a';
        }
        file.write(block.data(),
                   static_cast<std::streamsize>(std::min(block.size(), junk - written)));
    }
}

// The folders with their settings files, made once and removed at the end.
struct Files {
    Files() {
        const std::string panel = PanelFile();
        small.Write(panel);
        junk.Write(panel);
        AppendJunk(junk.path(), std::size_t{100} << 20, true);
        endless.Write("\"0\",\"");
        AppendJunk(endless.path(), std::size_t{100} << 20, false);
        save.Write(panel);
    }

    SettingsFolder small;
    SettingsFolder junk;
    SettingsFolder endless;
    SettingsFolder save;
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

// Loads the settings file at path before a benchmark that needs it; false, with the
// benchmark marked as failed, when it cannot be loaded.
bool LoadBefore(benchmark::State& state, const std::u16string& path, brennik::Module1& table) {
    if (!brennik::LoadSlots(table, path).ok()) {
        state.SkipWithError("load failed");
        return false;
    }
    return true;
}

void Load(benchmark::State& state, const SettingsFolder& settings) {
    const std::u16string& path = settings.path();
    brennik::Module1 table;
    for (auto _ : state) {
        if (!brennik::LoadSlots(table, path).ok()) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(table.ShownCaption);
    }
}

void BM_LoadSlots_4KB(benchmark::State& state) {
    Load(state, TheFiles().small);
}
void BM_LoadSlots_100MB_JunkAfterRecord40(benchmark::State& state) {
    Load(state, TheFiles().junk);
}

// The refusal of a file that is not settings: a field that never ends.
void BM_LoadSlots_100MB_NoFieldEnd(benchmark::State& state) {
    const std::u16string& path = TheFiles().endless.path();
    brennik::Module1 table;
    for (auto _ : state) {
        if (brennik::LoadSlots(table, path).kind() != brennik::ErrorKind::TooLarge) {
            state.SkipWithError("not refused");
            break;
        }
    }
}

void BM_SaveSlots(benchmark::State& state) {
    brennik::Module1 table;
    if (!LoadBefore(state, TheFiles().save.path(), table)) {
        return;
    }
    for (auto _ : state) {
        brennik::SwapSlots(table, 3, 7);
        if (!brennik::SaveSlots(table).ok()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

void BM_RegisterDroppedFile(benchmark::State& state) {
    brennik::Module1 table;
    if (!LoadBefore(state, TheFiles().save.path(), table)) {
        return;
    }
    const brennik::test::FakeDrop drop(true, {u"docs/報告書①.xls"});
    for (auto _ : state) {
        if (!brennik::RegisterDroppedFile(table, 12, drop).ok()) {
            state.SkipWithError("drop failed");
            break;
        }
    }
}

void BM_FromCp932_4KB(benchmark::State& state) {
    const std::string bytes = PanelFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(brennik::platform::FromCp932(bytes));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_ToCp932_4KB(benchmark::State& state) {
    const std::u16string text = brennik::platform::FromCp932(PanelFile());
    for (auto _ : state) {
        benchmark::DoNotOptimize(brennik::platform::ToCp932(text));
    }
}

}  // namespace

BENCHMARK(BM_LoadSlots_4KB);
BENCHMARK(BM_LoadSlots_100MB_JunkAfterRecord40);
BENCHMARK(BM_LoadSlots_100MB_NoFieldEnd);
BENCHMARK(BM_SaveSlots);
BENCHMARK(BM_RegisterDroppedFile);
BENCHMARK(BM_FromCp932_4KB);
BENCHMARK(BM_ToCp932_4KB);
