#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/text/cp932_bytes.h"
#include "platform/windows/wide_text.h"

namespace brennik::platform {

namespace {

constexpr UINT kCodePage = 932;

bool IsSingleByte(unsigned char byte) {
    return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF);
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
    return FromWide(wide);
}

// Encodes characters without raw bytes among them; nothing when one of them has no code
// of its own in code page 932 (Windows would put "?" or a look-alike in its place).
std::optional<std::string> EncodeStrict(std::u16string_view text) {
    if (text.empty()) {
        return std::string();
    }
    const std::wstring wide = ToWide(text);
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

// Decodes character by character: a byte that starts no character stays a raw byte; a
// pair that has no character keeps its lead byte raw, and its second byte is read again.
std::u16string DecodeByCharacter(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = WellFormedLength(bytes, at);
        if (length != 0) {
            if (auto decoded = DecodeStrict(bytes.substr(at, length))) {
                text += *decoded;
                at += length;
                continue;
            }
        }
        text += RawByte(bytes[at]);
        ++at;
    }
    return text;
}

bool IsWellFormed(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = WellFormedLength(bytes, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

// Whether a pair of bytes is a character of its own (the first would not stay a byte).
bool IsCharacterPair(unsigned char lead, unsigned char trail) {
    const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    return IsLeadByte(lead) && IsTrailByte(trail) &&
           DecodeStrict(std::string_view(pair, 2)).has_value();
}

// The codes that characters with more than one (the NEC and IBM duplicates) have beside
// the one Windows writes, ordered by character and then by code.
using OtherCode = std::pair<char16_t, std::string>;

std::vector<OtherCode> FindOtherCodes() {
    std::vector<OtherCode> others;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            if (!IsLeadByte(static_cast<unsigned char>(lead)) ||
                !IsTrailByte(static_cast<unsigned char>(trail))) {
                continue;
            }
            const std::optional<std::u16string> text = DecodeStrict(code);
            if (text && text->size() == 1 && EncodeStrict(*text) != code) {
                others.emplace_back((*text)[0], code);
            }
        }
    }
    std::sort(others.begin(), others.end());
    return others;
}

// Made on first use and never changed afterwards.
const std::vector<OtherCode>& OtherCodes() {
    static const std::vector<OtherCode> others = FindOtherCodes();
    return others;
}

// The bytes of c written right after the lone byte lead: Windows' own code, unless it
// would join that byte into a pair and c has another code that does not.
std::optional<std::string> EncodeAfterLoneLead(char16_t c, unsigned char lead) {
    std::optional<std::string> code = EncodeStrict(std::u16string_view(&c, 1));
    if (!code || !IsCharacterPair(lead, static_cast<unsigned char>((*code)[0]))) {
        return code;
    }
    const std::vector<OtherCode>& others = OtherCodes();
    auto other = std::lower_bound(others.begin(), others.end(), OtherCode{c, std::string()});
    for (; other != others.end() && other->first == c; ++other) {
        if (!IsCharacterPair(lead, static_cast<unsigned char>(other->second[0]))) {
            return other->second;
        }
    }
    return code;
}

// Encodes the characters between two raw bytes; after a lead byte left raw the first
// of them must not join it.
std::optional<std::string> EncodePart(std::u16string_view part, int loneLead) {
    if (loneLead < 0 || part.empty()) {
        return EncodeStrict(part);
    }
    std::optional<std::string> first =
        EncodeAfterLoneLead(part[0], static_cast<unsigned char>(loneLead));
    std::optional<std::string> rest = EncodeStrict(part.substr(1));
    if (!first || !rest) {
        return std::nullopt;
    }
    return *first + *rest;
}

// Encodes text with raw bytes in it, without checking that it reads back the same.
std::optional<std::string> EncodeParts(std::u16string_view text) {
    std::string bytes;
    std::size_t start = 0;
    int loneLead = -1;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !IsRawByteCharacter(text[at])) {
            continue;
        }
        auto part = EncodePart(text.substr(start, at - start), loneLead);
        if (!part) {
            return std::nullopt;
        }
        bytes += *part;
        loneLead = -1;
        if (at < text.size()) {
            const auto byte = static_cast<unsigned char>(text[at] - kRawByteBase);
            bytes += static_cast<char>(byte);
            loneLead = IsLeadByte(byte) ? byte : -1;
        }
        start = at + 1;
    }
    return bytes;
}

}  // namespace

std::u16string FromCp932(std::string_view bytes) {
    // Usually the whole file is code page 932 that Windows knows: one call.
    if (IsWellFormed(bytes)) {
        if (auto decoded = DecodeStrict(bytes)) {
            return *decoded;
        }
    }
    return DecodeByCharacter(bytes);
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

}  // namespace brennik::platform
