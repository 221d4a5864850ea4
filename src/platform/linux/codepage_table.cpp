// Code page 932 from the table that the build generates from glibc's iconv ("CP932", the
// same table as Windows' code page 932 with the NEC and IBM extensions). Reading needs only
// that table; the codes to write are worked out from it at the first write.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/text/cp932_bytes.h"

namespace brennik::platform {
namespace {

#include "cp932_table.inc"

char16_t SingleByte(unsigned char b) {
    return kSingleBytes[b];
}

char16_t BytePair(unsigned char lead, unsigned char trail) {
    return IsLeadByte(lead) && IsTrailByte(trail) ? kBytePairs[PairIndex(lead, trail)]
                                                  : kNoCharacter;
}

template <typename EachPair>
void ForEachPair(EachPair each) {
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(static_cast<unsigned char>(lead))) {
            continue;
        }
        for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail) {
            const auto b = static_cast<unsigned char>(trail);
            if (IsTrailByte(b)) {
                each(static_cast<std::uint16_t>(lead << 8 | trail),
                     BytePair(static_cast<unsigned char>(lead), b));
            }
        }
    }
}

struct Encoding {
    std::vector<std::uint16_t> code;  // the code of each character: one byte, or lead * 256 + trail
    // The other codes of characters that have several (NEC and IBM duplicates), by character.
    std::vector<std::pair<char16_t, std::uint16_t>> otherCodes;
};

// Each character is written as the first code that reads as it, unless the table names
// another (or none).
Encoding BuildEncoding() {
    Encoding encoding;
    encoding.code.assign(0x10000, kNoCode);
    auto first = [&](std::uint16_t code, char16_t c) {
        if (c != kNoCharacter && encoding.code[c] == kNoCode) {
            encoding.code[c] = code;
        }
    };
    for (unsigned b = 0; b < 256; ++b) {
        first(static_cast<std::uint16_t>(b), SingleByte(static_cast<unsigned char>(b)));
    }
    ForEachPair(first);
    for (const CodeException& exception : kCodeExceptions) {
        encoding.code[exception.character] = exception.code;
    }
    ForEachPair([&](std::uint16_t code, char16_t c) {
        if (c != kNoCharacter && encoding.code[c] != code) {
            encoding.otherCodes.emplace_back(c, code);
        }
    });
    std::sort(encoding.otherCodes.begin(), encoding.otherCodes.end());
    return encoding;
}

// Built at the first write and never changed afterwards.
const Encoding& TheEncoding() {
    static const Encoding encoding = BuildEncoding();
    return encoding;
}

// Whether code, written right after the lone byte lead, would join it into a pair.
bool JoinsLeadByte(unsigned char lead, std::uint16_t code) {
    const unsigned first = code >= 0x100 ? code >> 8 : code;
    return BytePair(lead, static_cast<unsigned char>(first)) != kNoCharacter;
}

// The code to write for c: Windows' own, unless it would join the escaped lead byte
// before it (a read turned that byte and the character's other code into a text).
std::uint16_t CodeAfter(const Encoding& encoding, char16_t c, int escapedLead) {
    const std::uint16_t code = encoding.code[c];
    if (escapedLead < 0 || code == kNoCode ||
        !JoinsLeadByte(static_cast<unsigned char>(escapedLead), code)) {
        return code;
    }
    const auto others = std::equal_range(
        encoding.otherCodes.begin(), encoding.otherCodes.end(), std::make_pair(c, std::uint16_t{0}),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto other = others.first; other != others.second; ++other) {
        if (!JoinsLeadByte(static_cast<unsigned char>(escapedLead), other->second)) {
            return other->second;
        }
    }
    return code;
}

std::optional<std::string> EncodeEach(const Encoding& encoding, std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    int escapedLead = -1;
    for (const char16_t c : text) {
        if (IsRawByteCharacter(c)) {
            const auto byte = static_cast<unsigned char>(c - kRawByteBase);
            bytes += static_cast<char>(byte);
            escapedLead = IsLeadByte(byte) ? byte : -1;
            continue;
        }
        const std::uint16_t code = CodeAfter(encoding, c, escapedLead);
        escapedLead = -1;
        if (code == kNoCode) {
            return std::nullopt;
        }
        if (code >= 0x100) {
            bytes += static_cast<char>(code >> 8);
        }
        bytes += static_cast<char>(code & 0xFF);
    }
    return bytes;
}

}  // namespace

std::optional<std::string> ToCp932(std::u16string_view text) {
    std::optional<std::string> bytes = EncodeEach(TheEncoding(), text);
    // An escaped byte beside the next character's bytes could read back as something
    // else (or stand for a byte that is a character of its own): only a text that reads
    // back unchanged counts as stored.
    if (bytes && FromCp932(*bytes) != text) {
        return std::nullopt;
    }
    return bytes;
}

std::u16string FromCp932(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (const char16_t single = SingleByte(b); single != kNoCharacter) {
            text += single;
            continue;
        }
        if (i + 1 < bytes.size()) {
            const char16_t c = BytePair(b, static_cast<unsigned char>(bytes[i + 1]));
            if (c != kNoCharacter) {
                text += c;
                ++i;
                continue;
            }
        }
        text += static_cast<char16_t>(kRawByteBase + b);
    }
    return text;
}

}  // namespace brennik::platform
