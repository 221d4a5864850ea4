#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/file_check.h"
#include "platform/status.h"

namespace brennik::platform {

// What a replacement checks just before it replaces: expected, the identity of the file
// it is meant to replace (kind Changed, nothing replaced, when the file is another now);
// createOnly, that no file has the name (kind AlreadyExists when one appeared meanwhile:
// the new file never replaces it). oldAsRead, asked after the new file is in place of the
// expected one, of the old file kept under a name of its own: whether it still holds what
// was read, as an editor's save can reach it between the last check and the replacement.
// When it does not, the old file is put back in place (kind Changed), for the caller to
// read and merge again. Where names cannot be exchanged it is also asked just before the
// rename; where no file can be linked either (Samba through FUSE), the old file cannot be
// kept, and the file is asked about just before the rename only.
struct ReplaceCheck {
    std::optional<FileIdentity> expected;
    bool createOnly = false;
    std::function<bool(const std::u16string& old)> oldAsRead;
    // Called after the last look at the file's identity, just before the new file is put in
    // its place: the seam where a test changes the file at that moment.
    std::function<void()> beforeRename;
};

// Replaces the contents of the file at path with bytes, safely: the bytes go to a
// temporary file beside the file, which is flushed to disk and then renamed over it.
// A symbolic link is followed: its target is replaced in the target's folder and the
// link stays. The file keeps its owner, group and permissions (on Windows its
// attributes and security); where the system will not let the new file keep the owner,
// nothing is replaced (kind OwnerNotKept). A dangling link, or anything but a regular
// file under the name, is refused and never replaced. A missing file is created.
// A file marked read-only (no write bit for anyone; the read-only attribute) is refused,
// whoever runs the panel (kind ReadOnly). A rename refused because the file is busy
// (another handle holds it open, as on SMB) is tried again for about a second before
// kind InUse. On failure the old file keeps its bytes and the temporary file is removed;
// the message names the file, or the folder when that is what is missing or cannot be
// written, and the reason.
// Before replacing, it makes the checks of check.
Status ReplaceFileContents(const std::u16string& path, std::string_view bytes,
                           const ReplaceCheck& check);

// Removes the temporary files that replacing path left beside it (killed in the middle of
// a replacement, say): this computer's of processes that have ended, any other (another
// computer's on a shared folder, or an older version's) once a day old. Only regular
// files go; and a stale lock file (lock_file.h). Failures are ignored.
void RemoveStaleTemporaries(const std::u16string& path);

}  // namespace brennik::platform
