// The settings reader on any bytes: the line rule finds at most 40 records, each standing
// within its line; a read fails for nothing but content that is not settings, or going
// beyond small limits; every record the panel writes reads back as its texts; a plan with
// nothing changed writes nothing, and a plan of a swap changes the two slots and no other.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "store/placed_records.h"
#include "store/plan_write.h"
#include "store/record_bytes.h"
#include "store/record_lines.h"
#include "store/settings_read.h"
#include "store/slot_base.h"

namespace {

constexpr brennik::ReadLimits kSmall{64, 2048};

void CheckLines(const std::string& bytes) {
    const brennik::RecordLines lines = brennik::ReadRecordLines(bytes, brennik::kSlotCount);
    Check(lines.records.size() <= brennik::kSlotCount);
    Check(lines.end <= bytes.size());
    std::size_t previous = 0;
    for (const brennik::RecordLine& record : lines.records) {
        Check(record.slot >= 0 && record.slot < brennik::kSlotCount);
        Check(previous <= record.lineStart && record.lineStart <= record.begin);
        Check(record.begin <= record.end && record.end <= record.lineEnd);
        Check(record.lineEnd <= lines.end);
        previous = record.lineStart;
    }
}

// Each record written anew reads back as the texts it was written from.
void CheckWrittenRecords(const brennik::SettingsRecords& read) {
    for (const brennik::FileRecord& record : read.records) {
        const brennik::Result<std::string> text =
            brennik::RecordText({u"1", record.caption, record.path}, read.encoding, u"fuzz");
        if (!text) {
            Check(text.status().kind() == brennik::ErrorKind::CannotStore);
            continue;
        }
        const brennik::SettingsRecords again =
            brennik::RecordsOfText(text.value() + "\r\n", read.encoding);
        Check(again.count() == 1);
        Check(again.records[0].caption == record.caption);
        Check(again.records[0].path == record.path);
    }
}

// Nothing changed writes nothing; a swap of slots a and b changes those two and no other.
void CheckPlans(const brennik::SettingsRecords& read, int a, int b) {
    brennik::Module1 table;
    brennik::TakeFile(table, read);
    table.ShownCaption = table.SlotCaption;
    table.ShownPath = table.SlotPath;
    std::array<bool, brennik::kSlotCount> all{};
    all.fill(true);
    const brennik::Result<brennik::PlannedFile> unchanged = brennik::PlanWrite(table, read, all);
    Check(unchanged.ok() && !unchanged.value().changes && unchanged.value().text == read.text);

    const auto sa = static_cast<std::size_t>(a);
    const auto sb = static_cast<std::size_t>(b);
    std::swap(table.ShownCaption[sa], table.ShownCaption[sb]);
    std::swap(table.ShownPath[sa], table.ShownPath[sb]);
    std::array<bool, brennik::kSlotCount> swapped{};
    swapped[sa] = true;
    swapped[sb] = true;
    const brennik::Result<brennik::PlannedFile> planned = brennik::PlanWrite(table, read, swapped);
    if (!planned) {
        Check(planned.status().kind() == brennik::ErrorKind::CannotStore);
        return;
    }
    brennik::Module1 after;
    brennik::TakeFile(after, brennik::RecordsOfText(planned.value().text, read.encoding));
    for (std::size_t slot = 0; slot < brennik::kSlotCount; ++slot) {
        Check(after.SlotCaption[slot] == table.ShownCaption[slot]);
        Check(after.SlotPath[slot] == table.ShownPath[slot]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckLines(bytes);

    // The inputs stay far below the real limits: a read fails for nothing else but content
    // that is not settings.
    brennik::TextInput input(bytes);
    const brennik::Result<brennik::SettingsRecords> read =
        brennik::ReadSettings(input, u"fuzz", {}, true);
    if (!read) {
        Check(read.status().kind() == brennik::ErrorKind::NotSettings);
        return 0;
    }
    CheckWrittenRecords(read.value());
    CheckPlans(read.value(), static_cast<int>(size % brennik::kSlotCount),
               static_cast<int>((size / 7 + 1) % brennik::kSlotCount));

    // With small limits the same input is refused only when it goes beyond them, and a
    // read that passes gives the same records.
    brennik::TextInput again(bytes);
    const brennik::Result<brennik::SettingsRecords> small =
        brennik::ReadSettings(again, u"fuzz", kSmall, true);
    if (small.ok()) {
        Check(small.value().count() == read.value().count());
        for (std::size_t i = 0; i < read.value().records.size(); ++i) {
            Check(small.value().records[i].caption == read.value().records[i].caption);
            Check(small.value().records[i].path == read.value().records[i].path);
        }
    } else {
        Check(small.status().kind() == brennik::ErrorKind::TooLarge);
    }
    return 0;
}
