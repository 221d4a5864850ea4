#include <windows.h>

#include <objbase.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/automation.h"
#include "standin_fixture.h"

namespace brennik::test {
namespace {

using platform::kDefaultLocale;
using platform::kEnglishUnitedStates;
using platform::ObjectRef;
using platform::Value;
using Lines = std::vector<std::u16string>;

// The class and the interface are different ids that differ in the first group: 00024500 names
// what is created, 000208D5 what the new object is then asked for.
constexpr char16_t kExcelClassId[] = u"{00024500-0000-0000-C000-000000000046}";
constexpr char16_t kExcelApplicationIid[] = u"{000208D5-0000-0000-C000-000000000046}";
constexpr char16_t kBrowser[] = u"InternetExplorer.Application";

// LOCALE_USER_DEFAULT: what a call with the default locale is made with.
constexpr char16_t kUserDefault[] = u"1024";

using ComClient = StandInTest;

TEST_F(ComClient, CreatesExcelByClassIdAskingForItsApplicationInterface) {
    const auto excel = client().CreateByClassId(kExcelClassId, kExcelApplicationIid);
    ASSERT_TRUE(excel) << ::testing::PrintToString(excel.status().message());
    // The interface query is looked for in Lines(), since CallLines() leaves it out: the exact
    // list below has no qi line between create and release.
    EXPECT_TRUE(
        HasLine(orders().Lines(), u"Excel.Application qi {000208D5-0000-0000-C000-000000000046}"));
    client().Release(excel.value());
    EXPECT_EQ(orders().CallLines(),
              (Lines{u"Excel.Application create", u"Excel.Application release"}));
}

TEST_F(ComClient, PassesEachKindOfValueAsItsVariant) {
    const auto browser = client().CreateByProgId(kBrowser, u"");
    ASSERT_TRUE(browser);
    // One argument for each kind a Value carries here. The log below shows them in natural order:
    // text as bstr, 7 as i4, the empty value as a missing optional argument, and the object as
    // vt:9, which is VT_DISPATCH.
    const std::vector<Value> arguments{u"C:\\a b\\予算.htm", std::int32_t{7}, true, false,
                                       std::monostate{},     browser.value()};
    const auto navigated =
        client().CallMethod(browser.value(), u"Navigate", arguments, kDefaultLocale);
    ASSERT_TRUE(navigated) << ::testing::PrintToString(navigated.status().message());
    // A method that returns nothing still succeeds; its result is the empty Value.
    EXPECT_EQ(navigated.value(), Value{});
    client().Release(browser.value());
    EXPECT_EQ(orders().CallLines(),
              (Lines{u"InternetExplorer.Application create",
                     std::u16string(u"InternetExplorer.Application call Navigate lcid=") +
                         kUserDefault + u" names-lcid=" + kUserDefault +
                         u" (bstr:\"C:\\a b\\予算.htm\", i4:7, bool:True, bool:0, missing, vt:9)",
                     u"InternetExplorer.Application release"}));
}

// COM wants the new value of a property put as an argument named DISPID_PROPERTYPUT. The call
// succeeding and the value reading back as true show that the server took it.
TEST_F(ComClient, PutsAPropertyAsTheNamedArgumentAndReadsItBack) {
    const auto browser = client().CreateByProgId(kBrowser, u"");
    ASSERT_TRUE(browser);
    EXPECT_TRUE(client().PutProperty(browser.value(), u"Visible", true, kEnglishUnitedStates));
    // Asked for in lower case on purpose: Automation names ignore case, and the log shows the
    // member as Visible. Both locales in the log are 1033, so the locale given is used for looking
    // up the name as well as for the call.
    const auto visible = client().GetProperty(browser.value(), u"visible", kEnglishUnitedStates);
    ASSERT_TRUE(visible);
    EXPECT_EQ(visible.value(), Value{true});
    client().Release(browser.value());
    EXPECT_EQ(
        orders().CallLines(),
        (Lines{u"InternetExplorer.Application create",
               u"InternetExplorer.Application put Visible lcid=1033 names-lcid=1033 (bool:True)",
               u"InternetExplorer.Application get Visible lcid=1033 names-lcid=1033 ()",
               u"InternetExplorer.Application release"}));
}

TEST_F(ComClient, GivesReturnedObjectsTheirOwnReferences) {
    const auto excel = client().CreateByClassId(kExcelClassId, kExcelApplicationIid);
    ASSERT_TRUE(excel);
    const auto workbooks = client().GetProperty(excel.value(), u"Workbooks", kDefaultLocale);
    ASSERT_TRUE(workbooks);
    // A returned object arrives inside the Value as an ObjectRef, which the caller must release
    // like a created one.
    const auto* collection = std::get_if<ObjectRef>(&workbooks.value());
    ASSERT_NE(collection, nullptr);
    EXPECT_NE(*collection, excel.value());
    const auto opened =
        client().CallMethod(*collection, u"Open", {u"C:\\a.xls"}, kEnglishUnitedStates);
    ASSERT_TRUE(opened);
    const auto* workbook = std::get_if<ObjectRef>(&opened.value());
    ASSERT_NE(workbook, nullptr);
    // The collection and Excel go before the workbook. Its own release is still logged last, so a
    // child's reference does not depend on its parent's.
    client().Release(*collection);
    client().Release(excel.value());
    client().Release(*workbook);
    EXPECT_EQ(orders().CallLines(),
              (Lines{u"Excel.Application create",
                     std::u16string(u"Excel.Application get Workbooks lcid=") + kUserDefault +
                         u" names-lcid=" + kUserDefault + u" ()",
                     u"Workbooks create",
                     u"Workbooks call Open lcid=1033 names-lcid=1033 (bstr:\"C:\\a.xls\")",
                     u"Workbook create", u"Workbooks release", u"Excel.Application release",
                     u"Workbook release"}));
}

// Neither reference is kept or released here, so the two release lines can come only from the
// client's end. Their order is left open.
TEST_F(ComClient, ReleasesWhatIsLeftWhenItGoes) {
    ASSERT_TRUE(client().CreateByProgId(u"Word.Application", u""));
    ASSERT_TRUE(client().CreateByProgId(kBrowser, u""));
    DropClient();
    const Lines lines = orders().CallLines();
    EXPECT_TRUE(HasLine(lines, u"Word.Application release"));
    EXPECT_TRUE(HasLine(lines, u"InternetExplorer.Application release"));
}

// The reason alone: the launcher's message names the target and the step (the creation).
TEST_F(ComClient, SaysWhyAnObjectCouldNotBeCreated) {
    // Fails at turning the ProgID into a class id, before there is a class to create.
    const auto unknown = client().CreateByProgId(u"Brennik.NoSuchObject", u"");
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.status().message(), u"クラス文字列が無効です");

    // A well-formed class id gets past that step and fails because no server is registered for it,
    // hence the different reason.
    const auto unregistered =
        client().CreateByClassId(u"{6B1C2F4E-0000-4D2B-8E51-2C7F0A9D3311}", u"");
    ASSERT_FALSE(unregistered);
    EXPECT_EQ(unregistered.status().message(), u"クラスが登録されていません");

    orders().Fail(u"Word.Application");
    const auto refused = client().CreateByProgId(u"Word.Application", u"");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.status().message(), u"アクセスが拒否されました");
}

TEST_F(ComClient, SaysTheServersReasonForAFailedMember) {
    const auto excel = client().CreateByClassId(kExcelClassId, kExcelApplicationIid);
    ASSERT_TRUE(excel);
    const auto workbooks = client().GetProperty(excel.value(), u"Workbooks", kDefaultLocale);
    ASSERT_TRUE(workbooks);
    const ObjectRef collection = std::get<ObjectRef>(workbooks.value());

    // An order names object and member with a dot. The expected message is the server's own
    // description of the failure, not the general text of an error code.
    orders().Fail(u"Workbooks.Open");
    const auto opened =
        client().CallMethod(collection, u"Open", {u"C:\\a.xls"}, kEnglishUnitedStates);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.status().message(), u"指示により「Workbooks.Open」を失敗させました");

    const auto unknown = client().GetProperty(excel.value(), u"Sheets", kDefaultLocale);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.status().message(), u"名前が見つかりません");

    orders().Fail(u"Excel.Application.Visible");
    // PutProperty returns a bare Status, so the message is read without status().
    const auto shown = client().PutProperty(excel.value(), u"Visible", true, kEnglishUnitedStates);
    EXPECT_EQ(shown.message(), u"指示により「Excel.Application.Visible」を失敗させました");

    // After the release the reference is stale. A call with it must come back as an error instead
    // of reaching the server.
    client().Release(collection);
    const auto released = client().CallMethod(collection, u"Open", {u"C:\\a.xls"}, kDefaultLocale);
    ASSERT_FALSE(released);
    EXPECT_EQ(released.status().message(), u"オブジェクトは解放済みです");
    client().Release(excel.value());
}

// Creates a client on a thread of its own, in the apartment given (none: the client joins
// one itself), and opens a page with it; the status of each step, in order.
std::vector<bool> UseClientOnThread(std::optional<DWORD> apartment) {
    // A failed creation leaves one entry, false, so comparing with two trues catches a failure of
    // either step. The worker alone writes the list until join() returns.
    std::vector<bool> steps;
    std::thread worker([&] {
        // True only when this function itself joined the apartment; with no apartment given,
        // CoInitializeEx is not called here.
        const bool joined = apartment && SUCCEEDED(CoInitializeEx(nullptr, *apartment));
        {
            // The client lives in an inner block so that it is gone before CoUninitialize below;
            // COM pointers must not be released after the thread has left COM.
            const auto own = platform::CreateSystemAutomationClient();
            // The busy settings are made before the creation and put back after the release, with
            // the values the spreadsheet route uses. They return nothing, so their effect shows
            // only in whether the steps between them work.
            own->SetBusyErrorSwitch(true);
            own->SetBusyTimeout(600000);
            const auto browser = own->CreateByProgId(kBrowser, u"");
            steps.push_back(browser.ok());
            if (browser) {
                steps.push_back(
                    own->CallMethod(browser.value(), u"Navigate", {u"C:\\a.htm"}, kDefaultLocale)
                        .ok());
                own->Release(browser.value());
            }
            own->SetBusyTimeout(5000);
            own->SetBusyErrorSwitch(false);
        }
        // Balances the successful CoInitializeEx above and nothing else.
        if (joined) {
            CoUninitialize();
        }
    });
    worker.join();
    return steps;
}

TEST_F(ComClient, JoinsAnApartmentOnAThreadWithoutOne) {
    EXPECT_EQ(UseClientOnThread(std::nullopt), (std::vector<bool>{true, true}));
}

// COM accepts a message filter only in a single-threaded apartment. The busy settings therefore
// cannot register one here, and creating and calling must work regardless.
TEST_F(ComClient, WorksInTheMultithreadedApartmentWithoutABusyFilter) {
    EXPECT_EQ(UseClientOnThread(COINIT_MULTITHREADED), (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace brennik::test
