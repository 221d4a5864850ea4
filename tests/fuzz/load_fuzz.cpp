// The whole store on a settings file of any bytes, in a temporary folder: a file that is
// not settings is refused and never overwritten; a load shows on each slot what the record
// that names it last holds; a drop changes only the slot it lands on; a save with nothing
// changed leaves the file's bytes; a save after a swap exchanges the two slots and leaves
// every other slot as the file held it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "store/slots.h"
#include "support/fake_drop.h"
#include "support/settings_folder.h"

namespace {

// One settings folder for the whole run, in the temporary folder the environment names.
const brennik::test::SettingsFolder& Settings() {
    static const brennik::test::SettingsFolder settings;
    return settings;
}

struct Shown {
    brennik::SlotTexts captions;
    brennik::SlotTexts paths;
};

// What a fresh load of the file shows; nothing when it fails.
std::optional<Shown> Reloaded() {
    brennik::Module1 table;
    if (!brennik::LoadSlots(table, Settings().path()).ok()) {
        return std::nullopt;
    }
    return Shown{table.ShownCaption, table.ShownPath};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string& path = Settings().path();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Settings().Write(bytes);

    brennik::Module1 table;
    const brennik::Status loaded = brennik::LoadSlots(table, path);
    if (!loaded) {
        // Not settings: told, and neither a drop nor a save overwrites it.
        Check(loaded.kind() == brennik::ErrorKind::NotSettings);
        const brennik::test::FakeDrop drop(true, {u"a.txt"});
        Check(brennik::RegisterDroppedFile(table, 0, drop).kind() == loaded.kind());
        brennik::SwapSlots(table, 0, 1);
        Check(brennik::SaveSlots(table).kind() == loaded.kind());
        Check(Settings().Bytes() == bytes);
        return 0;
    }
    for (int slot = 0; slot < brennik::kSlotCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        Check(table.ShownCaption[s] == table.SlotCaption[s]);
    }

    // A save with nothing changed writes nothing.
    Check(brennik::SaveSlots(table).ok());
    Check(Settings().Bytes() == bytes);

    // A drop writes the slot's record; every other slot reads as before.
    const Shown before{table.ShownCaption, table.ShownPath};
    const auto index = static_cast<std::int16_t>(size % brennik::kSlotCount);
    const brennik::test::FakeDrop drop(true, {u"docs/報告①.xls", u"other.txt"});
    if (brennik::RegisterDroppedFile(table, index, drop).ok()) {
        const std::optional<Shown> after = Reloaded();
        Check(after.has_value());
        for (std::size_t slot = 0; slot < brennik::kSlotCount; ++slot) {
            const bool dropped = slot == static_cast<std::size_t>(index);
            Check(after->captions[slot] == (dropped ? u"報告①" : before.captions[slot]));
            Check(after->paths[slot] == (dropped ? u"docs/報告①.xls" : before.paths[slot]));
        }
    }

    // A save after a swap exchanges the two slots, and leaves every other slot.
    const Shown held{table.ShownCaption, table.ShownPath};
    const auto other = static_cast<std::int16_t>((index + 1) % brennik::kSlotCount);
    brennik::SwapSlots(table, index, other);
    if (brennik::SaveSlots(table).ok()) {
        const std::optional<Shown> saved = Reloaded();
        Check(saved.has_value());
        for (std::size_t slot = 0; slot < brennik::kSlotCount; ++slot) {
            const std::size_t from = slot == static_cast<std::size_t>(index)   ? other
                                     : slot == static_cast<std::size_t>(other) ? index
                                                                               : slot;
            Check(saved->captions[slot] == held.captions[from]);
            Check(saved->paths[slot] == held.paths[from]);
            Check(table.ShownCaption[slot] == held.captions[from]);
        }
    }
    return 0;
}
