#include <filesystem>
#include <system_error>

#include "platform/app_folder.h"
#include "platform/native_path.h"

namespace brennik::platform {

std::u16string ApplicationFolder() {
    // The kernel's link to the running program file; its folder is the one asked for.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return TextFromNativePath(std::filesystem::current_path(error));
    }
    return TextFromNativePath(program.parent_path());
}

char16_t PathSeparator() {
    return u'/';
}

}  // namespace brennik::platform
