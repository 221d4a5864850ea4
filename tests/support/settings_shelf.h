#pragma once

#include <functional>
#include <string>

#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace brennik::test {

// A settings file in a folder of its own ("棚") inside a temporary folder, so that a test can
// do to the folder what users and their tools do: put a copy from a backup in its place,
// remove it and make it anew, rename it away and back.
class SettingsShelf {
public:
    SettingsShelf();

    // The settings file's full path, and the folder that holds it.
    const std::u16string& path() const { return path_; }
    const std::u16string& folder() const { return folder_; }
    // Writes 40 records as the panel writes them (the folder made first when missing).
    void WriteRecords(const SlotRecords& records) const;

private:
    TempFolder base_;
    std::u16string folder_;
    std::u16string path_;
};

// What another program does to the shelf, each leaving the records given as the file's
// content (with lone LF line ends, which the panel never writes, so a read shows). Where a
// change takes steps (the folder gone, then back), pause runs between them: the panel's
// events are taken meanwhile, as when a person or a backup tool takes its time.
using Pause = std::function<void()>;
using ShelfChange = void (*)(const SettingsShelf& shelf, const SlotRecords& records,
                             const Pause& pause);

// The file cut short and written again where it is.
void RewriteInPlace(const SettingsShelf& shelf, const SlotRecords& records, const Pause& pause);
// An editor's safe save: a new file beside it, renamed over it.
void RenameOver(const SettingsShelf& shelf, const SlotRecords& records, const Pause& pause);
// The folder replaced by a copy restored from a backup: renamed away, then a new folder made
// and the backup's file copied into it.
void ReplaceFolderByCopy(const SettingsShelf& shelf, const SlotRecords& records,
                         const Pause& pause);
// The folder removed with the file, then made anew with a new file.
void RemakeFolder(const SettingsShelf& shelf, const SlotRecords& records, const Pause& pause);
// The folder renamed away, the file changed there, and the folder renamed back.
void RenameFolderAwayAndBack(const SettingsShelf& shelf, const SlotRecords& records,
                             const Pause& pause);

}  // namespace brennik::test
