// How a slot button shows a caption that holds control characters: each as U+FFFD, the rest
// as it stands.
#include "panel/visible_caption.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace brennik::panel {
namespace {

// Each row gives VisibleCaption a caption and compares the whole result, so it shows both that a
// control character becomes exactly one mark and that its neighbours stay in place.
struct VisibleCase {
    const char* name;
    std::u16string caption;
    std::u16string shown;
};

void PrintTo(const VisibleCase& row, std::ostream* out) {
    *out << row.name;
}

class Visible : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(Visible, ShowsEachControlCharacterAsAMark) {
    EXPECT_EQ(VisibleCaption(GetParam().caption), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    VisibleCaption, Visible,
    ::testing::Values(VisibleCase{"plain", u"見積 2026", u"見積 2026"},
                      VisibleCase{"form_feed", u"a\fb", u"a\uFFFDb"},
                      VisibleCase{"start_of_heading", u"\x01見積", u"\uFFFD見積"},
                      VisibleCase{"delete", u"a\x7F", u"a\uFFFD"},
                      VisibleCase{"c1_control", u"a\u0085b", u"a\uFFFDb"},
                      VisibleCase{"tab_kept", u"a\tb", u"a\tb"},
                      VisibleCase{"no_break_space_kept", u"a\u00A0b", u"a\u00A0b"}),
    [](const ::testing::TestParamInfo<VisibleCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::panel
