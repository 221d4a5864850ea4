#pragma once

#include <array>
#include <string>

#include "store/byte_input.h"
#include "store/module1.h"

namespace brennik {

inline constexpr int kFieldsPerRecord = 3;
inline constexpr int kFieldCount = kSlotCount * kFieldsPerRecord;

// The fields of the settings file's first 40 records as bytes in the file's code page:
// field 3i is the slot number of record i, 3i + 1 its caption, 3i + 2 its path. A file
// that ends early leaves the fields from count on unread.
// records holds each record's bytes as the input held them, from the end of the record
// before (blanks included) up to and with the comma or line end after its third field;
// the 40th ends at the closing quote of its third field, like the reading.
struct SlotFields {
    std::array<std::string, kFieldCount> bytes;
    std::array<std::string, kSlotCount> records;
    int count = 0;
};

// Reads fields from input until the 120th, and not one byte further than that field
// needs. Fields end at a comma or a line end (CR LF, a lone CR or a lone LF); blanks
// before a field are skipped; a field that begins with a quotation mark is the text up
// to the next one, and what follows it up to the comma or line end is ignored. The
// input ends where it gives no more bytes; an input that fails says so itself (see
// FileInput).
SlotFields ReadSlotFields(ByteInput& input);

}  // namespace brennik
