#pragma once

#include <QByteArray>
#include <string>

#include "settings_records.h"
#include "temp_folder.h"

namespace brennik::test {

using Records = testing::SlotRecords;

// A temporary folder with the settings file of a test's panels, "設定.txt".
class TestFolder {
public:
    TestFolder();

    // The settings file's full path, as the window is handed it.
    const std::u16string& SettingsPath() const { return settingsPath_; }
    // Writes 40 records, slot number i at position i, in code page 932.
    void WriteSettings(const Records& records) const;
    // Writes the records with lone LF line ends, which the panel reads but never writes.
    void WriteUnsaved(const Records& records) const;
    // Puts a folder where the settings file belongs, so that it can be neither read nor written.
    void BlockSettings() const;
    // Removes the settings file (or the folder that blocks it).
    void RemoveSettings() const;
    QByteArray ReadSettingsBytes() const;

private:
    testing::TempFolder folder_;
    std::u16string settingsPath_;
};

// The bytes WriteSettings and WriteUnsaved write for records.
QByteArray SettingsBytes(const Records& records);
QByteArray UnsavedBytes(const Records& records);

}  // namespace brennik::test
