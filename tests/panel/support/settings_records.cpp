/*
 * Builds the bytes a settings file should hold from slot records, and puts a folder where that
 * file would be. Both byte forms come from one formatter and differ only in the line end. Text
 * outside code page 932 throws, so a mistyped test fails loudly instead of expecting wrong bytes.
 */
#include "settings_records.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "codepage.h"
#include "native_path.h"

namespace brennik::testing {
namespace {

std::string Cp932(const std::u16string& text) {
    std::optional<std::string> bytes = codepage::ToCp932(text);
    if (!bytes) {
        throw std::invalid_argument("test text outside code page 932");
    }
    return *bytes;
}

std::string BytesOf(const SlotRecords& records, const char* lineEnd) {
    std::string bytes;
    for (std::size_t i = 0; i < records.size(); ++i) {
        bytes += "\"" + std::to_string(i) + "\",\"" + Cp932(records[i].caption) + "\",\"" +
                 Cp932(records[i].path) + "\"" + lineEnd;
    }
    return bytes;
}

}  // namespace

std::string SettingsBytes(const SlotRecords& records) {
    return BytesOf(records, "\r\n");
}

std::string UnsavedBytes(const SlotRecords& records) {
    return BytesOf(records, "\n");
}

void Block(const std::u16string& path) {
    // Clears the path first, since create_directories cannot make a folder where a regular file
    // stands.
    Unblock(path);
    std::filesystem::create_directories(NativePath(path));
}

void Unblock(const std::u16string& path) {
    std::error_code error;
    std::filesystem::remove_all(NativePath(path), error);
}

}  // namespace brennik::testing
