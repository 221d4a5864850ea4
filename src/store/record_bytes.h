#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/status.h"
#include "store/settings_encoding.h"

namespace brennik {

// Whether text can stand in a field of the settings file at path in encoding: no
// quotation mark, at most the longest field, only characters the encoding holds. A
// failure (kind CannotStore) names the file, the text and why.
Status CheckStorable(std::u16string_view text, Encoding encoding, std::u16string_view path);

// One record of three quoted fields in reading form, ended by CR LF, or why it cannot be
// (CheckStorable).
Result<std::string> RecordBytes(const std::array<std::u16string_view, 3>& fields, Encoding encoding,
                                std::u16string_view path);

// A new settings file in reading form: 40 empty records numbered 0 to 39, each ended by
// CR LF.
std::string EmptyFileText();

}  // namespace brennik
