// Load, save and drop on settings files generated in a temporary folder when the
// benchmarks start: one as the panel writes it (about 4 KB of Japanese captions and
// paths); the same 40 records followed by 100 MB of junk, which must load as fast; and
// 100 MB without a field end, which is refused after the first few MB.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "codepage.h"
#include "native_path.h"
#include "slots.h"
#include "store_fakes.h"

namespace {

// 40 records as the panel writes them, with code page 932 captions and paths.
std::string PanelFile() {
    std::string bytes;
    for (int i = 0; i < brennik::kSlotCount; ++i) {
        const std::string n = std::to_string(i);
        const std::u16string number(n.begin(), n.end());
        const std::u16string caption = u"月次報告書①～第" + number + u"版";
        const std::u16string path = u"C:\\Users\\髙橋\\Documents\\業務資料\\" + caption + u".xls";
        bytes += "\"" + n + "\",\"" + *brennik::codepage::ToCp932(caption) + "\",\"" +
                 *brennik::codepage::ToCp932(path) + "\"\r\n";
    }
    return bytes;
}

// bytes, then junk bytes of random values, or of 'a' alone when they must hold no field end.
void WriteFile(const std::filesystem::path& path, const std::string& bytes, std::size_t junk,
               bool fieldEnds = true) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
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
class Files {
public:
    Files() {
        root_ = std::filesystem::temp_directory_path() /
                ("brennik-bench-" + std::to_string(std::random_device()()));
        for (const char* name : {"small", "junk", "endless", "save"}) {
            std::filesystem::create_directories(root_ / name);
        }
        const std::string panel = PanelFile();
        WriteFile(Settings("small"), panel, 0);
        WriteFile(Settings("junk"), panel, std::size_t{100} << 20);
        WriteFile(Settings("endless"), "\"0\",\"", std::size_t{100} << 20, false);
        WriteFile(Settings("save"), panel, 0);
    }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    ~Files() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    std::u16string Folder(const char* name) const {
        return brennik::TextFromNativePath(root_ / name);
    }

private:
    std::filesystem::path Settings(const char* name) const {
        return root_ / name / brennik::NativePath(u"設定.txt");
    }
    std::filesystem::path root_;
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

using brennik::testing::FakeButtons;

// Loads the settings file in folder before a benchmark that needs it; false, with the
// benchmark marked as failed, when it cannot be loaded.
bool LoadBefore(benchmark::State& state, const std::u16string& folder, brennik::Module1& table,
                FakeButtons& buttons) {
    if (!brennik::LoadSlots(table, buttons, brennik::SettingsPathIn(folder)).ok()) {
        state.SkipWithError("load failed");
        return false;
    }
    return true;
}

void Load(benchmark::State& state, const char* name) {
    const std::u16string path = brennik::SettingsPathIn(TheFiles().Folder(name));
    brennik::Module1 table;
    FakeButtons buttons;
    for (auto _ : state) {
        if (!brennik::LoadSlots(table, buttons, path).ok()) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(buttons.captions);
    }
}

void BM_LoadSlots_4KB(benchmark::State& state) {
    Load(state, "small");
}
void BM_LoadSlots_100MB_JunkAfterRecord40(benchmark::State& state) {
    Load(state, "junk");
}

// The refusal of a file that is not settings: a field that never ends.
void BM_LoadSlots_100MB_NoFieldEnd(benchmark::State& state) {
    const std::u16string path = brennik::SettingsPathIn(TheFiles().Folder("endless"));
    brennik::Module1 table;
    FakeButtons buttons;
    for (auto _ : state) {
        if (brennik::LoadSlots(table, buttons, path).kind() != brennik::ErrorKind::TooLarge) {
            state.SkipWithError("not refused");
            break;
        }
    }
}

void BM_SaveSlots(benchmark::State& state) {
    const std::u16string folder = TheFiles().Folder("save");
    brennik::Module1 table;
    FakeButtons buttons;
    if (!LoadBefore(state, folder, table, buttons)) {
        return;
    }
    for (auto _ : state) {
        brennik::SwapSlots(table, buttons, 3, 7);
        if (!brennik::SaveSlots(table, buttons).ok()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

void BM_RegisterDroppedFile(benchmark::State& state) {
    const std::u16string folder = TheFiles().Folder("save");
    brennik::Module1 table;
    FakeButtons buttons;
    if (!LoadBefore(state, folder, table, buttons)) {
        return;
    }
    const brennik::testing::FakeMarker editMode(u"2");
    const brennik::testing::FakeDrop drop(true, {u"docs/報告書①.xls"});
    for (auto _ : state) {
        if (!brennik::RegisterDroppedFile(table, buttons, editMode, 12, drop).ok()) {
            state.SkipWithError("drop failed");
            break;
        }
    }
}

void BM_FromCp932_4KB(benchmark::State& state) {
    const std::string bytes = PanelFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(brennik::codepage::FromCp932(bytes));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_ToCp932_4KB(benchmark::State& state) {
    const std::u16string text = brennik::codepage::FromCp932(PanelFile());
    for (auto _ : state) {
        benchmark::DoNotOptimize(brennik::codepage::ToCp932(text));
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
