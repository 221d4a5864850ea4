#pragma once

#include <optional>
#include <string>

#include "store/settings_encoding.h"

namespace brennik::sharing {

// The settings file as the editors of a sharing run see it: its text, in the encoding the
// file is in (code page 932 or UTF-8, told as the store tells it), one line a CR LF.
struct EditorText {
    std::u16string text;
    Encoding encoding = Encoding::Cp932;
};
EditorText TextOfFile(const std::string& bytes);
// The file's bytes for text in encoding (code page 932 or UTF-8); nothing when encoding
// cannot hold it.
std::optional<std::string> FileBytesFor(const std::u16string& text, Encoding encoding);

// The line of text that holds the record of slot (it begins with "slot",), without its
// line end; nothing when no line does.
std::optional<std::u16string> RecordLineOf(const std::u16string& text, int slot);
// text with that line made line; unchanged when there is none (the editor's next check
// tells).
std::u16string WithRecordLine(std::u16string text, int slot, const std::u16string& line);
// How many lines of text are line.
int LinesEqualTo(const std::u16string& text, const std::u16string& line);

}  // namespace brennik::sharing
