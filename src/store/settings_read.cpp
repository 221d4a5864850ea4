/*
 * Turns a settings file's bytes into one reading form, finds the first records in it and decodes
 * their fields. Bytes flow from the input through a limiter and, for UTF-16, a converter into
 * SettingsRecords::text, where the record lines are sought. Splitting comes before decoding, since
 * a file without a mark has its encoding judged from the records' own bytes. The text only grows
 * at its end, so the offsets kept in each record stay valid when the tail is added. RecordsOfText
 * runs the same split and decoding on text already in memory.
 */
#include "store/settings_read.h"

#include <string_view>

#include "platform/file_read.h"
#include "store/module1.h"
#include "store/record_lines.h"
#include "store/settings_input.h"
#include "store/store_messages.h"

namespace brennik {
namespace {

// Takes a byte-order mark from the start of input; nothing without one.
std::optional<Encoding> TakeByteOrderMark(LimitedInput& input) {
    const std::string_view head = input.Ahead();
    for (const Encoding marked :
         {Encoding::Utf8WithMark, Encoding::Utf16LittleEndian, Encoding::Utf16BigEndian}) {
        // The three marks begin with different bytes (EF, FF, FE), so at most one can match. Input
        // shorter than a mark does not match it and loses no bytes.
        if (head.starts_with(MarkOf(marked))) {
            input.Skip(MarkOf(marked).size());
            return marked;
        }
    }
    return std::nullopt;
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

// Reads from input into text until it holds the 40 records' lines and the line after them
// (what the line rule looks at to end the last record), or the input ends.
RecordLines ReadRecordsPart(ByteInput& input, std::string& text) {
    char buffer[16 * 1024];
    // Looked at again each time the text has doubled, so that a long file is read through
    // in linear time.
    std::size_t look = sizeof buffer;
    for (;;) {
        const std::size_t n = input.Take(buffer, sizeof buffer);
        text.append(buffer, n);
        if (n > 0 && text.size() < look) {
            continue;
        }
        // With full buffers the text is split at 16 KB, 32 KB, 64 KB and so on, each time from its
        // start.
        look = 2 * text.size();
        RecordLines lines = ReadRecordLines(text, kSlotCount);
        const bool whole = lines.records.size() == kSlotCount &&
                           text.find_first_of("\r\n", lines.end) != std::string::npos;
        if (n == 0 || whole) {
            return lines;
        }
    }
}

bool IsBlank(std::string_view bytes) {
    return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The records' texts; nothing when a field is longer than longest characters.
std::optional<std::vector<FileRecord>> Decoded(const RecordLines& lines, Encoding encoding,
                                               std::size_t longest) {
    std::vector<FileRecord> records;
    for (const RecordLine& line : lines.records) {
        FileRecord record{line.slot,
                          DecodeField(line.fields[1], encoding),
                          DecodeField(line.fields[2], encoding),
                          line.lineStart,
                          line.begin,
                          line.end,
                          line.lineEnd};
        // The first field is measured in bytes, the other two in UTF-16 units. A length equal to
        // longest passes; one field above it refuses the whole file.
        if (line.fields[0].size() > longest || record.caption.size() > longest ||
            record.path.size() > longest) {
            return std::nullopt;
        }
        records.push_back(std::move(record));
    }
    return records;
}

// The kind passes through unchanged, so that a caller can still tell a missing file from an
// unreadable one.
Status Failed(const Status& failure, const std::u16string& path) {
    return Status::Failure(failure.kind(), CannotReadMessage(path, failure.message()));
}

}  // namespace

Result<SettingsRecords> ReadSettings(ByteInput& input, const std::u16string& path,
                                     const ReadLimits& limits, bool withTail) {
    // The limiter sits below the converter, so the limit counts the file's bytes: 4 MB of UTF-16
    // is about two million units.
    LimitedInput limited(input, limits.recordBytes);
    const std::optional<Encoding> mark = TakeByteOrderMark(limited);
    std::optional<Utf16AsUtf8> utf16;
    if (mark && IsUtf16(*mark)) {
        utf16.emplace(limited, *mark == Encoding::Utf16BigEndian);
    }
    ByteInput& source = utf16 ? static_cast<ByteInput&>(*utf16) : limited;
    SettingsRecords read;
    const RecordLines lines = ReadRecordsPart(source, read.text);
    // Checked before the content is judged, because a failed read looks like an early end of
    // input.
    if (const Status failure = source.failure(); !failure) {
        return Failed(failure, path);
    }
    const std::string_view region = std::string_view(read.text).substr(0, lines.end);
    // Cut short by the limit before the 40th record's line was whole.
    const bool cut =
        limited.cut() && (lines.records.size() < kSlotCount || lines.end >= read.text.size());
    // Judged from the records alone, so that neither the tail nor how far the buffers happened to
    // read ahead can sway the choice.
    read.encoding = mark ? *mark : UnmarkedEncoding(region);
    std::optional<std::vector<FileRecord>> records =
        Decoded(lines, read.encoding, limits.fieldCharacters);
    if (cut || !records) {
        return Status::Failure(ErrorKind::TooLarge, NotSettingsMessage(path, limits.fieldCharacters,
                                                                       limits.recordBytes));
    }
    // An empty or blank file passes here and yields no records.
    if (region.find('\0') != std::string_view::npos || (records->empty() && !IsBlank(region))) {
        return Status::Failure(ErrorKind::NotSettings, NotSettingsContentMessage(path));
    }
    read.records = std::move(*records);
    if (withTail) {
        // The limit guards only the records. It must be lifted before Rest, or a long file's tail
        // would be cut off at it.
        limited.Lift();
        read.text += Rest(source);
        if (const Status failure = source.failure(); !failure) {
            return Failed(failure, path);
        }
    }
    return read;
}

Result<SettingsRecords> ReadSettingsFile(const std::u16string& path, const ReadLimits& limits,
                                         bool withTail) {
    Result<platform::ReadableFile> opened = platform::ReadableFile::Open(path);
    if (!opened) {
        return Failed(opened.status(), path);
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
        // Without an identity from before the read, the file counts as not steady.
        read.steady = before && before.value() == after.value();
    }
    return read;
}

SettingsRecords RecordsOfText(std::string text, Encoding encoding) {
    SettingsRecords read;
    read.encoding = encoding;
    read.text = std::move(text);
    const RecordLines lines = ReadRecordLines(read.text, kSlotCount);
    // Decoding yields at most one UTF-16 unit per byte (a four-byte UTF-8 character gives two), so
    // the text's own size is a limit no field exceeds.
    read.records = Decoded(lines, encoding, read.text.size()).value_or(std::vector<FileRecord>{});
    return read;
}

}  // namespace brennik
