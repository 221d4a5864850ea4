#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_check.h"
#include "platform/status.h"
#include "store/byte_input.h"
#include "store/module1.h"
#include "store/settings_encoding.h"

namespace brennik {

// What is read as settings at most. A field holds at most 32,767 characters, the longest
// path Windows knows; and the 120 fields of the 40 records lie within the first 4 MB of
// the file. A file beyond either limit is not settings (another program's file, a log
// under the wrong name): it is not read, so no save or drop overwrites it.
struct ReadLimits {
    std::size_t fieldCharacters = 32767;
    std::size_t recordBytes = std::size_t{4} << 20;
};

// What a read of the settings file found: the first 40 records as texts and as the bytes
// the file held them in (reading form, see settings_encoding.h), and for a save what
// follows the 40th record.
struct SettingsRecords {
    Encoding encoding = Encoding::Cp932;
    SlotTexts ids;
    SlotTexts captions;
    SlotTexts paths;
    // Each complete record's bytes with the comma or line end after it; empty for a
    // record the file does not hold whole.
    std::array<std::string, kSlotCount> raw;
    // How many of the 40 records the file holds (the last perhaps cut short); the others
    // read as empty records numbered by their position.
    int count = 0;
    std::string tail;  // what follows the 40th record (read only when asked for)
    // The file as the read left it, and whether it stayed the same while it was read.
    std::optional<platform::FileIdentity> identity;
    bool steady = true;

    bool Complete(int record) const { return !raw[static_cast<std::size_t>(record)].empty(); }
};

// Reads the first 40 records from input (and, withTail, the rest); a failure names path.
// The encoding is found from a byte-order mark (UTF-8, UTF-16) or else from the bytes
// (UnmarkedEncoding). A file beyond the limits has kind TooLarge; a file with control
// characters that no text holds (NUL and the like), or with content but no record of a
// slot number, caption and path, has kind NotSettings. An empty file is 40 empty records.
Result<SettingsRecords> ReadSettings(ByteInput& input, const std::u16string& path,
                                     const ReadLimits& limits, bool withTail);

// The same from the settings file at path. Anything but a regular file is refused at
// once (kind NotAFile), as is a link to nothing (DanglingLink); a missing file has kind
// NotFound.
Result<SettingsRecords> ReadSettingsFile(const std::u16string& path, const ReadLimits& limits,
                                         bool withTail);

}  // namespace brennik
