#include "store/slot_base.h"

namespace brennik {

void TakeRecords(Module1& table, const SettingsRecords& records) {
    table.SlotId = records.ids;
    table.SlotCaption = records.captions;
    table.SlotPath = records.paths;
    table.RecordsRead = records.count;
    table.FileEncoding = records.encoding;
}

void TakeWritten(Module1& table, const PlannedFile& planned) {
    table.SlotId = planned.ids;
    table.SlotCaption = planned.captions;
    table.SlotPath = planned.paths;
    table.RecordsRead = kSlotCount;
    table.FileEncoding = planned.encoding;
}

}  // namespace brennik
