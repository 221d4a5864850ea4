#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "codepage.h"
#include "wide_text.h"

namespace brennik::codepage {

namespace {

constexpr UINT kCodePage = 932;

bool IsSingleByte(unsigned char byte) {
    return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF);
}

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

bool IsRawByte(char16_t c) {
    return c >= kRawByteBase + 0x80 && c <= kRawByteBase + 0xFF;
}

// Decodes bytes that are meant to be valid code page 932; nothing when Windows has no
// character for one of them.
std::optional<std::u16string> DecodeStrict(std::string_view bytes) {
    if (bytes.empty()) {
        return std::u16string();
    }
    const int size = static_cast<int>(bytes.size());
    const int length =
        MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(),
                            length) != length) {
        return std::nullopt;
    }
    return win32::FromWide(wide);
}

// Encodes characters without raw bytes among them; nothing when one of them has no code
// of its own in code page 932 (Windows would put "?" or a look-alike in its place).
std::optional<std::string> EncodeStrict(std::u16string_view text) {
    if (text.empty()) {
        return std::string();
    }
    const std::wstring wide = win32::ToWide(text);
    const int size = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size,
                                           nullptr, 0, nullptr, &usedDefault);
    if (length <= 0 || usedDefault) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(),
                            length, nullptr, &usedDefault) != length ||
        usedDefault) {
        return std::nullopt;
    }
    return bytes;
}

// The length of the character that starts at bytes[at] when it is well formed code page
// 932 (1 or 2), or 0.
std::size_t WellFormedLength(std::string_view bytes, std::size_t at) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    if (IsSingleByte(first)) {
        return 1;
    }
    if (IsLeadByte(first) && at + 1 < bytes.size() &&
        IsTrailByte(static_cast<unsigned char>(bytes[at + 1]))) {
        return 2;
    }
    return 0;
}

char16_t RawByte(char byte) {
    return static_cast<char16_t>(kRawByteBase + static_cast<unsigned char>(byte));
}

// Decodes one well formed run character by character: a pair that has no character
// keeps its lead byte raw, and its second byte is read again on its own.
void DecodeRunByCharacter(std::string_view run, std::u16string& text) {
    std::size_t at = 0;
    while (at < run.size()) {
        const std::size_t length = WellFormedLength(run, at);
        if (length != 0) {
            if (auto decoded = DecodeStrict(run.substr(at, length))) {
                text += *decoded;
                at += length;
                continue;
            }
        }
        text += RawByte(run[at]);
        ++at;
    }
}

// Decodes a run of well formed characters, in one call where Windows knows them all.
void DecodeRun(std::string_view run, std::u16string& text) {
    if (auto decoded = DecodeStrict(run)) {
        text += *decoded;
    } else {
        DecodeRunByCharacter(run, text);
    }
}

// Encodes text with raw bytes in it, without checking that it reads back the same.
std::optional<std::string> EncodeParts(std::u16string_view text) {
    std::string bytes;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !IsRawByte(text[at])) {
            continue;
        }
        auto part = EncodeStrict(text.substr(start, at - start));
        if (!part) {
            return std::nullopt;
        }
        bytes += *part;
        if (at < text.size()) {
            bytes += static_cast<char>(text[at] - kRawByteBase);
        }
        start = at + 1;
    }
    return bytes;
}

}  // namespace

std::u16string FromCp932(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = WellFormedLength(bytes, at);
        if (length != 0) {
            at += length;
            continue;
        }
        DecodeRun(bytes.substr(start, at - start), text);
        text += RawByte(bytes[at]);
        start = ++at;
    }
    DecodeRun(bytes.substr(start), text);
    return text;
}

std::optional<std::string> ToCp932(std::u16string_view text) {
    auto bytes = EncodeParts(text);
    // A raw byte may join the next character into another one when read back; then
    // the text cannot be stored as it stands.
    if (!bytes || FromCp932(*bytes) != text) {
        return std::nullopt;
    }
    return bytes;
}

bool CanStore(std::u16string_view text) {
    return ToCp932(text).has_value();
}

}  // namespace brennik::codepage
