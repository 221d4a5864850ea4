#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/status.h"
#include "store/settings_encoding.h"

namespace brennik {

// Whether text can stand in a field of the settings file at path in encoding: no line end
// (a record is a line) and no NUL (which no text file holds), at most the longest field,
// only characters the encoding holds. A failure (kind CannotStore) names the file, the
// text and why.
Status CheckStorable(std::u16string_view text, Encoding encoding, std::u16string_view path);

// One record of three quoted fields in reading form, a quotation mark in a field doubled,
// without a line end; or why it cannot be (CheckStorable).
Result<std::string> RecordText(const std::array<std::u16string_view, 3>& fields, Encoding encoding,
                               std::u16string_view path);

// A new settings file in reading form: 40 empty records numbered 0 to 39, each ended by
// CR LF.
std::string EmptyFileText();

}  // namespace brennik
