#pragma once

#include <string_view>

#include "platform/status.h"

namespace brennik::platform {

// What of a target is not there, from the drive down.
enum class MissingPart { Drive, Share, FileOrFolder, Program };

// The failure (ErrorKind::NotFound) of a target path whose part is not there, in one sentence
// that names path once and says what is missing.
Status MissingTarget(MissingPart part, std::u16string_view path);

}  // namespace brennik::platform
