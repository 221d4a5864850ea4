/*
 * Checks the folder reported for the running program by its form and by its contents.
 */
#include "platform/app_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/native_path.h"

namespace brennik {
namespace {

TEST(ApplicationFolder, IsTheExistingFolderOfThisProgramWithoutTrailingSeparator) {
    const std::u16string folder = platform::ApplicationFolder();
    ASSERT_FALSE(folder.empty());
    // Callers add the separator themselves, so one at the end would be doubled.
    EXPECT_NE(folder.back(), platform::PathSeparator());
    EXPECT_NE(folder.find(platform::PathSeparator()), std::u16string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(platform::NativePath(folder)));
}

TEST(ApplicationFolder, HoldsThisTestProgram) {
    bool found = false;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::NativePath(platform::ApplicationFolder()))) {
        // The stem leaves out an extension, so brennik_platform_tests.exe matches as well as the
        // bare name.
        found = found || entry.path().stem() == "brennik_platform_tests";
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace brennik
