// The whole store on a settings file of any bytes, in a temporary folder: a file that is
// not settings is refused and never overwritten; a load puts each record's caption on the
// button its number names, a drop changes only what the slot shows, a save keeps the
// records it does not change byte for byte, and a save after a swap writes 40 records
// numbered 0 to 39: the two swapped slots with their captions and paths exchanged, every
// other slot as the file held it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "store/placed_records.h"
#include "store/settings_read.h"
#include "store/slot_number.h"
#include "store/slots.h"
#include "support/fake_window_parts.h"
#include "support/settings_folder.h"
#include "support/slot_file_io.h"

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

// A record written back as the file held it: the same bytes, a line end added where the
// file ended in it without one.
bool KeptAsItWas(const std::string& before, const std::string& after) {
    const bool ended = before.ends_with('\n') || before.ends_with('\r') || before.ends_with(',');
    return after == before || (!ended && after == before + "\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string& path = Settings().path();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Settings().Write(bytes);

    brennik::Module1 table;
    brennik::test::FakeButtons buttons;
    const brennik::Status loaded = brennik::LoadSlots(table, buttons, path);
    if (!loaded) {
        // Not settings: told, and neither a drop nor a save overwrites it.
        Check(loaded.kind() == brennik::ErrorKind::NotSettings);
        const brennik::test::FakeDrop drop(true, {u"a.txt"});
        Check(brennik::RegisterDroppedFile(table, buttons, 0, drop).kind() == loaded.kind());
        Check(brennik::SaveSlots(table, buttons).kind() == loaded.kind());
        Check(Settings().Bytes() == bytes);
        return 0;
    }
    for (int slot = 0; slot < brennik::kSlotCount; ++slot) {
        const std::optional<std::size_t> record = RecordOf(table, slot);
        Check(buttons.Caption(slot) == (record ? table.SlotCaption[*record] : u""));
        Check(table.ShownPath[static_cast<std::size_t>(slot)] ==
              (record ? table.SlotPath[*record] : u""));
    }

    // A drop writes the slot's record in its place, and every other slot as the load
    // showed it; the records that stood in their own place keep their bytes.
    const brennik::Module1 before = table;
    const brennik::Result<brennik::SettingsRecords> read =
        brennik::ReadSettingsFile(path, {}, true);
    Check(read.ok());
    const auto index = static_cast<std::int16_t>(size % brennik::kSlotCount);
    const brennik::test::FakeDrop drop(true, {u"docs/報告①.xls", u"other.txt"});
    if (brennik::RegisterDroppedFile(table, buttons, index, drop).ok()) {
        Check(buttons.Caption(index) == u"報告①");
        brennik::Module1 after;
        brennik::test::FakeButtons shown;
        Check(brennik::LoadSlots(after, shown, path).ok());
        for (int i = 0; i < brennik::kSlotCount; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            const std::optional<std::size_t> record = RecordOf(before, i);
            const std::u16string caption = record ? before.SlotCaption[*record] : u"";
            const std::u16string shownPath = record ? before.SlotPath[*record] : u"";
            Check(shown.Caption(i) == (i == index ? u"報告①" : caption));
            Check(after.ShownPath[slot] == (i == index ? u"docs/報告①.xls" : shownPath));
        }
        const brennik::Result<brennik::SettingsRecords> written =
            brennik::ReadSettingsFile(path, {}, true);
        Check(written.ok());
        for (int k = 0; k < brennik::kSlotCount; ++k) {
            const auto at = static_cast<std::size_t>(k);
            if (k != index && read.value().Complete(k) &&
                brennik::PlaceRecords(read.value().ids, read.value().count)[at] == k) {
                Check(KeptAsItWas(read.value().raw[at], written.value().raw[at]));
            }
        }
        Check(written.value().tail == read.value().tail);
    }

    // A save with nothing changed keeps every record that stands in its place byte for
    // byte, and what follows the 40th record.
    const brennik::Result<brennik::SettingsRecords> held =
        brennik::ReadSettingsFile(path, {}, true);
    Check(held.ok());
    if (brennik::SaveSlots(table, buttons).ok()) {
        const brennik::Result<brennik::SettingsRecords> kept =
            brennik::ReadSettingsFile(path, {}, true);
        Check(kept.ok());
        for (int k = 0; k < brennik::kSlotCount; ++k) {
            const auto at = static_cast<std::size_t>(k);
            if (held.value().Complete(k) &&
                brennik::PlaceRecords(held.value().ids, held.value().count)[at] == k) {
                Check(KeptAsItWas(held.value().raw[at], kept.value().raw[at]));
            }
        }
        Check(kept.value().tail == held.value().tail);
    }

    // A save after a swap writes 40 records numbered 0 to 39: the two swapped slots with
    // their captions and paths exchanged, every other slot as the file held it.
    brennik::Module1 last;
    last.SettingsPath = path;
    Check(brennik::test::ReadSlotFile(last).ok());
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
            Check(brennik::SlotIndexOf(saved.SlotId[slot]) == i);
            Check(saved.SlotCaption[slot] == buttons.Caption(i));
            Check(shown.Caption(i) == buttons.Caption(i));
            const std::optional<std::size_t> record = RecordOf(last, i);
            if (i == other) {
                Check(saved.SlotCaption[slot] == captionOfIndex);
                Check(saved.SlotPath[slot] == pathOfIndex);
            } else if (i != index && record) {
                Check(saved.SlotCaption[slot] == last.SlotCaption[*record]);
                Check(saved.SlotPath[slot] == last.SlotPath[*record]);
            }
        }
    }
    return 0;
}
