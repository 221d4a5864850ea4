#include "support/settings_shelf.h"

#include <filesystem>

#include "platform/app_folder.h"
#include "platform/native_path.h"

namespace brennik::test {
namespace {

std::filesystem::path Native(const std::u16string& path) {
    return platform::NativePath(path);
}

// A sibling of the shelf's folder.
std::filesystem::path Beside(const SettingsShelf& shelf, const char16_t* suffix) {
    return Native(shelf.folder() + suffix);
}

std::u16string FileIn(const std::filesystem::path& folder) {
    return platform::TextFromNativePath(folder / Native(u"設定.txt"));
}

}  // namespace

SettingsShelf::SettingsShelf()
    : folder_(base_.Child(u"棚")), path_(folder_ + platform::PathSeparator() + u"設定.txt") {
    std::filesystem::create_directory(Native(folder_));
}

void SettingsShelf::WriteRecords(const SlotRecords& records) const {
    std::filesystem::create_directories(Native(folder_));
    WriteBytes(path_, SettingsBytes(records));
}

void RewriteInPlace(const SettingsShelf& shelf, const SlotRecords& records, const Pause&) {
    WriteBytes(shelf.path(), UnsavedBytes(records));
}

void RenameOver(const SettingsShelf& shelf, const SlotRecords& records, const Pause&) {
    const std::u16string written = shelf.path() + u".new";
    WriteBytes(written, UnsavedBytes(records));
    std::filesystem::rename(Native(written), Native(shelf.path()));
}

void ReplaceFolderByCopy(const SettingsShelf& shelf, const SlotRecords& records,
                         const Pause& pause) {
    const std::filesystem::path backup = Beside(shelf, u".bak");
    const std::filesystem::path old = Beside(shelf, u".old");
    std::filesystem::create_directory(backup);
    WriteBytes(FileIn(backup), UnsavedBytes(records));
    // The old folder is kept aside, as people keep what they replace.
    std::filesystem::rename(Native(shelf.folder()), old);
    pause();
    // A copy tool makes the folder first, then copies what it holds.
    std::filesystem::create_directory(Native(shelf.folder()));
    pause();
    std::filesystem::copy_file(Native(FileIn(backup)), Native(shelf.path()));
    std::filesystem::remove_all(backup);
}

void RemakeFolder(const SettingsShelf& shelf, const SlotRecords& records, const Pause& pause) {
    std::filesystem::remove_all(Native(shelf.folder()));
    pause();
    std::filesystem::create_directory(Native(shelf.folder()));
    pause();
    WriteBytes(shelf.path(), UnsavedBytes(records));
}

void RenameFolderAwayAndBack(const SettingsShelf& shelf, const SlotRecords& records,
                             const Pause& pause) {
    const std::filesystem::path away = Beside(shelf, u".away");
    std::filesystem::rename(Native(shelf.folder()), away);
    pause();
    WriteBytes(FileIn(away), UnsavedBytes(records));
    pause();
    std::filesystem::rename(away, Native(shelf.folder()));
}

}  // namespace brennik::test
