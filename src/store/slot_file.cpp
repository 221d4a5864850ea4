/*
 * Turns a settings file into the table's slot numbers, captions and paths, and such lists back
 * into file bytes. A read passes the size limit, the byte-order mark and the splitting into fields
 * before any text is decoded, and assigns the table last. A write builds the complete byte string
 * before the file is replaced. Whatever encoding was read, the bytes written are code page 932.
 */
#include "store/slot_file.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/text/unicode_text.h"
#include "store/settings_input.h"
#include "store/slot_fields.h"
#include "store/slot_number.h"
#include "store/store_messages.h"
#include "store/stored_text.h"

namespace brennik {
namespace {

enum class Encoding { Cp932, Utf8, Utf16LittleEndian, Utf16BigEndian };

// Takes a byte-order mark from the start of input; without one the file is code page 932.
Encoding TakeByteOrderMark(LimitedInput& input) {
    const std::string_view head = input.Ahead();
    // The mark has to be skipped: left in, it would stand before the first quotation mark, and the
    // first field would be read as unquoted text.
    if (head.starts_with("\xEF\xBB\xBF")) {
        input.Skip(3);
        return Encoding::Utf8;
    }
    if (head.starts_with("\xFF\xFE")) {
        input.Skip(2);
        return Encoding::Utf16LittleEndian;
    }
    if (head.starts_with("\xFE\xFF")) {
        input.Skip(2);
        return Encoding::Utf16BigEndian;
    }
    return Encoding::Cp932;
}

// The fields in the file's encoding; UTF-16 arrives as UTF-8.
SlotFields ReadFields(LimitedInput& input, Encoding encoding) {
    if (encoding == Encoding::Utf16LittleEndian || encoding == Encoding::Utf16BigEndian) {
        // The field reader compares single bytes, while a UTF-16 comma takes two, so the input is
        // converted first. UTF-8 can be split directly, as the bytes of its multi-byte characters
        // are all 0x80 or above.
        Utf16AsUtf8 utf8(input, encoding == Encoding::Utf16BigEndian);
        return ReadSlotFields(utf8);
    }
    return ReadSlotFields(input);
}

std::u16string Decoded(const std::string& bytes, Encoding encoding) {
    return encoding == Encoding::Cp932 ? platform::FromCp932(bytes) : platform::TextFromUtf8(bytes);
}

struct Records {
    SlotTexts ids;
    SlotTexts captions;
    SlotTexts paths;
    int count = 0;
};

// Decodes the fields into the three lists; nothing when a field is longer than the
// limit. Records that the file does not hold read as empty, with their position as
// slot number.
std::optional<Records> DecodeFields(const SlotFields& fields, Encoding encoding,
                                    std::size_t longest) {
    Records records;
    // Rounds up, so that a record cut short still counts: 7 fields give (7 + 2) / 3 = 3 records,
    // the third with a slot number but an empty caption and path.
    records.count = (fields.count + kFieldsPerRecord - 1) / kFieldsPerRecord;
    for (int i = 0; i < kSlotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        SlotTexts* lists[] = {&records.ids, &records.captions, &records.paths};
        for (int f = 0; f < kFieldsPerRecord; ++f) {
            const int field = i * kFieldsPerRecord + f;
            std::u16string& text = (*lists[f])[slot];
            if (field < fields.count) {
                text = Decoded(fields.bytes[static_cast<std::size_t>(field)], encoding);
            } else if (f == 0) {
                text = SlotNumeral(i);
            }
            // size() counts UTF-16 units, so a character outside the basic plane counts as two.
            if (text.size() > longest) {
                return std::nullopt;
            }
        }
    }
    return records;
}

// Reads the records from input into the table; readError tells afterwards whether
// reading the input failed on the way.
Status ReadRecords(ByteInput& input, const Status& readError, Module1& table,
                   const ReadLimits& limits) {
    LimitedInput limited(input, limits.recordBytes);
    const Encoding encoding = TakeByteOrderMark(limited);
    const SlotFields fields = ReadFields(limited, encoding);
    // To the field reader a failed input looks like one that ended, so the error is checked before
    // the fields are trusted to be complete.
    if (!readError.ok()) {
        return Status::Failure(readError.kind(),
                               CannotReadMessage(table.SettingsPath, readError.message()));
    }
    std::optional<Records> records;
    // An input cut at the byte limit is not decoded; it ends in the same TooLarge failure as an
    // overlong field.
    if (!limited.cut()) {
        records = DecodeFields(fields, encoding, limits.fieldCharacters);
    }
    if (!records) {
        return Status::Failure(
            ErrorKind::TooLarge,
            NotSettingsMessage(table.SettingsPath, limits.fieldCharacters, limits.recordBytes));
    }
    // Only a read that succeeded changes the table.
    table.SlotId = std::move(records->ids);
    table.SlotCaption = std::move(records->captions);
    table.SlotPath = std::move(records->paths);
    table.RecordsRead = records->count;
    return Status::Ok();
}

// Appends one quoted field, or fails when the text cannot stand in the file.
Status AppendField(std::string& bytes, const std::u16string& path, const std::u16string& text) {
    // The reader ends a quoted field at the next quotation mark and knows no escape for one, so a
    // text holding it would come back shortened. Commas and line ends may stand between the
    // quotes.
    if (text.find(u'"') != std::u16string::npos) {
        return Status::Failure(ErrorKind::CannotStore, CannotStoreQuoteMessage(path, text));
    }
    const ReadLimits limits;
    // This is the default limit of a read, so a field of exactly 32767 units still passes in both
    // directions.
    if (text.size() > limits.fieldCharacters) {
        return Status::Failure(ErrorKind::CannotStore,
                               CannotStoreLengthMessage(path, limits.fieldCharacters));
    }
    const std::optional<std::string> encoded = platform::ToCp932(text);
    if (!encoded) {
        return Status::Failure(
            ErrorKind::CannotStore,
            CannotStoreTextMessage(path, text, UnstorableCharacter(text).value_or(text)));
    }
    bytes += '"';
    bytes += *encoded;
    bytes += '"';
    return Status::Ok();
}

}  // namespace

Status ReadSlotRecords(ByteInput& input, Module1& table, const ReadLimits& limits) {
    const Status fine = Status::Ok();
    return ReadRecords(input, fine, table, limits);
}

Status ReadSlotFile(Module1& table, const ReadLimits& limits) {
    Result<platform::ReadableFile> opened = platform::ReadableFile::Open(table.SettingsPath);
    if (!opened) {
        const Status& failure = opened.status();
        return Status::Failure(failure.kind(),
                               CannotReadMessage(table.SettingsPath, failure.message()));
    }
    platform::ReadableFile file = std::move(opened).value();
    FileInput input(file);
    // ReadRecords looks at the error only after reading the fields, so it needs the input's own
    // status, not a copy taken beforehand.
    return ReadRecords(input, input.error(), table, limits);
}

Result<std::string> SlotFileBytes(const Module1& table, const SlotTexts& captions,
                                  const SlotTexts& paths) {
    std::string bytes;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        // The slot numbers are the table's texts as they stand, so the records keep their order
        // and numbering in the file.
        const std::u16string* fields[] = {&table.SlotId[i], &captions[i], &paths[i]};
        for (std::size_t f = 0; f < kFieldsPerRecord; ++f) {
            if (f > 0) {
                bytes += ',';
            }
            if (Status status = AppendField(bytes, table.SettingsPath, *fields[f]); !status) {
                return status;
            }
        }
        bytes += "\r\n";
    }
    return bytes;
}

Status WriteSlotFile(const Module1& table, const SlotTexts& captions, const SlotTexts& paths) {
    // A text that cannot be stored fails here, before the settings file is touched.
    const Result<std::string> bytes = SlotFileBytes(table, captions, paths);
    if (!bytes) {
        return bytes.status();
    }
    return platform::ReplaceFileContents(table.SettingsPath, bytes.value());
}

}  // namespace brennik
