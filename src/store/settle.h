#pragma once

#include <string>

#include "platform/status.h"
#include "store/settings_read.h"
#include "store/store_options.h"

namespace brennik {

// Reads the settings file at path, giving a file that is changing while it is read, or
// holds fewer records than knownRecords (what the panel last saw), the time settle allows
// to settle; then it is taken as it is.
Result<SettingsRecords> ReadSettled(const std::u16string& path, int knownRecords,
                                    const SettlePolicy& settle, bool withTail);

}  // namespace brennik
