#pragma once

#include <functional>
#include <string>

#include "platform/status.h"
#include "sharing/sharing_runs.h"

namespace brennik::sharing {

// A panel's run: load the file, say so (loaded.<panel>), wait for "go", then rounds 1 to
// rounds, each counted in report.made; what failed goes in report.failure.
void RunStartedRounds(const SharedPlace& place, int panel, int rounds,
                      const std::function<Status()>& load,
                      const std::function<Status(int round)>& round, RunReport& report);

// A message for the report, in UTF-8.
std::string Utf8(const std::u16string& text);

}  // namespace brennik::sharing
