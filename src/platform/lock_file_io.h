#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/lock_file.h"
#include "platform/status.h"

namespace brennik::platform {

// What each backend does for the lock file (lock_file.h): names in memory form, the
// system's calls behind them.

// The name the lock file goes beside: path, or the end of its chain of links.
std::u16string LockFileBase(const std::u16string& path);

// Makes the file name holding text, only if no file (nor link) has the name.
// Ok; kind AlreadyExists when something has; OutOfReach when the folder cannot take a
// file; any other failure with the system's reason as its message.
// kBusy for a failure that passes (Samba through FUSE answers two creates at one instant
// with EIO), tried again.
inline constexpr ErrorKind kOutOfReach = ErrorKind::Denied;
inline constexpr ErrorKind kBusy = ErrorKind::InUse;
Status CreateLockFile(const std::u16string& name, std::string_view text);

// What is at name now; nothing when nothing is.
std::optional<LockFileSeen> SeeLockFile(const std::u16string& name);

// Renames from to to: plainly (to is a name of this process's own), or only if nothing has
// the name to (kept false) where the system can tell. Whether it was renamed.
bool MoveLockFile(const std::u16string& from, const std::u16string& to, bool replacing);

void RemoveLockFile(const std::u16string& name);

unsigned long ThisProcess();

// Whether the process of this computer has ended (each backend).
bool ProcessEnded(unsigned long process);

}  // namespace brennik::platform
