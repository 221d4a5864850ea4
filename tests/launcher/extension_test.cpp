/*
 * Checks which extension is read from a path and which route that extension leads to. Each table
 * row runs ExtensionOf and hands its actual result to RouteFor, so the two are tested as the pair
 * they form. ExtensionOf lowers ASCII capitals and RouteFor compares exactly, so RouteFor depends
 * on being given lowered text; a separate test calls it alone to pin that down.
 */
#include <gtest/gtest.h>

#include <string>

#include "launcher/launch_slot.h"

namespace brennik {
namespace {

struct ExtensionCase {
    const char* name;
    std::u16string path;
    // Expected text after the last dot, with ASCII letters lowered; the whole path when it has no
    // dot.
    std::u16string extension;
    Route route;
};

void PrintTo(const ExtensionCase& row, std::ostream* out) {
    *out << row.name;
}

class ExtensionAndRoute : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionAndRoute, FollowsTheLastDotAndTheRouteTable) {
    const ExtensionCase& row = GetParam();
    EXPECT_EQ(ExtensionOf(row.path), row.extension);
    EXPECT_EQ(RouteFor(ExtensionOf(row.path)), row.route);
}

// Folders are not told apart from file names: in "C:\old.files\readme" the last dot is in the
// folder, so the extension is "files\readme", which matches no route. U+212A would become "k"
// under Unicode lowering; here it must stay.
const ExtensionCase kCases[] = {
    {"UpperCaseXls", u"C:\\data\\Budget.XLS", u"xls", Route::Spreadsheet},
    {"Xlsx", u"C:\\data\\Budget.xlsx", u"xlsx", Route::Fallback},
    {"Xlsm", u"C:\\data\\Macro.xlsm", u"xlsm", Route::Fallback},
    {"MixedCaseDoc", u"C:\\letters\\Brief.Doc", u"doc", Route::Document},
    {"Docx", u"C:\\letters\\Brief.docx", u"docx", Route::Fallback},
    {"UpperCaseExe", u"C:\\Program Files\\Tool\\Run.EXE", u"exe", Route::Program},
    {"UpperCaseHtml", u"C:\\web\\index.HTML", u"html", Route::WebPage},
    {"MixedCaseHtm", u"C:\\web\\index.Htm", u"htm", Route::WebPage},
    {"Aspx", u"http://intra/page.aspx", u"aspx", Route::WebPage},
    {"Asp", u"http://intra/page.asp", u"asp", Route::Fallback},
    {"UpperCaseTxt", u"C:\\notes\\todo.TXT", u"txt", Route::Text},
    {"LinuxPathWithBlanks", u"/home/u/My Notes/todo list.txt", u"txt", Route::Text},
    {"LastDotCounts", u"C:\\a.txt.XLS", u"xls", Route::Spreadsheet},
    {"DotOnlyInFolderName", u"C:\\old.files\\readme", u"files\\readme", Route::Fallback},
    {"NoDot", u"C:\\data\\README", u"c:\\data\\readme", Route::Fallback},
    {"NoDotWholePathIsALiteral", u"TXT", u"txt", Route::Text},
    {"TrailingDot", u"C:\\data\\archive.", u"", Route::Fallback},
    {"EmptyPath", u"", u"", Route::Fallback},
    {"JapaneseName", u"C:\\資料\\予算表.Xls", u"xls", Route::Spreadsheet},
    // Full-width letters are not ASCII: they stay as they are and match no route.
    {"FullWidthLetters", u"C:\\資料\\予算表.ＸＬＳ", u"ＸＬＳ", Route::Fallback},
    // Only the ASCII full stop separates the extension.
    {"FullWidthStop", u"予算表．xls", u"予算表．xls", Route::Fallback},
    {"KelvinSignIsNotK", u"a.\u212A", u"\u212A", Route::Fallback},
};

INSTANTIATE_TEST_SUITE_P(Paths, ExtensionAndRoute, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RouteFor, ComparesCaseSensitivelyWithTheLiteralsInOrder) {
    // Falls back although Budget.XLS is a spreadsheet in the table: there ExtensionOf had lowered
    // it first.
    EXPECT_EQ(RouteFor(u"XLS"), Route::Fallback);
    EXPECT_EQ(RouteFor(u"xls "), Route::Fallback);
    EXPECT_EQ(RouteFor(u"htm"), Route::WebPage);
    EXPECT_EQ(RouteFor(u"html"), Route::WebPage);
    EXPECT_EQ(RouteFor(u"aspx"), Route::WebPage);
    EXPECT_EQ(RouteFor(u"exe"), Route::Program);
    EXPECT_EQ(RouteFor(u"txt"), Route::Text);
    EXPECT_EQ(RouteFor(u""), Route::Fallback);
}

}  // namespace
}  // namespace brennik
