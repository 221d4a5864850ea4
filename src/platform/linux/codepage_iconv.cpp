// Code page 932 through glibc's iconv ("CP932", the same table as Windows' code page
// 932 with the NEC and IBM extensions). iconv is asked once for every character the
// code page has; conversions then use those tables.
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/codepage.h"

namespace brennik::platform {
namespace {

constexpr char16_t kNoCharacter = 0xFFFF;  // a noncharacter: no byte sequence decodes to it
constexpr std::uint16_t kNoCode = 0xFFFF;  // no code of the code page is 0xFFFF

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool IsTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

struct Tables {
    std::array<char16_t, 256> single{};  // the character of each single byte
    std::vector<char16_t> pair;          // the character of each byte pair, lead * 256 + trail
    std::vector<std::uint16_t> code;  // the code of each character: one byte, or lead * 256 + trail
    // The other codes of characters that have several (NEC and IBM duplicates), by character.
    std::vector<std::pair<char16_t, std::uint16_t>> otherCodes;
};

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (ok()) {
            iconv_close(handle_);
        }
    }
    bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // The whole of input converted, or an empty result when iconv refuses any of it.
    std::vector<unsigned char> Convert(const std::vector<unsigned char>& input) {
        std::array<unsigned char, 16> output{};
        auto* in = reinterpret_cast<char*>(const_cast<unsigned char*>(input.data()));
        std::size_t inLeft = input.size();
        auto* out = reinterpret_cast<char*>(output.data());
        std::size_t outLeft = output.size();
        const std::size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        if (done == static_cast<std::size_t>(-1) || inLeft != 0) {
            return {};
        }
        return {output.begin(),
                output.begin() + static_cast<std::ptrdiff_t>(output.size() - outLeft)};
    }

private:
    iconv_t handle_;
};

// The one UTF-16 unit that bytes decode to, or kNoCharacter.
char16_t DecodeOne(Converter& decoder, const std::vector<unsigned char>& bytes) {
    const std::vector<unsigned char> utf16 = decoder.Convert(bytes);
    if (utf16.size() != 2) {
        return kNoCharacter;
    }
    return static_cast<char16_t>(utf16[0] | (utf16[1] << 8));
}

void FillDecoding(Tables& tables, Converter& decoder) {
    tables.single.fill(kNoCharacter);
    tables.pair.assign(256 * 256, kNoCharacter);
    for (unsigned b = 0; b < 256; ++b) {
        const auto lead = static_cast<unsigned char>(b);
        if (!IsLeadByte(lead)) {
            tables.single[b] = DecodeOne(decoder, {lead});
            continue;
        }
        for (unsigned t = 0x40; t <= 0xFC; ++t) {
            const auto trail = static_cast<unsigned char>(t);
            if (IsTrailByte(trail)) {
                tables.pair[b * 256 + t] = DecodeOne(decoder, {lead, trail});
            }
        }
    }
}

std::uint16_t DecodedCode(const Tables& tables, const std::vector<unsigned char>& bytes) {
    if (bytes.size() == 1) {
        return tables.single[bytes[0]] == kNoCharacter ? kNoCode : bytes[0];
    }
    if (bytes.size() == 2 && tables.pair[bytes[0] * 256u + bytes[1]] != kNoCharacter) {
        return static_cast<std::uint16_t>(bytes[0] * 256u + bytes[1]);
    }
    return kNoCode;
}

// Asks iconv for the code of every character that some byte sequence decodes to and
// keeps it only if it decodes back to the same character: where several codes stand for
// one character this is the one Windows writes, and best-fit look-alikes never count.
void FillEncoding(Tables& tables, Converter& encoder) {
    tables.code.assign(0x10000, kNoCode);
    auto consider = [&](char16_t c) {
        if (c == kNoCharacter || tables.code[c] != kNoCode) {
            return;
        }
        const std::vector<unsigned char> bytes = encoder.Convert(
            {static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>(c >> 8)});
        const std::uint16_t code = DecodedCode(tables, bytes);
        if (code == kNoCode) {
            return;
        }
        const char16_t back = code < 0x100 ? tables.single[code] : tables.pair[code];
        if (back == c) {
            tables.code[c] = code;
        }
    };
    for (const char16_t c : tables.single) {
        consider(c);
    }
    for (const char16_t c : tables.pair) {
        consider(c);
    }
    for (std::size_t code = 0; code < tables.pair.size(); ++code) {
        const char16_t c = tables.pair[code];
        if (c != kNoCharacter && tables.code[c] != code) {
            tables.otherCodes.emplace_back(c, static_cast<std::uint16_t>(code));
        }
    }
    std::sort(tables.otherCodes.begin(), tables.otherCodes.end());
}

Tables BuildTables() {
    Tables tables;
    Converter decoder("UTF-16LE", "CP932");
    Converter encoder("CP932", "UTF-16LE");
    if (decoder.ok() && encoder.ok()) {
        FillDecoding(tables, decoder);
        FillEncoding(tables, encoder);
    } else {
        // Without iconv's tables only ASCII can be stored.
        tables.single.fill(kNoCharacter);
        tables.pair.assign(256 * 256, kNoCharacter);
        tables.code.assign(0x10000, kNoCode);
        for (char16_t c = 0; c < 0x80; ++c) {
            tables.single[c] = c;
            tables.code[c] = c;
        }
    }
    return tables;
}

// Built on first use and never changed afterwards.
const Tables& TheTables() {
    static const Tables tables = BuildTables();
    return tables;
}

bool IsRawByteCharacter(char16_t c) {
    return c >= kRawByteBase + 0x80 && c <= kRawByteBase + 0xFF;
}

// Whether code, written right after the lone byte lead, would join it into a pair.
bool JoinsLeadByte(const Tables& tables, unsigned lead, std::uint16_t code) {
    const unsigned first = code >= 0x100 ? code >> 8 : code;
    return tables.pair[lead * 256 + first] != kNoCharacter;
}

// The code to write for c: Windows' own, unless it would join the escaped lead byte
// before it (a read turned that byte and the character's other code into a text).
std::uint16_t CodeAfter(const Tables& tables, char16_t c, int escapedLead) {
    const std::uint16_t code = tables.code[c];
    if (escapedLead < 0 || code == kNoCode ||
        !JoinsLeadByte(tables, static_cast<unsigned>(escapedLead), code)) {
        return code;
    }
    const auto others = std::equal_range(
        tables.otherCodes.begin(), tables.otherCodes.end(), std::make_pair(c, std::uint16_t{0}),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto other = others.first; other != others.second; ++other) {
        if (!JoinsLeadByte(tables, static_cast<unsigned>(escapedLead), other->second)) {
            return other->second;
        }
    }
    return code;
}

std::optional<std::string> EncodeEach(const Tables& tables, std::u16string_view text) {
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
        const std::uint16_t code = CodeAfter(tables, c, escapedLead);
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
    std::optional<std::string> bytes = EncodeEach(TheTables(), text);
    // An escaped byte beside the next character's bytes could read back as something
    // else (or stand for a byte that is a character of its own): only a text that reads
    // back unchanged counts as stored.
    if (bytes && FromCp932(*bytes) != text) {
        return std::nullopt;
    }
    return bytes;
}

std::u16string FromCp932(std::string_view bytes) {
    const Tables& tables = TheTables();
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (tables.single[b] != kNoCharacter) {
            text += tables.single[b];
            continue;
        }
        if (i + 1 < bytes.size()) {
            const char16_t c = tables.pair[b * 256u + static_cast<unsigned char>(bytes[i + 1])];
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

bool CanStoreInCp932(std::u16string_view text) {
    return ToCp932(text).has_value();
}

}  // namespace brennik::platform
