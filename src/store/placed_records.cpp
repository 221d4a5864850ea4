/*
 * Walks the records forward, so with two naming slot 5 the later position overwrites the earlier.
 */
#include "store/placed_records.h"

namespace brennik {

PlacedRecords PlaceRecords(const std::vector<FileRecord>& records) {
    PlacedRecords placed;
    for (std::size_t record = 0; record < records.size(); ++record) {
        placed[static_cast<std::size_t>(records[record].slot)] = static_cast<int>(record);
    }
    return placed;
}

}  // namespace brennik
