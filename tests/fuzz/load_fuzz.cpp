// The whole store on a settings file of any bytes, in a temporary folder: a load puts
// the captions on buttons, a save writes 40 records numbered 0 to 39 that load again,
// and a drop changes at most the one record it names.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_check.h"
#include "native_path.h"
#include "slot_file.h"
#include "slot_number.h"
#include "slots.h"
#include "store_fakes.h"

namespace {

// One folder for the whole run, in the temporary folder the environment names.
const std::u16string& Folder() {
    static const std::u16string folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("brennik-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return brennik::TextFromNativePath(path);
    }();
    return folder;
}

void WriteFile(const std::u16string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream file(brennik::NativePath(path), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string path = brennik::SettingsPathIn(Folder());
    WriteFile(path, data, size);

    brennik::Module1 table;
    brennik::testing::FakeButtons buttons;
    Check(brennik::LoadSlots(table, buttons, brennik::SettingsPathIn(Folder())).ok());
    // Each button shows the caption of the last record that names it; the others stay.
    brennik::SlotTexts expected;
    for (std::size_t b = 0; b < brennik::kSlotCount; ++b) {
        if (const std::optional<int> slot = brennik::SlotIndexOf(table.SlotId[b])) {
            expected[static_cast<std::size_t>(*slot)] = table.SlotCaption[b];
        }
    }
    Check(buttons.captions == expected);

    const brennik::Module1 loaded = table;
    const auto index = static_cast<std::int16_t>(size % brennik::kSlotCount);
    const brennik::testing::FakeMarker editMode(u"2");
    const brennik::testing::FakeDrop drop(true, {u"docs/報告①.xls", u"other.txt"});
    if (brennik::RegisterDroppedFile(table, buttons, editMode, index, drop).ok()) {
        Check(buttons.Caption(index) == u"報告①");
        brennik::Module1 after;
        after.SettingsPath = path;
        Check(brennik::ReadSlotFile(after).ok());
        Check(after.SlotId == loaded.SlotId);
        bool changed = false;
        for (std::size_t j = 0; j < brennik::kSlotCount; ++j) {
            const bool named = !changed && brennik::SlotIndexOf(loaded.SlotId[j]) == index;
            changed = changed || named;
            Check(after.SlotCaption[j] == (named ? u"報告①" : loaded.SlotCaption[j]));
            Check(after.SlotPath[j] == (named ? u"docs/報告①.xls" : loaded.SlotPath[j]));
        }
    }

    if (brennik::SaveSlots(table, buttons).ok()) {
        brennik::Module1 saved;
        brennik::testing::FakeButtons shown;
        Check(brennik::LoadSlots(saved, shown, brennik::SettingsPathIn(Folder())).ok());
        for (int i = 0; i < brennik::kSlotCount; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            Check(saved.SlotId[slot] == brennik::SlotNumeral(i));
            Check(saved.SlotCaption[slot] == buttons.Caption(i));
            Check(shown.Caption(i) == buttons.Caption(i));
        }
    }
    return 0;
}
