#pragma once

#include <string>
#include <string_view>

#include "status.h"

namespace brennik {

// Replaces the contents of the file at path with bytes, safely: the bytes go to a
// temporary file in the same folder, which is flushed to disk and then renamed over
// the old file. On failure the old file keeps its bytes and the temporary file is
// removed; the message names the file and the reason.
Status ReplaceFileContents(const std::u16string& path, std::string_view bytes);

}  // namespace brennik
