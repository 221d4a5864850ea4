// Prints what the code page 932 backend makes of every one- and two-byte sequence, of
// every character of the Basic Multilingual Plane, of every storable character after a
// lone lead byte, and of a fixed series of pseudo-random byte strings, one line each, so
// that two backends can be compared with diff. Usage: brennik_cp932_dump OUTPUT-FILE
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/codepage.h"

namespace {

void PrintBytes(std::FILE* out, const std::string& bytes) {
    for (const char byte : bytes) {
        std::fprintf(out, " %02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
    }
}

void PrintText(std::FILE* out, const std::u16string& text) {
    for (const char16_t c : text) {
        std::fprintf(out, " U+%04X", static_cast<unsigned>(c));
    }
}

// One "read" line; the text the bytes were read as.
std::u16string PrintRead(std::FILE* out, const std::string& bytes) {
    const std::u16string text = brennik::platform::FromCp932(bytes);
    std::fputs("read", out);
    PrintBytes(out, bytes);
    std::fputs(" ->", out);
    PrintText(out, text);
    std::fputc('\n', out);
    return text;
}

void DumpDecoding(std::FILE* out) {
    for (unsigned first = 0; first <= 0xFF; ++first) {
        for (unsigned second = 0; second <= 0xFF; ++second) {
            PrintRead(out, std::string{static_cast<char>(first), static_cast<char>(second)});
        }
    }
}

// One "write" line.
void PrintWrite(std::FILE* out, const std::u16string& text) {
    const std::optional<std::string> bytes = brennik::platform::ToCp932(text);
    std::fputs("write", out);
    PrintText(out, text);
    if (bytes) {
        std::fputs(" ->", out);
        PrintBytes(out, *bytes);
    } else {
        std::fputs(" refused", out);
    }
    std::fputc('\n', out);
}

// Every storable character after each lead byte kept as a raw byte.
void DumpAfterLoneLead(std::FILE* out) {
    using brennik::platform::kRawByteBase;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0) {
            continue;
        }
        for (unsigned code = 0x80; code <= 0xFFFF; ++code) {
            const std::u16string c(1, static_cast<char16_t>(code));
            if (brennik::platform::ToCp932(c).has_value()) {
                PrintWrite(out, std::u16string{static_cast<char16_t>(kRawByteBase + lead), c[0]});
            }
        }
    }
}

// Byte strings of two to six bytes, mostly lead and trail bytes, each read and written.
void DumpPseudoRandom(std::FILE* out) {
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFFu;
    };
    for (int i = 0; i < 100000; ++i) {
        std::string bytes(2 + next() % 5, '\0');
        for (char& byte : bytes) {
            const std::uint32_t pick = next();
            const std::uint32_t kind = pick % 10;
            unsigned value = (pick >> 4) & 0xFFu;
            if (kind < 5) {
                value = value % 2 == 0 ? 0x81 + value % 0x1F : 0xE0 + value % 0x1D;
            } else if (kind < 8) {
                value = 0x40 + value % 0xBD;
            }
            byte = static_cast<char>(value);
        }
        PrintWrite(out, PrintRead(out, bytes));
    }
}

void DumpEncoding(std::FILE* out) {
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        PrintWrite(out, std::u16string(1, static_cast<char16_t>(code)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: brennik_cp932_dump OUTPUT-FILE\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        return 1;
    }
    DumpDecoding(out);
    DumpEncoding(out);
    DumpAfterLoneLead(out);
    DumpPseudoRandom(out);
    return std::fclose(out) == 0 ? 0 : 1;
}
