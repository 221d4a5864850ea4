#pragma once

#include <sys/stat.h>

namespace brennik::platform {

// FUSE file systems keep a file's attributes cached, in the kernel and often in their own
// process as well (sshfs: about 20 s): through a second mount of a share, as on another
// computer, a read then stops at the size cached before that computer's save, and a stat
// sees the file as it was. An open file's attributes asked for with AT_STATX_FORCE_SYNC
// come from the file system, which answers for an open file from the server.

// Whether a file system of this type (statfs's f_type) caches attributes so: FUSE.
bool CachesAttributes(long fileSystemType);

// Whether the file at name lies on such a file system.
bool CachesAttributes(const char* name);

// Opens name with flags (for reading) past the kernel's cache of pages on a file system
// that caches attributes (O_DIRECT), so that each read asks the file system for as much as
// it asks, up to the end of the file as the server has it: a read through the cache stops
// at the kernel's cached size, and only a read that starts at or past that size gets
// nothing now. Where that size is 0, it is asked for afresh once. Elsewhere a plain open.
// The descriptor, or -1 with errno set.
int OpenPastCache(const char* name, int flags);

// Whether a create with O_EXCL refused with error lost to a file made at the same instant
// through another mount: sshfs answers that with EPERM (the server's plain failure), not
// EEXIST, and the file is there once its name is looked up. Only on FUSE: elsewhere EPERM
// and EACCES are the folder's.
bool CreateLostToAnother(const char* name, int error);

// The attributes of the open file, fresh from the file system (a statx that forces it to
// ask). 0 or errno.
int StatOpenFile(int fd, struct stat& info);

// The attributes of the file at name, links followed: on a file system that caches them,
// those of the file opened for a moment (only an open reaches the server), else stat's.
// 0 or errno.
int StatFresh(const char* name, struct stat& info);

// The attributes of the file at name as its file system tells them, without opening it (an
// open file keeps a name busy on some shares): asked afresh on a file system that caches
// them, which reaches the server where the file system itself keeps no cache (smbnetfs; not
// sshfs). 0 or errno.
int StatNameFresh(const char* name, struct stat& info);

}  // namespace brennik::platform
