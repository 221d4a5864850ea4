// Prints what the code page 932 backend makes of every one- and two-byte sequence and
// of every character of the Basic Multilingual Plane, one line each, so that two
// backends can be compared with diff. Usage: brennik_cp932_dump OUTPUT-FILE
#include <cstdio>
#include <optional>
#include <string>

#include "codepage.h"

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

void DumpDecoding(std::FILE* out) {
    for (unsigned first = 0; first <= 0xFF; ++first) {
        for (unsigned second = 0; second <= 0xFF; ++second) {
            const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
            std::fputs("read", out);
            PrintBytes(out, bytes);
            std::fputs(" ->", out);
            PrintText(out, brennik::codepage::FromCp932(bytes));
            std::fputc('\n', out);
        }
    }
}

void DumpEncoding(std::FILE* out) {
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        const std::u16string text(1, static_cast<char16_t>(code));
        const std::optional<std::string> bytes = brennik::codepage::ToCp932(text);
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
    return std::fclose(out) == 0 ? 0 : 1;
}
