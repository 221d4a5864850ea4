#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace brennik::test {

// A temporary folder with a settings file of its own, "設定.txt", which a test writes,
// reads, blocks and removes.
class SettingsFolder {
public:
    SettingsFolder();
    // The file goes first, a read-only one too, so that the folder can go.
    ~SettingsFolder();
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    const TempFolder& folder() const { return folder_; }
    // The settings file's full path.
    const std::u16string& path() const { return path_; }

    // Replaces the settings file (or the folder that blocks it) with bytes.
    void Write(std::string_view bytes) const;
    // Writes 40 records, slot number i at position i, as the panel writes them.
    void WriteRecords(const SlotRecords& records) const;
    // Writes the records with lone LF line ends, which the panel reads but never writes.
    void WriteUnsaved(const SlotRecords& records) const;
    // Remembers the settings file as it is now (a hard link in a folder of its own), for
    // Rewritten: whether the file under the name is another now, as after a save, which
    // replaces it even when the bytes stay the same (a folder put in its place, or no file,
    // is not rewritten).
    void Remember() const;
    bool Rewritten() const;
    // The settings file's bytes; empty when it cannot be read.
    std::string Bytes() const;
    // Marks the settings file read-only (its mode, or its attribute on Windows), or writable.
    void SetReadOnly(bool readOnly) const;
    // The settings file's time of last change (none when there is no file), and a day before
    // now put in its place, so that a write shows in the time however soon it comes.
    std::filesystem::file_time_type Time() const;
    void Backdate() const;
    // Puts a folder in the settings file's place, so that it can be neither read nor written.
    void Block() const;
    // Removes the settings file, or the folder that blocks it.
    void Remove() const;

private:
    TempFolder folder_;
    std::u16string path_;
    TempFolder remembered_;
};

}  // namespace brennik::test
