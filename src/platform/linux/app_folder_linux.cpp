#include <filesystem>
#include <system_error>

#include "app_folder.h"
#include "native_path.h"

namespace brennik {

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

}  // namespace brennik
