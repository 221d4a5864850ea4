// Without Excel, Word or the browser, the file opens with the program the system associates
// with its type; a component that is there and fails is reported as it is.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "launcher/launch_slot.h"
#include "platform/open_steps.h"
#include "support/expected_calls.h"
#include "support/recording_automation.h"

namespace brennik::test {
namespace {

constexpr char16_t kReason[] = u"クラスが登録されていません。";

const std::u16string kBook = u"C:\\data\\予算 2024.xls";
const std::u16string kLetter = u"C:\\letters\\お知らせ.doc";
const std::u16string kPage = u"C:\\web\\index.htm";
const std::u16string kOther = u"C:\\data\\report.pdf";

struct MissingCase {
    const char* name;
    std::u16string path;
    // The identifier whose creation fails, and how.
    std::u16string component;
    ErrorKind kind;
    std::vector<RecordedCall> expected;
    // What the launch ends with: ok, or the kind of its failure.
    ErrorKind outcome;
};

void PrintTo(const MissingCase& row, std::ostream* out) {
    *out << row.name;
}

class MissingComponent : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingComponent, OpensWithTheAssociatedProgramOnlyWhenTheComponentIsNotThere) {
    const MissingCase& row = GetParam();
    RecordingAutomationClient client;
    client.FailName(row.component, kReason, row.kind);

    const Status opened = LaunchSlot(row.path, client);

    EXPECT_EQ(client.calls(), row.expected);
    EXPECT_EQ(opened.kind(), row.outcome) << Readable(opened.message());
    EXPECT_TRUE(client.LiveObjects().empty());
    EXPECT_EQ(client.busyTimeout().value_or(5000), 5000);
    EXPECT_EQ(client.busyErrorSwitch().value_or(false), false);
}

const MissingCase kMissing[] = {
    {"SpreadsheetWithoutExcel",
     kBook,
     kExcelClassId,
     ErrorKind::NotInstalled,
     {BusySwitch(true), BusyTimeout(600000), ByClassId(kExcelClassId, kExcelApplicationIid),
      BusyTimeout(5000), BusySwitch(false), Associated(kBook)},
     ErrorKind::None},
    {"DocumentWithoutWord",
     kLetter,
     u"Word.Application",
     ErrorKind::NotInstalled,
     {ByProgId(u"Word.Application", kWordApplicationIid), Associated(kLetter)},
     ErrorKind::None},
    {"WebPageWithoutTheBrowser",
     kPage,
     u"InternetExplorer.Application",
     ErrorKind::NotInstalled,
     {ByProgId(u"InternetExplorer.Application"), Associated(kPage)},
     ErrorKind::None},
    // Excel is there but cannot be created: that is told, nothing else opens the file.
    {"ExcelThereButFailing",
     kBook,
     kExcelClassId,
     ErrorKind::Other,
     {BusySwitch(true), BusyTimeout(600000), ByClassId(kExcelClassId, kExcelApplicationIid),
      BusyTimeout(5000), BusySwitch(false)},
     ErrorKind::Other},
    {"WordThereButFailing",
     kLetter,
     u"Word.Application",
     ErrorKind::Denied,
     {ByProgId(u"Word.Application", kWordApplicationIid)},
     ErrorKind::Denied},
    // The fallback's shell is no component of one type: its absence is told.
    {"ShellNotThere",
     kOther,
     u"WScript.Shell",
     ErrorKind::NotInstalled,
     {ByProgId(u"WScript.Shell")},
     ErrorKind::NotInstalled},
};

INSTANTIATE_TEST_SUITE_P(Routes, MissingComponent, ::testing::ValuesIn(kMissing),
                         [](const auto& row) { return std::string(row.param.name); });

// When the associated program cannot open the file either, the message says so: the
// target, the step and the reason the system gave.
TEST(MissingComponent, AFailedAssociatedOpenIsReported) {
    RecordingAutomationClient client;
    client.FailName(u"Word.Application", kReason, ErrorKind::NotInstalled);
    client.FailName(kLetter, u"関連付けがありません。", ErrorKind::NotFound);

    const Status opened = LaunchSlot(kLetter, client);

    EXPECT_EQ(client.calls(),
              (std::vector<RecordedCall>{ByProgId(u"Word.Application", kWordApplicationIid),
                                         Associated(kLetter)}));
    EXPECT_EQ(opened.kind(), ErrorKind::NotFound);
    EXPECT_EQ(opened.message(),
              u"「" + kLetter + u"」を開けませんでした（" +
                  std::u16string(platform::OpenStepName(platform::OpenStep::AssociationOpen)) +
                  u": 関連付けがありません）。");
}

}  // namespace
}  // namespace brennik::test
