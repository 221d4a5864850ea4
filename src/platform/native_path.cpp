#include "native_path.h"

#include <cstdint>

namespace brennik {
namespace {

constexpr char16_t kEscapedByteBase = 0xDC00;

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

[[maybe_unused]] std::string Utf8FromText(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00));
            ++i;
        } else if (c >= kEscapedByteBase + 0x80u && c <= kEscapedByteBase + 0xFFu) {
            out += static_cast<char>(c - kEscapedByteBase);
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

// The length of the valid UTF-8 sequence at the start of bytes and the code point it
// stands for, or 0 when it is not valid (overlong forms and surrogates included).
std::size_t DecodeUtf8(std::string_view bytes, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        c = b0 & 0x1Fu;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        c = b0 & 0x0Fu;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        c = b0 & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (b & 0x3Fu);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Unused where the system's form of a path is UTF-16.
[[maybe_unused]] std::u16string TextFromUtf8(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(bytes, c);
        if (length == 0) {
            text += static_cast<char16_t>(kEscapedByteBase + static_cast<unsigned char>(bytes[0]));
            bytes.remove_prefix(1);
            continue;
        }
        if (c >= 0x10000) {
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(c);
        }
        bytes.remove_prefix(length);
    }
    return text;
}

// The system's form is UTF-16 (Windows): the text goes as it is.
template <class Native>
std::filesystem::path NativeFromText(std::u16string_view path) {
    if constexpr (sizeof(Native) == sizeof(char16_t)) {
        return std::filesystem::path(std::basic_string<Native>(path.begin(), path.end()));
    } else {
        return std::filesystem::path(Utf8FromText(path));
    }
}

template <class Native>
std::u16string TextFromNative(const std::basic_string<Native>& native) {
    if constexpr (sizeof(Native) == sizeof(char16_t)) {
        return std::u16string(native.begin(), native.end());
    } else {
        return TextFromUtf8(native);
    }
}

}  // namespace

std::filesystem::path NativePath(std::u16string_view path) {
    return NativeFromText<std::filesystem::path::value_type>(path);
}

std::u16string TextFromNativePath(const std::filesystem::path& path) {
    return TextFromNative(path.native());
}

}  // namespace brennik
