#include "platform/user_folders.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/app_folder.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

// A settings folder that cannot be made, and the kind of failure it is.
struct Blocked {
    const char* name;
    std::u16string folder;  // below the test's folder, which holds a file "file"
    ErrorKind kind;
};

void PrintTo(const Blocked& row, std::ostream* out) {
    *out << row.name;
}

class FoldersNotMade : public ::testing::TestWithParam<Blocked> {};

TEST_P(FoldersNotMade, KeepTheKindOfTheFailure) {
    const test::TempFolder root;
    test::WriteBytes(root.Child(u"file"), "x");
    std::u16string folder = GetParam().folder;
    for (char16_t& c : folder) {
        c = c == u'/' ? platform::PathSeparator() : c;
    }
    const Status made = platform::CreateFolders(root.Child(folder));
    EXPECT_EQ(made.kind(), GetParam().kind);
    EXPECT_NE(made.message().find(root.Child(u"file")), std::u16string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FoldersNotMade,
    ::testing::Values(Blocked{"a_file_on_the_way", u"file/below", ErrorKind::NotFound},
                      Blocked{"a_file_in_the_folders_place", u"file", ErrorKind::NotAFile}),
    [](const ::testing::TestParamInfo<Blocked>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik
