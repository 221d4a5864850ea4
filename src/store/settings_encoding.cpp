#include "store/settings_encoding.h"

#include "platform/codepage.h"
#include "platform/text/unicode_text.h"

namespace brennik {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The characters of Japanese text outside ASCII.
constexpr Range kJapaneseRanges[] = {
    {0x00A7, 0x00A8},  // the Latin-1 signs of JIS X 0208: § ¨
    {0x00B0, 0x00B1},  // ° ±
    {0x00B4, 0x00B4},  // ´
    {0x00B6, 0x00B6},  // ¶
    {0x00D7, 0x00D7},  // ×
    {0x00F7, 0x00F7},  // ÷
    {0x0391, 0x03C9},  // the Greek letters of JIS X 0208
    {0x0401, 0x0451},  // its Cyrillic letters
    {0x2010, 0x2312},  // general punctuation, letterlike symbols, number forms, arrows, maths
    {0x2460, 0x24FF},  // enclosed numbers
    {0x2500, 0x26FF},  // box drawing, shapes, symbols
    {0x3000, 0x30FF},  // CJK punctuation, hiragana, katakana
    {0x31F0, 0x33FF},  // katakana extensions, enclosed and squared CJK
    {0x3400, 0x4DBF},  // CJK ideographs, extension A
    {0x4E00, 0x9FFF},  // CJK ideographs
    {0xF900, 0xFAFF},  // CJK compatibility ideographs
    {0xFF01, 0xFFEF},  // full-width and half-width forms
};

bool IsJapaneseText(char32_t c) {
    for (const Range& range : kJapaneseRanges) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

// A lone surrogate as the three bytes that a UTF-16 file's reading form holds for it.
bool IsSurrogateForm(std::string_view bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xED &&
           static_cast<unsigned char>(bytes[1]) >= 0xA0 &&
           (static_cast<unsigned char>(bytes[2]) & 0xC0) == 0x80;
}

char16_t SurrogateOf(std::string_view bytes) {
    return static_cast<char16_t>(0xD000 | (static_cast<unsigned char>(bytes[1]) & 0x3F) << 6 |
                                 (static_cast<unsigned char>(bytes[2]) & 0x3F));
}

// The UTF-16 units of a UTF-16 file's reading form, lone surrogates included.
std::u16string UnitsOf(std::string_view bytes) {
    std::u16string units;
    while (!bytes.empty()) {
        char32_t c = 0;
        std::size_t length = platform::DecodeUtf8(bytes, c);
        if (length == 0 && IsSurrogateForm(bytes)) {
            units += SurrogateOf(bytes);
            length = 3;
        } else if (length == 0) {
            units += static_cast<char16_t>(platform::kReplacementCharacter);
            length = 1;
        } else {
            platform::AppendUtf16(units, c);
        }
        bytes.remove_prefix(length);
    }
    return units;
}

// The code points of text, or nothing at a lone surrogate (UTF-8 cannot hold one).
std::optional<std::string> Utf8Of(std::u16string_view text) {
    std::string bytes;
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = platform::DecodeUtf16(text, c);
        if (c == platform::kReplacementCharacter) {
            return std::nullopt;  // a character the file could not read, or a lone surrogate
        }
        platform::AppendUtf8(bytes, c);
        text.remove_prefix(length);
    }
    return bytes;
}

}  // namespace

Encoding UnmarkedEncoding(std::string_view records) {
    bool outsideAscii = false;
    while (!records.empty()) {
        if (static_cast<unsigned char>(records.front()) < 0x80) {
            records.remove_prefix(1);
            continue;
        }
        char32_t c = 0;
        const std::size_t length = platform::DecodeUtf8(records, c);
        if (length == 0 || !IsJapaneseText(c)) {
            return Encoding::Cp932;
        }
        outsideAscii = true;
        records.remove_prefix(length);
    }
    return outsideAscii ? Encoding::Utf8 : Encoding::Cp932;
}

bool IsUtf16(Encoding encoding) {
    return encoding == Encoding::Utf16LittleEndian || encoding == Encoding::Utf16BigEndian;
}

std::string_view MarkOf(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8WithMark:
            return "\xEF\xBB\xBF";
        case Encoding::Utf16LittleEndian:
            return "\xFF\xFE";
        case Encoding::Utf16BigEndian:
            return "\xFE\xFF";
        default:
            return {};
    }
}

std::u16string DecodeField(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::Cp932) {
        return platform::FromCp932(bytes);
    }
    if (!IsUtf16(encoding)) {
        return platform::TextFromUtf8(bytes);
    }
    std::u16string text = UnitsOf(bytes);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool paired = i + 1 < text.size() && platform::IsHighSurrogate(text[i]) &&
                            platform::IsLowSurrogate(text[i + 1]);
        if (paired) {
            ++i;
        } else if (platform::IsHighSurrogate(text[i]) || platform::IsLowSurrogate(text[i])) {
            text[i] = static_cast<char16_t>(platform::kReplacementCharacter);
        }
    }
    return text;
}

std::optional<std::string> EncodeField(std::u16string_view text, Encoding encoding) {
    if (encoding == Encoding::Cp932) {
        return platform::ToCp932(text);
    }
    return Utf8Of(text);
}

std::optional<std::u16string> FirstUnstorable(std::u16string_view text, Encoding encoding) {
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = platform::DecodeUtf16(text, c);
        const std::u16string_view character = text.substr(0, length);
        if (!EncodeField(character, encoding)) {
            return std::u16string(character);
        }
        text.remove_prefix(length);
    }
    return std::nullopt;
}

std::string FileBytesOf(std::string_view readingForm, Encoding encoding) {
    std::string bytes(MarkOf(encoding));
    if (!IsUtf16(encoding)) {
        bytes += readingForm;
        return bytes;
    }
    const bool bigEndian = encoding == Encoding::Utf16BigEndian;
    for (const char16_t unit : UnitsOf(readingForm)) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

std::u16string_view EncodingName(Encoding encoding) {
    switch (encoding) {
        case Encoding::Cp932:
            return u"シフト JIS";
        case Encoding::Utf8:
        case Encoding::Utf8WithMark:
            return u"UTF-8";
        default:
            return u"UTF-16";
    }
}

}  // namespace brennik
