/*
 * Builds the slot records that tests start from and variations of them. Doc makes paths in the
 * style of the running system, SampleRecords uses it to fill three slots, and With derives changed
 * copies.
 */
#include "support/sample_records.h"

#include "platform/app_folder.h"

namespace brennik::test {

// Only composes text and creates no file: sales.txt becomes C:\docs\sales.txt or
// /srv/docs/sales.txt.
std::u16string Doc(std::u16string_view name) {
    const char16_t separator = platform::PathSeparator();
    std::u16string path = separator == u'\\' ? u"C:\\docs" : u"/srv/docs";
    path += separator;
    path += name;
    return path;
}

SlotRecords SampleRecords() {
    SlotRecords records{};
    records[3] = {u"売上", Doc(u"sales.txt")};
    records[5] = {u"メモ", Doc(u"memo.txt")};
    records[7] = {u"議事録", Doc(u"minutes.txt")};
    return records;
}

// Works on its own copy, so the caller's records stay as they were. Slots must lie from 0 to
// kSlotCount - 1, as the index is not checked; if a slot is listed twice, the last record wins.
SlotRecords With(SlotRecords records, std::initializer_list<std::pair<int, SlotRecord>> changes) {
    for (const auto& [slot, record] : changes) {
        records[static_cast<std::size_t>(slot)] = record;
    }
    return records;
}

}  // namespace brennik::test
