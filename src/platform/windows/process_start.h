#pragma once

#include "platform/automation.h"

namespace brennik::platform {

// Starts the process with its window style and does not wait for it.
Status StartWindowsProcess(const ProcessStart& start);

}  // namespace brennik::platform
