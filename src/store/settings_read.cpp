#include "store/settings_read.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_read.h"
#include "store/settings_input.h"
#include "store/slot_fields.h"
#include "store/slot_number.h"
#include "store/store_messages.h"

namespace brennik {
namespace {

// Takes a byte-order mark from the start of input; nothing without one.
std::optional<Encoding> TakeByteOrderMark(LimitedInput& input) {
    const std::string_view head = input.Ahead();
    for (const Encoding marked :
         {Encoding::Utf8WithMark, Encoding::Utf16LittleEndian, Encoding::Utf16BigEndian}) {
        if (head.starts_with(MarkOf(marked))) {
            input.Skip(MarkOf(marked).size());
            return marked;
        }
    }
    return std::nullopt;
}

// Takes the comma or line end after the 40th record's last field into its bytes.
void TakeLastRecordEnd(ByteInput& input, std::string& raw) {
    const int c = input.Peek();
    if (c == ',' || c == '\n' || c == '\r') {
        raw += static_cast<char>(input.Take());
    }
    if (c == '\r' && input.Peek() == '\n') {
        raw += static_cast<char>(input.Take());
    }
}

std::string Rest(ByteInput& input) {
    std::string rest;
    char buffer[16 * 1024];
    for (std::size_t n = input.Take(buffer, sizeof buffer); n > 0;
         n = input.Take(buffer, sizeof buffer)) {
        rest.append(buffer, n);
    }
    return rest;
}

// Control characters that no text file holds: all below a blank but tab, LF and CR; DEL.
bool HoldsBinary(std::string_view bytes) {
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) {
            return true;
        }
    }
    return false;
}

bool IsBlank(std::string_view bytes) {
    return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Whether the record where the input ended can be written back as its bytes, with other
// records after it: a last record without a line end gets CR LF, and neither that nor the
// next record may join its last field (a quotation mark never closed).
bool KeepsItsFields(const SlotFields& fields, int i) {
    const std::string& raw = fields.records[static_cast<std::size_t>(i)];
    const bool ended = raw.ends_with('\n') || raw.ends_with('\r') || raw.ends_with(',');
    const std::string followed = raw + (ended ? "" : "\r\n") + "\"0\"";
    TextInput input(followed);
    const SlotFields again = ReadSlotFields(input);
    const auto first = static_cast<std::size_t>(i * kFieldsPerRecord);
    return again.count == kFieldsPerRecord + 1 && again.bytes[kFieldsPerRecord] == "0" &&
           std::equal(again.bytes.begin(), again.bytes.begin() + kFieldsPerRecord,
                      fields.bytes.begin() + static_cast<std::ptrdiff_t>(first));
}

// Decodes the fields into the texts of the records; false when a field is longer than
// the limit. Records that the file does not hold read as empty, with their position as
// slot number.
bool DecodeFields(const SlotFields& fields, SettingsRecords& records, std::size_t longest) {
    records.count = (fields.count + kFieldsPerRecord - 1) / kFieldsPerRecord;
    for (int i = 0; i < kSlotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        SlotTexts* lists[] = {&records.ids, &records.captions, &records.paths};
        for (int f = 0; f < kFieldsPerRecord; ++f) {
            const int field = i * kFieldsPerRecord + f;
            std::u16string& text = (*lists[f])[slot];
            if (field < fields.count) {
                text = DecodeField(fields.bytes[static_cast<std::size_t>(field)], records.encoding);
            } else if (f == 0) {
                text = SlotNumeral(i);
            }
            if (text.size() > longest) {
                return false;
            }
        }
        const bool complete = (i + 1) * kFieldsPerRecord <= fields.count;
        const bool lastOfInput = (i + 2) * kFieldsPerRecord > fields.count;
        if (complete && (!lastOfInput || KeepsItsFields(fields, i))) {
            records.raw[slot] = fields.records[slot];
        }
    }
    return true;
}

// Whether a record of the file reads as slot number, caption and path: else the file is
// another program's (when it holds anything at all).
bool HoldsARecord(const SettingsRecords& records, int fieldCount) {
    for (int i = 0; (i + 1) * kFieldsPerRecord <= fieldCount; ++i) {
        if (SlotIndexOf(records.ids[static_cast<std::size_t>(i)])) {
            return true;
        }
    }
    return false;
}

Status NotSettings(const std::u16string& path) {
    return Status::Failure(ErrorKind::NotSettings, NotSettingsContentMessage(path));
}

}  // namespace

Result<SettingsRecords> ReadSettings(ByteInput& input, const std::u16string& path,
                                     const ReadLimits& limits, bool withTail) {
    LimitedInput limited(input, limits.recordBytes);
    const std::optional<Encoding> mark = TakeByteOrderMark(limited);
    std::optional<Utf16AsUtf8> utf16;
    if (mark && IsUtf16(*mark)) {
        utf16.emplace(limited, *mark == Encoding::Utf16BigEndian);
    }
    ByteInput& source = utf16 ? static_cast<ByteInput&>(*utf16) : limited;
    SlotFields fields = ReadSlotFields(source);
    if (fields.count == kFieldCount) {
        TakeLastRecordEnd(source, fields.records[kSlotCount - 1]);
    }
    std::string read;
    for (const std::string& record : fields.records) {
        read += record;
    }
    if (const Status failure = source.failure(); !failure) {
        return Status::Failure(failure.kind(), CannotReadMessage(path, failure.message()));
    }
    SettingsRecords records;
    records.encoding = mark ? *mark : UnmarkedEncoding(read);
    if (limited.cut() || !DecodeFields(fields, records, limits.fieldCharacters)) {
        return Status::Failure(ErrorKind::TooLarge, NotSettingsMessage(path, limits.fieldCharacters,
                                                                       limits.recordBytes));
    }
    if (HoldsBinary(read) || (!IsBlank(read) && !HoldsARecord(records, fields.count))) {
        return NotSettings(path);
    }
    if (IsBlank(read)) {
        // Blanks and line ends alone: 40 empty records, as an empty file reads.
        const Encoding encoding = records.encoding;
        records = SettingsRecords{};
        records.encoding = encoding;
        DecodeFields(SlotFields{}, records, limits.fieldCharacters);
    }
    if (withTail) {
        limited.Lift();
        records.tail = Rest(source);
        if (const Status failure = source.failure(); !failure) {
            return Status::Failure(failure.kind(), CannotReadMessage(path, failure.message()));
        }
    }
    return records;
}

Result<SettingsRecords> ReadSettingsFile(const std::u16string& path, const ReadLimits& limits,
                                         bool withTail) {
    Result<platform::ReadableFile> opened = platform::ReadableFile::Open(path);
    if (!opened) {
        const Status& failure = opened.status();
        return Status::Failure(failure.kind(), CannotReadMessage(path, failure.message()));
    }
    platform::ReadableFile file = std::move(opened).value();
    const Result<platform::FileIdentity> before = file.Identity();
    FileInput input(file);
    Result<SettingsRecords> records = ReadSettings(input, path, limits, withTail);
    if (!records) {
        return records;
    }
    SettingsRecords read = std::move(records).value();
    const Result<platform::FileIdentity> after = file.Identity();
    if (after) {
        read.identity = after.value();
        read.steady = before && before.value() == after.value();
    }
    return read;
}

}  // namespace brennik
