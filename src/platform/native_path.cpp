/*
 * Converts paths between UTF-16 text and the system's own form, choosing the branch at compile
 * time by the size of the path's character type. Where that form is bytes, the two directions
 * mirror each other: reading escapes bytes that are not UTF-8 as lone surrogates, and writing
 * restores them.
 */
#include "platform/native_path.h"

#include "platform/text/unicode_text.h"

namespace brennik::platform {
namespace {

constexpr char16_t kEscapedByteBase = 0xDC00;

// Unused where the system's form of a path is UTF-16.
[[maybe_unused]] std::string Utf8FromText(std::u16string_view text) {
    std::string out;
    // A single unit gives at most three bytes and a surrogate pair four, so three per unit is
    // enough.
    out.reserve(text.size() * 3);
    while (!text.empty()) {
        const char16_t unit = text.front();
        char32_t c = 0;
        const std::size_t length = platform::DecodeUtf16(text, c);
        // Looks at the raw unit because DecodeUtf16 has already made c U+FFFD for a lone
        // surrogate. The low half of a pair is never seen here, being removed with its high half.
        // U+DCE9 gives back the byte 0xE9.
        if (unit >= kEscapedByteBase + 0x80u && unit <= kEscapedByteBase + 0xFFu) {
            out += static_cast<char>(unit - kEscapedByteBase);  // a byte TextFromUtf8 escaped
        } else {
            platform::AppendUtf8(out, c);
        }
        text.remove_prefix(length);
    }
    return out;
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
        return platform::TextFromUtf8Escaped(native, kEscapedByteBase);
    }
}

}  // namespace

std::filesystem::path NativePath(std::u16string_view path) {
    return NativeFromText<std::filesystem::path::value_type>(path);
}

std::u16string TextFromNativePath(const std::filesystem::path& path) {
    return TextFromNative(path.native());
}

}  // namespace brennik::platform
