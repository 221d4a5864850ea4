// The application folder comes from the program file's own name: a copy of a small
// program run from another folder, with another current folder, reports the folder
// it was started from.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/app_folder.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using brennik::test::Quoted;
using brennik::test::RunAndWait;
using brennik::test::TempFolder;
using brennik::test::ThisProgramsFolder;

// Puts each unit together from two bytes, low byte first, as the probe wrote them from memory:
// 0x2D 0x8A becomes U+8A2D. The casts to unsigned char matter, since a signed char of 0x80 or more
// would spread its sign into the upper bits. An odd last byte is dropped.
std::u16string ReadUtf16File(const fs::path& file) {
    const std::string bytes = brennik::test::ReadBytes(file.u16string());
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = static_cast<char16_t>(low | (high << 8));
    }
    return text;
}

class AppFolderWin32 : public ::testing::TestWithParam<std::u16string> {};

// Three folders are kept apart: the program's, the current one and the root that takes the report.
// An answer drawn from the current folder would therefore end in "elsewhere" and fail the
// comparison.
TEST_P(AppFolderWin32, IsTheFolderOfTheProgramFileNotTheCurrentFolder) {
    TempFolder root;
    const fs::path programFolder = root.path() / GetParam();
    const fs::path elsewhere = root.path() / u"elsewhere";
    fs::create_directories(programFolder);
    fs::create_directories(elsewhere);
    const fs::path program = programFolder / u"Brennik.exe";
    fs::copy_file(ThisProgramsFolder() / u"brennik_app_folder_probe.exe", program);
    const fs::path report = root.path() / u"report.bin";

    // The probe returns 0 only after writing the whole name, so the report is complete when it is
    // read below.
    ASSERT_EQ(RunAndWait(program, Quoted(report), elsewhere), 0u);

    EXPECT_EQ(ReadUtf16File(report), programFolder.u16string());
}

// Covers a blank, Japanese, a character outside the BMP, which takes two UTF-16 units, and a dot
// that could pass for an extension.
INSTANTIATE_TEST_SUITE_P(Folders, AppFolderWin32,
                         ::testing::Values(u"plain", u"パネル 設定", u"caf\u00E9 \U0001F600",
                                           u"with.dot"));

TEST(AppFolderWin32Module, HasNoTrailingSeparatorAndMatchesThisProgram) {
    const std::u16string folder = brennik::platform::ApplicationFolder();
    // Stops the test here if the name is empty, because back() on an empty string is undefined.
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), u'\\');
    EXPECT_EQ(folder, ThisProgramsFolder().u16string());
}

TEST(AppFolderWin32Module, SeparatorIsBackslash) {
    EXPECT_EQ(brennik::platform::PathSeparator(), u'\\');
}

}  // namespace
