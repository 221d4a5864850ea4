/*
 * Composes the bytes of settings files for tests. Slot records pass through BytesOf, which encodes
 * the texts in code page 932, then through FileOf, which numbers the slots, and Record, which
 * quotes the fields. SettingsBytes and UnsavedBytes differ only in the line end they pass down.
 * Tests that need particular bytes can call FileOf or Record directly and skip the encoding.
 */
#include "support/settings_file.h"

#include <cstddef>
#include <optional>
#include <stdexcept>

#include "platform/codepage.h"

namespace brennik::test {
namespace {

std::string BytesOf(const SlotRecords& records, std::string_view lineEnd) {
    std::array<std::string, kSlotCount> captions;
    std::array<std::string, kSlotCount> paths;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        captions[i] = Cp932(records[i].caption);
        paths[i] = Cp932(records[i].path);
    }
    return FileOf(captions, paths, lineEnd);
}

}  // namespace

// Fields go in unchanged, with no escaping: 3, c3 and p3 give "3","c3","p3" and the line end. The
// views are copied into strings because + does not join a string with a string_view.
std::string Record(std::string_view id, std::string_view caption, std::string_view path,
                   std::string_view lineEnd) {
    return "\"" + std::string(id) + "\",\"" + std::string(caption) + "\",\"" + std::string(path) +
           "\"" + std::string(lineEnd);
}

std::string FileOf(const std::array<std::string, kSlotCount>& captions,
                   const std::array<std::string, kSlotCount>& paths, std::string_view lineEnd) {
    std::string bytes;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        bytes += Record(std::to_string(i), captions[i], paths[i], lineEnd);
    }
    return bytes;
}

// Each field names its slot, so a mixed-up slot or field shows at once: slot 12 holds c12 and p12.
std::string NumberedFile() {
    std::array<std::string, kSlotCount> captions;
    std::array<std::string, kSlotCount> paths;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        captions[i] = "c" + std::to_string(i);
        paths[i] = "p" + std::to_string(i);
    }
    return FileOf(captions, paths);
}

// Keeps only the low byte of each unit, so the text must be pure ASCII; use Cp932 for anything
// else.
std::string AsciiBytes(const std::u16string& text) {
    std::string bytes;
    for (const char16_t c : text) {
        bytes += static_cast<char>(c);
    }
    return bytes;
}

std::string Cp932(const std::u16string& text) {
    std::optional<std::string> bytes = platform::ToCp932(text);
    // Throwing stops a test whose own data cannot be encoded, before it compares against wrong
    // bytes.
    if (!bytes) {
        throw std::invalid_argument("test text outside code page 932");
    }
    return *bytes;
}

std::string SettingsBytes(const SlotRecords& records) {
    return BytesOf(records, "\r\n");
}

std::string UnsavedBytes(const SlotRecords& records) {
    return BytesOf(records, "\n");
}

}  // namespace brennik::test
