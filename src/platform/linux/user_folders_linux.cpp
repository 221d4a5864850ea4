#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "platform/linux/system_trees.h"
#include "platform/native_path.h"
#include "platform/system_error_text.h"
#include "platform/user_folders.h"

namespace brennik::platform {
namespace {

// A variable of the environment that holds an absolute path; empty otherwise (the XDG
// rules ignore a relative one).
std::string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

// The home folder: $HOME, else the one the user database names.
std::string HomeFolder() {
    std::string home = AbsoluteVariable("HOME");
    if (!home.empty()) {
        return home;
    }
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    return {};
}

std::filesystem::path ConfigurationFolder() {
    const std::string config = AbsoluteVariable("XDG_CONFIG_HOME");
    if (!config.empty()) {
        return config;
    }
    const std::string home = HomeFolder();
    if (home.empty()) {
        return {};
    }
    return std::filesystem::path(home) / ".config";
}

// The folders of the system's, installed programs' own trees.
constexpr std::array<const char*, 11> kSystemTrees = {
    "/usr",    "/bin", "/sbin", "/lib",  "/lib32", "/lib64",
    "/libx32", "/opt", "/etc",  "/boot", "/snap",
};

// The path with links and "." or ".." resolved, as far as it exists.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

// Whether path is tree or lies below it (both resolved).
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& tree) {
    const auto [inTree, inPath] = std::mismatch(tree.begin(), tree.end(), path.begin(), path.end());
    return inTree == tree.end() || (std::next(inTree) == tree.end() && inTree->empty());
}

// The prefix the program was built for, unless it is the root or no absolute path: a
// program installed there counts as the system's.
std::filesystem::path BuildPrefix() {
    const std::filesystem::path prefix = Resolved(BRENNIK_INSTALL_PREFIX);
    if (!prefix.is_absolute() || prefix == prefix.root_path()) {
        return {};
    }
    return prefix;
}

Status CannotCreate(const std::filesystem::path& folder, int error,
                    ErrorKind kind = ErrorKind::None) {
    return Status::Failure(kind == ErrorKind::None ? KindOfErrno(error) : kind,
                           FormatText(u"フォルダー「%1」を作成できません。\n%2",
                                      {TextFromNativePath(folder), DescribeErrno(error)}));
}

}  // namespace

std::u16string UserSettingsFolder() {
    const std::filesystem::path config = ConfigurationFolder();
    if (config.empty()) {
        return {};
    }
    return TextFromNativePath((config / "brennik").lexically_normal());
}

bool InSystemTrees(const std::filesystem::path& folder, const std::filesystem::path& buildPrefix) {
    const std::filesystem::path resolved = Resolved(folder);
    if (!buildPrefix.empty() && IsWithin(resolved, Resolved(buildPrefix))) {
        return true;
    }
    return std::any_of(kSystemTrees.begin(), kSystemTrees.end(), [&resolved](const char* tree) {
        return IsWithin(resolved, tree) || IsWithin(resolved, Resolved(tree));
    });
}

bool IsSystemFolder(std::u16string_view folder) {
    return InSystemTrees(NativePath(folder), BuildPrefix());
}

bool FolderIsWritable(std::u16string_view folder) {
    // The effective user's rights, as the settings file will be written with them; a folder
    // on a read-only mount counts as not writable.
    const std::filesystem::path native = NativePath(folder);
    return ::faccessat(AT_FDCWD, native.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

Status CreateFolders(std::u16string_view folder) {
    const std::filesystem::path target = NativePath(folder);
    std::filesystem::path made = target.root_path();
    for (const std::filesystem::path& part : target.relative_path()) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) {
            continue;
        }
        return CannotCreate(made, errno);
    }
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return CannotCreate(target, ENOTDIR, ErrorKind::NotAFile);
    }
    return Status::Ok();
}

}  // namespace brennik::platform
