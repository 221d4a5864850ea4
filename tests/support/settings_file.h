#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/module1.h"

namespace brennik::test {

// Settings files as the panel writes them, for tests to start from and compare with.

// One record: three quoted fields of the given bytes, then lineEnd.
std::string Record(std::string_view id, std::string_view caption, std::string_view path,
                   std::string_view lineEnd = "\r\n");

// 40 records, record i with slot number i and the given caption and path bytes.
std::string FileOf(const std::array<std::string, kSlotCount>& captions,
                   const std::array<std::string, kSlotCount>& paths,
                   std::string_view lineEnd = "\r\n");

// 40 records: slot number i, caption c<i>, path p<i>.
std::string NumberedFile();

// The bytes of an ASCII text, as the settings file holds them.
std::string AsciiBytes(const std::u16string& text);

// A text in code page 932; a test text outside it throws.
std::string Cp932(const std::u16string& text);

// One record of a test's settings file: record i has slot number i.
struct SlotRecord {
    std::u16string caption;
    std::u16string path;
};
using SlotRecords = std::array<SlotRecord, kSlotCount>;

// The settings file as the panel writes it: 40 records in code page 932, CR LF.
std::string SettingsBytes(const SlotRecords& records);
// The same records with lone LF line ends: the panel reads them but never writes them so,
// so any save shows.
std::string UnsavedBytes(const SlotRecords& records);

}  // namespace brennik::test
