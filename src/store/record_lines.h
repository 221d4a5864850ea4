#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brennik {

// The records of the settings file as a person sees them: by line. The rule, on the file's
// text in reading form (see settings_encoding.h):
// - A line whose first field names a slot (a slot number 0 to 39) begins a record; any
//   other line (blank, only blanks, a comment, a header, a first field that is no slot
//   number) is no record: it is kept as it stands and read as nothing.
// - Fields end at a comma or a line end (CR LF, a lone CR or a lone LF); blanks before a
//   field are skipped. A field that begins with a quotation mark runs to the next lone
//   one, a doubled one inside it standing for one quotation mark; what follows the
//   closing quote up to the comma or line end is ignored. A field without quotes runs to
//   the comma or line end, taken as it stands.
// - The first three fields are slot number, caption and path. Further fields on the line
//   are kept and ignored, unless one of them begins like a record (a slot number followed
//   by a comma): then a record of its own begins there, as when several records share
//   a line.
// - A record of fewer than three fields at its line end goes on at the next line when that
//   line is neither blank nor begins like a record; otherwise its missing fields are empty.
//   Likewise a quoted field holds a line end only when the next line does not begin like a
//   record; otherwise, and at the end of the text, a quotation mark never closed ends with
//   its line.
struct RecordLine {
    int slot = 0;                       // the slot its number names
    std::array<std::string, 3> fields;  // slot number, caption, path: texts in reading form
    std::size_t lineStart = 0;          // where the line it begins on starts
    std::size_t begin = 0;              // where its first field starts
    std::size_t end = 0;  // where its last field of the three ends (before a comma or line end)
    std::size_t lineEnd =
        0;  // after the line end of the line it ends on (the text's end without one)
};

struct RecordLines {
    std::vector<RecordLine> records;  // in file order, at most the number asked for
    // Where the text of those records ends: after the line of the last one when the
    // number asked for was reached, else the text's end.
    std::size_t end = 0;
};

// The first most records of text.
RecordLines ReadRecordLines(std::string_view text, std::size_t most);

}  // namespace brennik
