// The whole store on a settings file of any bytes, in a temporary folder: a load puts
// each record's caption on the button its number names, a drop changes at most the one
// record the slot shows, and a save after a swap writes 40 records numbered 0 to 39:
// the two swapped slots with their captions and paths exchanged, every other slot as
// the file held it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "store/slot_file.h"
#include "store/slot_number.h"
#include "store/slots.h"
#include "support/fake_window_parts.h"
#include "support/settings_folder.h"

namespace {

// One settings folder for the whole run, in the temporary folder the environment names.
const brennik::test::SettingsFolder& Settings() {
    static const brennik::test::SettingsFolder settings;
    return settings;
}

// The record each slot shows: of the records the file holds, the last that names it;
// else the empty record that stands in a short file's own place of the slot.
std::optional<std::size_t> RecordOf(const brennik::Module1& table, int slot) {
    std::optional<std::size_t> found;
    for (int b = 0; b < table.RecordsRead; ++b) {
        if (brennik::SlotIndexOf(table.SlotId[static_cast<std::size_t>(b)]) == slot) {
            found = static_cast<std::size_t>(b);
        }
    }
    if (!found && slot >= table.RecordsRead) {
        found = static_cast<std::size_t>(slot);
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string& path = Settings().path();
    Settings().Write(std::string_view(reinterpret_cast<const char*>(data), size));

    brennik::Module1 table;
    brennik::test::FakeButtons buttons;
    Check(brennik::LoadSlots(table, buttons, path).ok());
    for (int slot = 0; slot < brennik::kSlotCount; ++slot) {
        const std::optional<std::size_t> record = RecordOf(table, slot);
        Check(buttons.Caption(slot) == (record ? table.SlotCaption[*record] : u""));
        Check(table.ShownPath[static_cast<std::size_t>(slot)] ==
              (record ? table.SlotPath[*record] : u""));
    }

    const brennik::Module1 loaded = table;
    const auto index = static_cast<std::int16_t>(size % brennik::kSlotCount);
    const brennik::test::FakeDrop drop(true, {u"docs/報告①.xls", u"other.txt"});
    if (brennik::RegisterDroppedFile(table, buttons, index, drop).ok()) {
        Check(buttons.Caption(index) == u"報告①");
        brennik::Module1 after;
        after.SettingsPath = path;
        Check(brennik::ReadSlotFile(after).ok());
        Check(after.SlotId == loaded.SlotId);
        const std::optional<std::size_t> named = RecordOf(loaded, index);
        for (std::size_t j = 0; j < brennik::kSlotCount; ++j) {
            Check(after.SlotCaption[j] == (j == named ? u"報告①" : loaded.SlotCaption[j]));
            Check(after.SlotPath[j] == (j == named ? u"docs/報告①.xls" : loaded.SlotPath[j]));
        }
    }

    brennik::Module1 held;
    held.SettingsPath = path;
    Check(brennik::ReadSlotFile(held).ok());
    const auto other = static_cast<std::int16_t>((index + 1) % brennik::kSlotCount);
    const std::u16string captionOfIndex = buttons.Caption(index);
    const std::u16string pathOfIndex = table.ShownPath[static_cast<std::size_t>(index)];
    brennik::SwapSlots(table, buttons, index, other);
    if (brennik::SaveSlots(table, buttons).ok()) {
        brennik::Module1 saved;
        brennik::test::FakeButtons shown;
        Check(brennik::LoadSlots(saved, shown, path).ok());
        for (int i = 0; i < brennik::kSlotCount; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            Check(saved.SlotId[slot] == brennik::SlotNumeral(i));
            Check(saved.SlotCaption[slot] == buttons.Caption(i));
            Check(shown.Caption(i) == buttons.Caption(i));
            const std::optional<std::size_t> record = RecordOf(held, i);
            if (i == other) {
                Check(saved.SlotCaption[slot] == captionOfIndex);
                Check(saved.SlotPath[slot] == pathOfIndex);
            } else if (i != index && record) {
                Check(saved.SlotCaption[slot] == held.SlotCaption[*record]);
                Check(saved.SlotPath[slot] == held.SlotPath[*record]);
            }
        }
    }
    return 0;
}
