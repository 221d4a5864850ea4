#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_check.h"
#include "platform/status.h"
#include "store/byte_input.h"
#include "store/settings_encoding.h"

namespace brennik {

// What is read as settings at most. A field holds at most 32,767 characters, the longest
// path Windows knows; and the 40 records lie within the first 4 MB of the file. A file
// beyond either limit is not settings (another program's file, a log under the wrong
// name): it is not read, so no save or drop overwrites it.
struct ReadLimits {
    std::size_t fieldCharacters = 32767;
    std::size_t recordBytes = std::size_t{4} << 20;
};

// One record of the settings file (see record_lines.h): the slot its number names, its
// caption and path, and where it stands in the file's text.
struct FileRecord {
    int slot = 0;
    std::u16string caption;
    std::u16string path;
    std::size_t lineStart = 0;  // the start of the line it begins on
    std::size_t begin = 0;      // its first field
    std::size_t end = 0;        // the end of its path field (of its last field, when fewer)
    std::size_t lineEnd = 0;    // after the line end of the line it ends on
};

// What a read of the settings file found: its text and its first 40 records.
struct SettingsRecords {
    Encoding encoding = Encoding::Cp932;
    // The file in reading form (settings_encoding.h), without a byte-order mark: all of it
    // when read with what follows the 40th record, else at least up to there.
    std::string text;
    std::vector<FileRecord> records;  // in file order
    // The file as the read left it, and whether it stayed the same while it was read.
    std::optional<platform::FileIdentity> identity;
    bool steady = true;

    int count() const { return static_cast<int>(records.size()); }
};

// Reads the settings file from input (and, withTail, all that follows its 40th record); a
// failure names path. The encoding is found from a byte-order mark (UTF-8, UTF-16) or else
// from the bytes (UnmarkedEncoding). A file beyond the limits has kind TooLarge; a file
// with NUL bytes, or with content but no record, has kind NotSettings. A file of nothing
// but blanks and line ends holds no record, and no slot is named.
Result<SettingsRecords> ReadSettings(ByteInput& input, const std::u16string& path,
                                     const ReadLimits& limits, bool withTail);

// The same from the settings file at path. Anything but a regular file is refused at
// once (kind NotAFile), as is a link to nothing (DanglingLink); a missing file has kind
// NotFound.
Result<SettingsRecords> ReadSettingsFile(const std::u16string& path, const ReadLimits& limits,
                                         bool withTail);

// The records of text, the reading form of a file in encoding that the store wrote.
SettingsRecords RecordsOfText(std::string text, Encoding encoding);

}  // namespace brennik
