#pragma once

#include <functional>
#include <string>

#include "platform/status.h"
#include "store/planned_file.h"
#include "store/settings_read.h"
#include "store/store_options.h"

namespace brennik {

// How a save or drop turns what the file holds now (nothing when there is no file) into
// what it writes.
using Plan = std::function<Result<PlannedFile>(const SettingsRecords* found)>;

// One read-merge-replace under the panels' lock: the file read (settled), planned, and
// replaced only if it is still the file that was read (a missing file is created only if
// none appeared meanwhile); else read and planned again, a few rounds. On failure nothing
// is written.
Result<PlannedFile> UpdateSettingsFile(const std::u16string& path, int knownRecords,
                                       const StoreOptions& options, const Plan& plan);

}  // namespace brennik
