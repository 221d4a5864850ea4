/*
 * Checks how a failure reaches the user: FormatText fills numbered placeholders, Status and Result
 * carry the message and the kind of a failure, and errno values are turned into such kinds and
 * Japanese texts. The cases fix the edges that callers rely on, such as a missing argument or an
 * unknown error number.
 */
#include "platform/status.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/system_error_text.h"

namespace brennik {
namespace {

TEST(FormatText, FillsPlaceholdersInAnyOrder) {
    EXPECT_EQ(FormatText(u"「%2」と「%1」", {u"a", u"b"}), u"「b」と「a」");
    EXPECT_EQ(FormatText(u"%1%1", {u"x"}), u"xx");
}

TEST(FormatText, KeepsOtherPercentSignsAndDropsUnfilledPlaceholders) {
    // A percent sign without a digit after it is plain text.
    EXPECT_EQ(FormatText(u"100% %a %", {}), u"100% %a %");
    EXPECT_EQ(FormatText(u"[%3]", {u"a"}), u"[]");
}

// The "%2" that comes in as the first argument stays; filling in one placeholder after the other
// over the whole text would give "b-b".
TEST(FormatText, ArgumentsAreNotScannedAgain) {
    EXPECT_EQ(FormatText(u"%1-%2", {u"%2", u"b"}), u"%2-b");
}

TEST(StatusResult, CarriesTheMessageOfAFailure) {
    EXPECT_TRUE(Status::Ok().ok());
    EXPECT_TRUE(Status::Ok().message().empty());
    const Status failure = Status::Failure(u"失敗");
    EXPECT_FALSE(failure.ok());
    EXPECT_EQ(failure.message(), u"失敗");
    const Result<int> value(5);
    EXPECT_TRUE(value.ok());
    EXPECT_EQ(value.value(), 5);
    const Result<int> none(Status::Failure(u"x"));
    EXPECT_FALSE(none.ok());
    EXPECT_EQ(none.status().message(), u"x");
}

TEST(StatusResult, CarriesTheKindOfAFailure) {
    EXPECT_EQ(Status::Ok().kind(), ErrorKind::None);
    EXPECT_EQ(Status::Failure(u"x").kind(), ErrorKind::Other);
    EXPECT_EQ(Status::Failure(ErrorKind::NotFound, u"x").kind(), ErrorKind::NotFound);
    // Even with the kind None, what Failure makes is not ok.
    EXPECT_FALSE(Status::Failure(ErrorKind::None, u"x").ok()) << "a failure is never a success";
    EXPECT_EQ(Result<int>(Status::Failure(ErrorKind::Denied, u"x")).status().kind(),
              ErrorKind::Denied);
    EXPECT_EQ(platform::KindOfErrno(ENOENT), ErrorKind::NotFound);
    EXPECT_EQ(platform::KindOfErrno(EACCES), ErrorKind::Denied);
    EXPECT_EQ(platform::KindOfErrno(ENOSPC), ErrorKind::Other);
}

TEST(StatusResultDeathTest, TheValueOfAFailureIsNeverRead) {
    const Result<int> none(Status::Failure(u"x"));
    EXPECT_DEATH((void)none.value(), "failed result");
}

TEST(DescribeErrno, GivesAJapaneseReasonAndTheNumberOfAnUnknownError) {
    EXPECT_EQ(platform::DescribeErrno(ENOENT), u"ファイルまたはフォルダーが見つかりません。");
    EXPECT_EQ(platform::DescribeErrno(EACCES), u"アクセスが拒否されました。");
    // ENOSPC shares the kind Other with further errors, but its text must still differ from that
    // of EACCES.
    EXPECT_NE(platform::DescribeErrno(ENOSPC), platform::DescribeErrno(EACCES));
    EXPECT_NE(platform::DescribeErrno(98765).find(u"98765"), std::u16string::npos);
}

}  // namespace
}  // namespace brennik
