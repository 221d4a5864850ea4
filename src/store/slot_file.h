#pragma once

#include <streambuf>
#include <string>

#include "module1.h"
#include "status.h"

namespace brennik {

// Reads the first 40 records of the settings file at table.SettingsPath into
// SlotId, SlotCaption and SlotPath. Reads no further than the 40th record.
Status ReadSlotFile(Module1& table);

// Reads the first 40 records from input into SlotId, SlotCaption and SlotPath, as
// ReadSlotFile does from the file. The table changes only when the read succeeds;
// a failure message names table.SettingsPath.
Status ReadSlotRecords(std::streambuf& input, Module1& table);

// Writes 40 records (SlotId(i), captions(i), paths(i)) to the settings file,
// replacing it safely: on failure the previous file stays whole.
Status WriteSlotFile(const Module1& table, const SlotTexts& captions, const SlotTexts& paths);

// The bytes WriteSlotFile writes: 40 records of three quoted fields in code page 932,
// each ended by CR LF. Fails, naming table.SettingsPath and the text, when a text holds
// a quotation mark or a character code page 932 lacks.
Result<std::string> SlotFileBytes(const Module1& table, const SlotTexts& captions,
                                  const SlotTexts& paths);

}  // namespace brennik
