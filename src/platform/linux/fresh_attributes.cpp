/*
 * Gives callers file attributes and descriptors that get past stale FUSE caches. The functions
 * that take a name first ask statfs about its file system, and on anything but FUSE the open and
 * stat calls stay plain. On FUSE a forced statx supplies the attributes, converted to a struct
 * stat so that callers handle one type either way.
 */
#include "platform/linux/fresh_attributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

namespace brennik::platform {
namespace {

constexpr long kFuseMagic = 0x65735546;

// Fields not copied here, such as st_blocks and st_rdev, stay zero, unlike in stat's own answer.
struct stat StatOfStatx(const struct statx& fresh) {
    struct stat info {};
    info.st_dev = makedev(fresh.stx_dev_major, fresh.stx_dev_minor);
    info.st_ino = fresh.stx_ino;
    info.st_mode = fresh.stx_mode;
    info.st_nlink = fresh.stx_nlink;
    info.st_uid = fresh.stx_uid;
    info.st_gid = fresh.stx_gid;
    info.st_size = static_cast<off_t>(fresh.stx_size);
    info.st_mtim = {fresh.stx_mtime.tv_sec, fresh.stx_mtime.tv_nsec};
    info.st_ctim = {fresh.stx_ctime.tv_sec, fresh.stx_ctime.tv_nsec};
    info.st_atim = {fresh.stx_atime.tv_sec, fresh.stx_atime.tv_nsec};
    return info;
}

// stat's answer for name: 0 or errno.
int PlainStat(const char* name, struct stat& info) {
    return ::stat(name, &info) == 0 ? 0 : errno;
}

}  // namespace

bool CachesAttributes(long fileSystemType) {
    return fileSystemType == kFuseMagic;
}

bool CachesAttributes(const char* name) {
    struct statfs info {};
    // A failed statfs counts as not caching, so a missing name goes on to the plain call, which
    // reports the error.
    return ::statfs(name, &info) == 0 && CachesAttributes(static_cast<long>(info.f_type));
}

bool CreateLostToAnother(const char* name, int error) {
    struct stat info {};
    return (error == EPERM || error == EACCES) && ::lstat(name, &info) == 0 &&
           CachesAttributes(name);
}

int StatOpenFile(int fd, struct stat& info) {
    struct statx fresh {};
    // The empty path with AT_EMPTY_PATH asks about fd itself, so a rename meanwhile does not
    // matter. On failure info is left untouched.
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &fresh) != 0) {
        return errno;
    }
    info = StatOfStatx(fresh);
    return 0;
}

// Where the cached size is 0 it is asked for afresh, not always: sshfs answers that from its
// own cache, which can be older than the kernel's, and the kernel then keeps the stale size
// for every program that reads through the mount.
int OpenPastCache(const char* name, int flags) {
    if (!CachesAttributes(name)) {
        return ::open(name, flags);
    }
    const int fd = ::open(name, flags | O_DIRECT);
    if (fd < 0) {
        // EINVAL is how open refuses O_DIRECT where it is unsupported; other errors go back with
        // errno intact.
        return errno == EINVAL ? ::open(name, flags) : fd;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size == 0) {
        // Asked only for its effect on the kernel's size: the result is dropped, and fd is
        // returned even if this fails.
        StatOpenFile(fd, info);
    }
    return fd;
}

int StatFresh(const char* name, struct stat& info) {
    if (!CachesAttributes(name)) {
        return PlainStat(name, info);
    }
    // O_NONBLOCK keeps a FIFO without a writer from blocking the open.
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A file this user may not read can still be described by stat.
        return PlainStat(name, info);
    }
    const int error = StatOpenFile(fd, info);
    ::close(fd);
    return error;
}

int StatNameFresh(const char* name, struct stat& info) {
    if (!CachesAttributes(name)) {
        return PlainStat(name, info);
    }
    struct statx fresh {};
    if (::statx(AT_FDCWD, name, AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &fresh) != 0) {
        return errno;
    }
    info = StatOfStatx(fresh);
    return 0;
}

}  // namespace brennik::platform
