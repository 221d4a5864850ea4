#include "store/planned_file.h"

#include "store/record_bytes.h"

namespace brennik {
namespace {

bool EndsRecord(std::string_view record) {
    return record.ends_with('\n') || record.ends_with('\r') || record.ends_with(',');
}

}  // namespace

std::string PlannedBytes(const PlannedFile& planned) {
    std::string bytes;
    for (int k = 0; k < kSlotCount; ++k) {
        const std::string& record = planned.records[static_cast<std::size_t>(k)];
        bytes += record;
        const bool tailGoesOn = k == kSlotCount - 1 && !planned.tail.empty();
        if (!EndsRecord(record) && !tailGoesOn) {
            bytes += "\r\n";
        }
    }
    bytes += planned.tail;
    return FileBytesOf(bytes, planned.encoding);
}

Status PlanRecord(PlannedFile& planned, int k, std::u16string_view path,
                  const std::array<std::u16string_view, 3>& fields) {
    const Result<std::string> record = RecordBytes(fields, planned.encoding, path);
    if (!record) {
        return record.status();
    }
    const auto at = static_cast<std::size_t>(k);
    planned.records[at] = record.value();
    planned.ids[at] = fields[0];
    planned.captions[at] = fields[1];
    planned.paths[at] = fields[2];
    return Status::Ok();
}

void KeepRecord(PlannedFile& planned, const SettingsRecords& found, int k) {
    const auto at = static_cast<std::size_t>(k);
    planned.records[at] = found.raw[at];
    planned.ids[at] = found.ids[at];
    planned.captions[at] = found.captions[at];
    planned.paths[at] = found.paths[at];
}

}  // namespace brennik
