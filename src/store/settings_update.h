#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/status.h"
#include "store/module1.h"
#include "store/settings_encoding.h"
#include "store/slot_file.h"
#include "store/store_options.h"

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

// Reads the settings file at path, giving a file that is changing while it is read, or
// holds fewer records than knownRecords (what the panel last saw), the time settle allows
// to settle; then it is taken as it is.
Result<SettingsRecords> ReadSettled(const std::u16string& path, int knownRecords,
                                    const SettlePolicy& settle, bool withTail);

// How a save or drop turns what the file holds now (nothing when there is no file) into
// what it writes.
using Plan = std::function<Result<PlannedFile>(const SettingsRecords* found)>;

// One read-merge-replace under the panels' lock: the file read (settled), planned, and
// replaced only if it is still the file that was read (a missing file is created only if
// none appeared meanwhile); else read and planned again, a few rounds. On failure nothing
// is written.
Result<PlannedFile> UpdateSettingsFile(const std::u16string& path, int knownRecords,
                                       const StoreOptions& options, const Plan& plan);

// Builds one record anew into planned's position k.
Status PlanRecord(PlannedFile& planned, int k, std::u16string_view path,
                  const std::array<std::u16string_view, 3>& fields);

// Keeps found's record at position k as the file held it.
void KeepRecord(PlannedFile& planned, const SettingsRecords& found, int k);

}  // namespace brennik
