#pragma once

#include <string>
#include <string_view>

namespace brennik {

// The caption of a dropped file: the text between the last separator and the last ".",
// from the start when there is no separator. When no "." follows the first character
// of the name (no extension, a dot only in a folder name, a folder, a name such as
// ".profile"), the whole name after the last separator.
std::u16string DroppedFileCaption(std::u16string_view path, char16_t separator);

}  // namespace brennik
