#include "support/slot_file_io.h"

#include "platform/file_replace.h"
#include "store/record_bytes.h"
#include "store/slot_base.h"

namespace brennik::test {

Status ReadSlotRecords(ByteInput& input, Module1& table, const ReadLimits& limits) {
    const Result<SettingsRecords> records = ReadSettings(input, table.SettingsPath, limits, false);
    if (!records) {
        return records.status();
    }
    TakeRecords(table, records.value());
    return Status::Ok();
}

Status ReadSlotFile(Module1& table, const ReadLimits& limits) {
    const Result<SettingsRecords> records = ReadSettingsFile(table.SettingsPath, limits, false);
    if (!records) {
        return records.status();
    }
    TakeRecords(table, records.value());
    return Status::Ok();
}

Result<std::string> SlotFileBytes(const Module1& table, const SlotTexts& captions,
                                  const SlotTexts& paths) {
    std::string bytes;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const Result<std::string> record = RecordBytes({table.SlotId[i], captions[i], paths[i]},
                                                       Encoding::Cp932, table.SettingsPath);
        if (!record) {
            return record.status();
        }
        bytes += record.value();
    }
    return bytes;
}

Status WriteSlotFile(const Module1& table, const SlotTexts& captions, const SlotTexts& paths) {
    const Result<std::string> bytes = SlotFileBytes(table, captions, paths);
    if (!bytes) {
        return bytes.status();
    }
    return platform::ReplaceFileContents(table.SettingsPath, bytes.value(), {});
}

}  // namespace brennik::test
