#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/status.h"
#include "store/module1.h"
#include "store/settings_encoding.h"
#include "store/settings_read.h"

namespace brennik {

// The settings file as a save or drop will write it: each position's record in reading
// form (kept as the file held it, or made anew), what follows the 40th record, and the
// texts each position then holds.
struct PlannedFile {
    Encoding encoding = Encoding::Cp932;
    std::array<std::string, kSlotCount> records;
    std::string tail;
    SlotTexts ids;
    SlotTexts captions;
    SlotTexts paths;
};

// The file's bytes: the records in order (one kept without a line end gets CR LF, unless
// the tail goes on from it), the tail, all in the planned encoding with its mark.
std::string PlannedBytes(const PlannedFile& planned);

// Builds one record anew into planned's position k.
Status PlanRecord(PlannedFile& planned, int k, std::u16string_view path,
                  const std::array<std::u16string_view, 3>& fields);

// Keeps found's record at position k as the file held it.
void KeepRecord(PlannedFile& planned, const SettingsRecords& found, int k);

}  // namespace brennik
