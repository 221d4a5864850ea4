/*
 * Builds settings-file bytes for tests, one quoted record per slot in number order; Record("0",
 * "c0", "p0"), for example, gives 15 bytes, CR LF included.
 */
#include "store_fakes.h"

namespace brennik::testing {

std::string Record(const std::string& id, const std::string& caption, const std::string& path) {
    return "\"" + id + "\",\"" + caption + "\",\"" + path + "\"\r\n";
}

std::string NumberedFile() {
    std::string bytes;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string n = std::to_string(i);
        bytes += Record(n, "c" + n, "p" + n);
    }
    return bytes;
}

std::string FileOf(const std::array<std::string, kSlotCount>& captions,
                   const std::array<std::string, kSlotCount>& paths) {
    std::string bytes;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        bytes += Record(std::to_string(i), captions[i], paths[i]);
    }
    return bytes;
}

// Keeps only the low byte of each UTF-16 unit, so the text comes through unchanged only for
// characters below U+0080.
std::string AsciiBytes(const std::u16string& text) {
    std::string bytes;
    for (const char16_t c : text) {
        bytes += static_cast<char>(c);
    }
    return bytes;
}

}  // namespace brennik::testing
