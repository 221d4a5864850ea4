#include "slot_file.h"

#include <cerrno>
#include <exception>
#include <fstream>
#include <string>

#include "codepage.h"
#include "file_replace.h"
#include "native_path.h"
#include "slot_fields.h"
#include "slot_number.h"
#include "store_messages.h"
#include "system_error_text.h"

namespace brennik {
namespace {

std::u16string ReasonFromErrno() {
    if (errno != 0) {
        return DescribeErrno(errno);
    }
    return u"読み込み中にエラーが発生しました。";
}

// Decodes the fields into the three lists. Records that the file does not hold read
// as empty, with their position as slot number.
void DecodeFields(const SlotFields& fields, SlotTexts& ids, SlotTexts& captions, SlotTexts& paths) {
    for (int i = 0; i < kSlotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const int first = i * kFieldsPerRecord;
        ids[slot] = first < fields.count
                        ? codepage::FromCp932(fields.bytes[static_cast<std::size_t>(first)])
                        : SlotNumeral(i);
        captions[slot] =
            first + 1 < fields.count
                ? codepage::FromCp932(fields.bytes[static_cast<std::size_t>(first + 1)])
                : std::u16string();
        paths[slot] = first + 2 < fields.count
                          ? codepage::FromCp932(fields.bytes[static_cast<std::size_t>(first + 2)])
                          : std::u16string();
    }
}

// Appends one quoted field, or fails when the text cannot stand in the file.
Status AppendField(std::string& bytes, const std::u16string& path, const std::u16string& text) {
    if (text.find(u'"') != std::u16string::npos) {
        return Status::Failure(messages::CannotStoreQuote(path, text));
    }
    const std::optional<std::string> encoded = codepage::ToCp932(text);
    if (!encoded) {
        return Status::Failure(messages::CannotStoreText(path, text));
    }
    bytes += '"';
    bytes += *encoded;
    bytes += '"';
    return Status::Ok();
}

}  // namespace

Status ReadSlotRecords(std::streambuf& input, Module1& table) {
    SlotFields fields;
    try {
        errno = 0;
        fields = ReadSlotFields(input);
    } catch (const std::exception&) {
        return Status::Failure(messages::CannotRead(table.SettingsPath, ReasonFromErrno()));
    }
    // Decoded into a copy first, so a failed read leaves the table as it was.
    SlotTexts ids;
    SlotTexts captions;
    SlotTexts paths;
    DecodeFields(fields, ids, captions, paths);
    table.SlotId = std::move(ids);
    table.SlotCaption = std::move(captions);
    table.SlotPath = std::move(paths);
    return Status::Ok();
}

Status ReadSlotFile(Module1& table) {
    errno = 0;
    std::ifstream file(NativePath(table.SettingsPath), std::ios::binary);
    if (!file.is_open()) {
        return Status::Failure(messages::CannotRead(table.SettingsPath, ReasonFromErrno()));
    }
    return ReadSlotRecords(*file.rdbuf(), table);
}

Result<std::string> SlotFileBytes(const Module1& table, const SlotTexts& captions,
                                  const SlotTexts& paths) {
    std::string bytes;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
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
    const Result<std::string> bytes = SlotFileBytes(table, captions, paths);
    if (!bytes) {
        return bytes.status();
    }
    return ReplaceFileContents(table.SettingsPath, bytes.value());
}

}  // namespace brennik
