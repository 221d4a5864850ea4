#pragma once

#include <sys/stat.h>

#include "platform/file_check.h"

namespace brennik::platform {

// What a stat of a file says of it, as a FileIdentity.
FileIdentity IdentityOfStat(const struct stat& info);

}  // namespace brennik::platform
