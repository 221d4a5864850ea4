#include "store/record_bytes.h"

#include <optional>

#include "store/module1.h"
#include "store/settings_read.h"
#include "store/slot_number.h"
#include "store/store_messages.h"

namespace brennik {

Status CheckStorable(std::u16string_view text, Encoding encoding, std::u16string_view path) {
    if (text.find(u'"') != std::u16string_view::npos) {
        return Status::Failure(ErrorKind::CannotStore, CannotStoreQuoteMessage(path, text));
    }
    const ReadLimits limits;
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

Result<std::string> RecordBytes(const std::array<std::u16string_view, 3>& fields, Encoding encoding,
                                std::u16string_view path) {
    std::string bytes;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (Status storable = CheckStorable(fields[f], encoding, path); !storable) {
            return storable;
        }
        bytes += f > 0 ? ",\"" : "\"";
        bytes += EncodeField(fields[f], encoding).value();
        bytes += '"';
    }
    bytes += "\r\n";
    return bytes;
}

std::string EmptyFileText() {
    std::string text;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::u16string number = SlotNumeral(i);
        text += RecordBytes({number, u"", u""}, Encoding::Cp932, u"").value();
    }
    return text;
}

}  // namespace brennik
