// Writes the code page 932 table of the Linux backend as C++ source, from glibc's iconv
// ("CP932", the same table as Windows' code page 932 with its NEC and IBM extensions). Run
// by the build; the program itself never asks iconv. Usage: cp932_table_gen OUTPUT-FILE
//
// The table holds what each single byte and each byte pair reads as, and, for the few
// characters whose code to write is not the first code that reads as them, the code iconv
// writes for them (kept only where it reads back as the same character: where several codes
// stand for one character this is the one Windows writes, and best-fit look-alikes never
// count).
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/iconv_converter.h"
#include "platform/text/cp932_bytes.h"

namespace brennik::platform {
namespace {

struct Table {
    std::array<char16_t, 256> single{};
    std::vector<char16_t> pairs = std::vector<char16_t>(kPairCount, kNoCharacter);
};

// The one UTF-16 unit that bytes read as, or kNoCharacter.
char16_t DecodeOne(IconvConverter& decoder, const std::string& bytes) {
    const auto utf16 = decoder.Convert(bytes);
    if (!utf16 || utf16->size() != 2) {
        return kNoCharacter;
    }
    return static_cast<char16_t>(static_cast<unsigned char>((*utf16)[0]) |
                                 static_cast<unsigned char>((*utf16)[1]) << 8);
}

Table Decoding(IconvConverter& decoder) {
    Table table;
    for (unsigned b = 0; b < 256; ++b) {
        const auto lead = static_cast<unsigned char>(b);
        table.single[b] =
            IsLeadByte(lead) ? kNoCharacter : DecodeOne(decoder, {static_cast<char>(b)});
        if (!IsLeadByte(lead)) {
            continue;
        }
        for (unsigned t = kFirstTrail; t <= kLastTrail; ++t) {
            if (IsTrailByte(static_cast<unsigned char>(t))) {
                table.pairs[PairIndex(lead, static_cast<unsigned char>(t))] =
                    DecodeOne(decoder, {static_cast<char>(b), static_cast<char>(t)});
            }
        }
    }
    return table;
}

// What bytes read as through the table: the code when they are one character, else kNoCode.
std::uint16_t CodeOf(const Table& table, const std::string& bytes) {
    const auto first = static_cast<unsigned char>(bytes.empty() ? 0 : bytes[0]);
    if (bytes.size() == 1 && table.single[first] != kNoCharacter) {
        return first;
    }
    if (bytes.size() == 2 && IsLeadByte(first)) {
        const auto second = static_cast<unsigned char>(bytes[1]);
        if (IsTrailByte(second) && table.pairs[PairIndex(first, second)] != kNoCharacter) {
            return static_cast<std::uint16_t>(first << 8 | second);
        }
    }
    return kNoCode;
}

char16_t CharacterOf(const Table& table, std::uint16_t code) {
    return code < 0x100 ? table.single[code]
                        : table.pairs[PairIndex(static_cast<unsigned char>(code >> 8),
                                                static_cast<unsigned char>(code & 0xFF))];
}

// Every character that some code reads as, with the first such code (single bytes first,
// then pairs in byte order), in that order.
std::vector<std::pair<char16_t, std::uint16_t>> FirstCodes(const Table& table) {
    std::vector<std::uint16_t> first(0x10000, kNoCode);
    std::vector<std::pair<char16_t, std::uint16_t>> order;
    auto note = [&](char16_t c, std::uint16_t code) {
        if (c != kNoCharacter && first[c] == kNoCode) {
            first[c] = code;
            order.emplace_back(c, code);
        }
    };
    for (unsigned b = 0; b < 256; ++b) {
        note(table.single[b], static_cast<std::uint16_t>(b));
    }
    for (unsigned lead = 0; lead < 256; ++lead) {
        if (!IsLeadByte(static_cast<unsigned char>(lead))) {
            continue;
        }
        for (unsigned t = kFirstTrail; t <= kLastTrail; ++t) {
            if (IsTrailByte(static_cast<unsigned char>(t))) {
                const auto code = static_cast<std::uint16_t>(lead << 8 | t);
                note(CharacterOf(table, code), code);
            }
        }
    }
    return order;
}

void WriteCharacters(std::FILE* out, const char* name, const char16_t* values, std::size_t count) {
    std::fprintf(out, "inline constexpr char16_t %s[%zu] = {", name, count);
    for (std::size_t i = 0; i < count; ++i) {
        std::fprintf(out, "%s0x%04X,", i % 12 == 0 ? "\n    " : " ", values[i]);
    }
    std::fputs("\n};\n\n", out);
}

bool Write(const char* file, IconvConverter& decoder, IconvConverter& encoder) {
    const Table table = Decoding(decoder);
    std::vector<std::pair<char16_t, std::uint16_t>> exceptions;
    for (const auto& [c, first] : FirstCodes(table)) {
        const char16_t unit[1] = {c};
        const auto bytes = encoder.Convert(std::string(reinterpret_cast<const char*>(unit), 2));
        std::uint16_t code = bytes ? CodeOf(table, *bytes) : kNoCode;
        if (code != kNoCode && CharacterOf(table, code) != c) {
            code = kNoCode;
        }
        if (code != first) {
            exceptions.emplace_back(c, code);
        }
    }
    std::FILE* out = std::fopen(file, "w");
    if (out == nullptr) {
        std::perror(file);
        return false;
    }
    std::fputs("// Generated by cp932_table_gen from glibc's iconv \"CP932\" while building.\n\n",
               out);
    WriteCharacters(out, "kSingleBytes", table.single.data(), table.single.size());
    WriteCharacters(out, "kBytePairs", table.pairs.data(), table.pairs.size());
    std::fprintf(out, "inline constexpr CodeException kCodeExceptions[%zu] = {", exceptions.size());
    for (std::size_t i = 0; i < exceptions.size(); ++i) {
        std::fprintf(out, "%s{0x%04X, 0x%04X},", i % 6 == 0 ? "\n    " : " ", exceptions[i].first,
                     exceptions[i].second);
    }
    std::fputs("\n};\n", out);
    return std::fclose(out) == 0;
}

}  // namespace
}  // namespace brennik::platform

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FILE\n", argv[0]);
        return 2;
    }
    brennik::platform::IconvConverter decoder("UTF-16LE", "CP932");
    brennik::platform::IconvConverter encoder("CP932", "UTF-16LE");
    if (!decoder.ok() || !encoder.ok()) {
        std::fprintf(stderr, "iconv has no CP932 converter\n");
        return 1;
    }
    return brennik::platform::Write(argv[1], decoder, encoder) ? 0 : 1;
}
