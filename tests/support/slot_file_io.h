#pragma once

#include "platform/status.h"
#include "store/byte_input.h"
#include "store/module1.h"
#include "store/settings_read.h"

namespace brennik::test {

// The settings file read and written outside the store's operations: no lock, no merge,
// for tests of the reader and writer alone.

// ReadSettingsFile at table.SettingsPath into the table's records; the table changes only
// when the read succeeds.
Status ReadSlotFile(Module1& table, const ReadLimits& limits = {});

// ReadSettings from input into the table; a failure message names table.SettingsPath.
Status ReadSlotRecords(ByteInput& input, Module1& table, const ReadLimits& limits = {});

// 40 records in code page 932, (SlotId(i), captions(i), paths(i)) each ended by CR LF; or
// why a text cannot stand in them.
Result<std::string> SlotFileBytes(const Module1& table, const SlotTexts& captions,
                                  const SlotTexts& paths);

// SlotFileBytes put in place of the settings file.
Status WriteSlotFile(const Module1& table, const SlotTexts& captions, const SlotTexts& paths);

}  // namespace brennik::test
