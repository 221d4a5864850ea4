#include "platform/app_folder.h"
#include "platform/file_check.h"
#include "platform/file_replace.h"
#include "platform/native_path.h"
#include "platform/user_folders.h"
#include "store/record_bytes.h"
#include "store/settle.h"
#include "store/slot_base.h"
#include "store/slots.h"
#include "store/store_messages.h"

namespace brennik {
namespace {

// A settings file of 40 empty records, slot numbers 0 to 39. The user's settings folder is
// made first when it is missing (an installed panel's first start); any other folder is the
// user's choice and must exist.
Status CreateEmptySettingsFile(const std::u16string& path, const StoreOptions& options) {
    const std::u16string folder =
        platform::TextFromNativePath(platform::NativePath(path).parent_path());
    if (folder == platform::UserSettingsFolder()) {
        if (Status made = platform::CreateFolders(folder); !made) {
            return made;
        }
    }
    // Under the panels' lock: another panel's save may be replacing the file just now.
    const Result<platform::FileLock> lock = platform::FileLock::Acquire(path, options.lockWait);
    if (!lock) {
        return lock.status();
    }
    if (options.beforeReplace) {
        options.beforeReplace();
    }
    // Never in place of a file that appeared meanwhile (another panel's first start).
    platform::ReplaceCheck createOnly;
    createOnly.createOnly = true;
    return platform::ReplaceFileContents(path, EmptyFileText(), createOnly);
}

// At the first load nothing is known of the file yet: one that is empty, or that ends inside
// a record short of the 40, is taken for a rewrite in progress (truncated, not yet written
// again), as a later read takes a file with fewer records than it knew.
bool LooksCutShort(const SettingsRecords& records) {
    const std::string& text = records.text;
    const bool endsInsideALine = !text.empty() && text.back() != '\n' && text.back() != '\r';
    return records.count() == 0 || (records.count() < kSlotCount && endsInsideALine);
}

Result<SettingsRecords> ReadSettledForLoad(const std::u16string& path, int knownRecords,
                                           bool firstLoad, const StoreOptions& options) {
    Result<SettingsRecords> read = ReadSettled(path, knownRecords, options.settle, false);
    if (firstLoad && read && LooksCutShort(read.value())) {
        return ReadSettled(path, kSlotCount, options.settle, false);
    }
    return read;
}

// The file's records for a load. A file not found is looked for again once no panel holds
// the lock: while another panel replaces it, its name can be missing for a moment (Windows
// replaces a file in steps), and the replacement is done before the lock is free.
Result<SettingsRecords> ReadForLoad(const std::u16string& path, int knownRecords, bool firstLoad,
                                    const StoreOptions& options) {
    Result<SettingsRecords> read = ReadSettledForLoad(path, knownRecords, firstLoad, options);
    if (read || read.status().kind() != ErrorKind::NotFound) {
        return read;
    }
    const Result<platform::FileLock> lock = platform::FileLock::Acquire(path, options.lockWait);
    if (!lock) {
        return read;
    }
    return ReadSettledForLoad(path, knownRecords, firstLoad, options);
}

Status Load(Module1& table, std::u16string_view settingsPath, bool firstLoad,
            const StoreOptions& options) {
    table.SettingsPath = settingsPath;
    const Result<SettingsRecords> read =
        ReadForLoad(table.SettingsPath, table.RecordsRead, firstLoad, options);
    if (!read) {
        return read.status();
    }
    TakeFile(table, read.value());
    ShowFile(table);
    return Status::Ok();
}

}  // namespace

Status LoadSlots(Module1& table, std::u16string_view settingsPath, const StoreOptions& options) {
    return Load(table, settingsPath, false, options);
}

Status LoadSlotsAtStartup(Module1& table, std::u16string_view settingsPath,
                          const StoreOptions& options) {
    const std::u16string path(settingsPath);
    platform::RemoveStaleTemporaries(path);
    Status loaded = Load(table, path, true, options);
    if (loaded.kind() != ErrorKind::NotFound) {
        return loaded;
    }
    const Status created = CreateEmptySettingsFile(path, options);
    if (!created && created.kind() != ErrorKind::AlreadyExists) {
        return Status::Failure(created.kind(), CannotCreateMessage(created.message()));
    }
    return LoadSlots(table, path, options);
}

}  // namespace brennik
