#include "app_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "native_path.h"

namespace brennik {
namespace {

TEST(ApplicationFolder, IsTheExistingFolderOfThisProgramWithoutTrailingSeparator) {
    const std::u16string folder = ApplicationFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), PathSeparator());
    EXPECT_NE(folder.find(PathSeparator()), std::u16string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(NativePath(folder)));
}

TEST(ApplicationFolder, HoldsThisTestProgram) {
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(ApplicationFolder()))) {
        found = found || entry.path().stem() == "brennik_platform_tests";
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace brennik
