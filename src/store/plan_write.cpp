#include "store/plan_write.h"

#include <string>

#include "store/placed_records.h"
#include "store/slot_number.h"

namespace brennik {
namespace {

// What a save writes for a slot whose record the file no longer holds (another program
// removed it, or spoiled its slot number): when a record that no slot took holds the
// caption the slot shows, it lost only its number, and comes back with its path (each
// such record once, the first in file order); otherwise the record is gone, and so is
// the slot's content. An empty caption is never looked up, so an empty slot never
// gains a path.
const std::u16string* PathByCaption(const SettingsRecords& found, const std::u16string& caption,
                                    std::array<bool, kSlotCount>& taken) {
    if (caption.empty()) {
        return nullptr;
    }
    for (int k = 0; k < found.count && k < kSlotCount; ++k) {
        const auto record = static_cast<std::size_t>(k);
        if (!taken[record] && found.captions[record] == caption) {
            taken[record] = true;
            return &found.paths[record];
        }
    }
    return nullptr;
}

}  // namespace

Result<PlannedFile> PlanShown(const Module1& table) {
    PlannedFile planned;
    planned.encoding = table.FileEncoding;
    for (int k = 0; k < kSlotCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const std::u16string number = SlotNumeral(k);
        if (Status status = PlanRecord(planned, k, table.SettingsPath,
                                       {number, table.ShownCaption[slot], table.ShownPath[slot]});
            !status) {
            return status;
        }
    }
    return planned;
}

Result<PlannedFile> PlanWrite(const Module1& table, const SettingsRecords& found,
                              const std::array<bool, kSlotCount>& written) {
    PlannedFile planned;
    planned.encoding = found.encoding;
    planned.tail = found.tail;
    const PlacedRecords placed = PlaceRecords(found.ids, found.count);
    std::array<bool, kSlotCount> taken{};
    for (const std::optional<int>& record : placed) {
        if (record) {
            taken[static_cast<std::size_t>(*record)] = true;
        }
    }
    for (int k = 0; k < kSlotCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const std::u16string number = SlotNumeral(k);
        // Kept only where it is also the record that loading shows on the slot (of two
        // with its number, the later one shows, and that one is what the slot holds).
        const bool keeps = found.Complete(k) && placed[slot] == k;
        std::array<std::u16string_view, 3> fields{number, u"", u""};
        if (written[slot]) {
            fields = {number, table.ShownCaption[slot], table.ShownPath[slot]};
        } else if (keeps) {
            taken[slot] = true;
            KeepRecord(planned, found, k);
            planned.ids[slot] = number;
            continue;
        } else if (const std::optional<int> record = placed[slot]) {
            const auto r = static_cast<std::size_t>(*record);
            fields = {number, found.captions[r], found.paths[r]};
        } else if (const std::u16string* path =
                       table.ChangedInPanel[slot]
                           ? nullptr
                           : PathByCaption(found, table.ShownCaption[slot], taken)) {
            fields = {number, table.ShownCaption[slot], *path};
        }
        if (Status status = PlanRecord(planned, k, table.SettingsPath, fields); !status) {
            return status;
        }
    }
    return planned;
}

}  // namespace brennik
