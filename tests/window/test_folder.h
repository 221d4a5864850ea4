#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <string>

#include "module1.h"

namespace brennik::test {

// One record of the settings file.
struct Record {
    std::u16string caption;
    std::u16string path;
};
using Records = std::array<Record, kSlotCount>;

// Whether the test runs from its own temporary folder (run_in_temp_folder.sh), so that
// the settings file next to it is a throwaway one.
bool InTemporaryFolder();

// "設定.txt" in the program's folder.
QString SettingsFile();

// Writes 40 records, slot number i at position i, in code page 932.
void WriteSettings(const Records& records);
// Puts a folder where the settings file belongs, so that it can be neither read nor written.
void BlockSettings();
// Removes the settings file (or the folder that blocks it).
void RemoveSettings();
QByteArray ReadSettingsBytes();
// The bytes WriteSettings writes for records.
QByteArray SettingsBytes(const Records& records);

}  // namespace brennik::test
