#pragma once

#include <cstddef>
#include <string>

#include "platform/status.h"
#include "store/byte_input.h"
#include "store/module1.h"

namespace brennik {

// What is read as settings at most. A field holds at most 32,767 characters, the longest
// path Windows knows; and the 120 fields of the 40 records lie within the first 4 MB of
// the file. A file beyond either limit is not settings (another program's file, a log
// under the wrong name): it is not read, so no save or drop overwrites it.
struct ReadLimits {
    std::size_t fieldCharacters = 32767;
    std::size_t recordBytes = std::size_t{4} << 20;
};

// Reads the first 40 records of the settings file at table.SettingsPath into SlotId,
// SlotCaption and SlotPath, and sets RecordsRead. Reads no further than the 40th record.
// The file is code page 932, or UTF-8 or UTF-16 when it begins with their byte-order
// mark. Anything but a regular file is refused at once (kind NotAFile), as is a link to
// nothing (DanglingLink); a missing file has kind NotFound, a file beyond the limits
// TooLarge. The table changes only when the read succeeds; a failure names the file.
Status ReadSlotFile(Module1& table, const ReadLimits& limits = {});

// Reads the first 40 records from input into the table, as ReadSlotFile does from the
// file; a failure message names table.SettingsPath.
Status ReadSlotRecords(ByteInput& input, Module1& table, const ReadLimits& limits = {});

// Writes 40 records (SlotId(i), captions(i), paths(i)) to the settings file in code
// page 932, replacing it safely: on failure the previous file stays whole.
Status WriteSlotFile(const Module1& table, const SlotTexts& captions, const SlotTexts& paths);

// The bytes WriteSlotFile writes: 40 records of three quoted fields in code page 932,
// each ended by CR LF. Fails (kind CannotStore), naming table.SettingsPath and the text,
// when a text holds a quotation mark or a character code page 932 lacks, or is longer
// than a field may be.
Result<std::string> SlotFileBytes(const Module1& table, const SlotTexts& captions,
                                  const SlotTexts& paths);

}  // namespace brennik
