/*
 * Builds the quoted, comma-separated text of settings records. RecordText passes each field
 * through CheckStorable before encoding and quoting it, and the first refusal ends the whole
 * record. EmptyFileText goes through RecordText too, so a new file is quoted like a saved one.
 */
#include "store/record_bytes.h"

#include <optional>

#include "store/module1.h"
#include "store/settings_read.h"
#include "store/slot_number.h"
#include "store/store_messages.h"

namespace brennik {
namespace {

std::string Quoted(std::string_view field) {
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        // The field a"b comes out as "a""b".
        if (c == '"') {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace

Status CheckStorable(std::u16string_view text, Encoding encoding, std::u16string_view path) {
    // The explicit length 3 keeps the NUL in the set; without it the literal would end there.
    if (text.find_first_of(std::u16string_view(u"\r\n\0", 3)) != std::u16string_view::npos) {
        return Status::Failure(ErrorKind::CannotStore, CannotStoreLineEndMessage(path, text));
    }
    const ReadLimits limits;
    // The limit counts UTF-16 units, before the text is encoded or its quotation marks doubled.
    if (text.size() > limits.fieldCharacters) {
        return Status::Failure(ErrorKind::CannotStore,
                               CannotStoreLengthMessage(path, text, limits.fieldCharacters));
    }
    if (const std::optional<std::u16string> character = FirstUnstorable(text, encoding)) {
        return Status::Failure(
            ErrorKind::CannotStore,
            CannotStoreTextMessage(path, text, *character, EncodingName(encoding)));
    }
    return Status::Ok();
}

Result<std::string> RecordText(const std::array<std::u16string_view, 3>& fields, Encoding encoding,
                               std::u16string_view path) {
    std::string text;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (Status storable = CheckStorable(fields[f], encoding, path); !storable) {
            return storable;
        }
        if (f > 0) {
            text += ',';
        }
        // value() relies on the check above: FirstUnstorable has found no character that
        // EncodeField refuses.
        text += Quoted(EncodeField(fields[f], encoding).value());
    }
    return text;
}

std::string EmptyFileText() {
    std::string text;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::u16string number = SlotNumeral(i);
        text += RecordText({number, u"", u""}, Encoding::Cp932, u"").value() + "\r\n";
    }
    return text;
}

}  // namespace brennik
