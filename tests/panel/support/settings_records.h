#pragma once

#include <array>
#include <string>

#include "module1.h"

namespace brennik::testing {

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

// Puts a folder in the place of the file at path, so that it can be neither read nor
// written; Unblock removes it again.
void Block(const std::u16string& path);
void Unblock(const std::u16string& path);

}  // namespace brennik::testing
