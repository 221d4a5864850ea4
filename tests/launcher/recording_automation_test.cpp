/*
 * Tests the recording client that the launcher tests use in place of real automation. It records
 * calls with their details, hands out numbered references, tracks which are still held, and can be
 * told to fail a call or return a given result. The calls are made on it directly here, without
 * LaunchSlot in between, so the positions and reference numbers can be followed line by line.
 */
#include "support/recording_automation.h"

#include <gtest/gtest.h>

#include "support/expected_calls.h"

namespace brennik::test {
namespace {

TEST(RecordingAutomationClient, RecordsEveryCallWithItsDetailsInOrder) {
    RecordingAutomationClient client;
    client.SetBusyErrorSwitch(true);
    client.SetBusyTimeout(42);
    const auto excel = client.CreateByClassId(u"{C}", u"{I}");
    const auto shell = client.CreateByProgId(u"WScript.Shell", u"");
    ASSERT_TRUE(excel && shell);
    // Creations and returned objects share one counter: Excel is 1, the shell 2, and the
    // collection got here 3.
    const auto got = client.GetProperty(excel.value(), u"Workbooks", 1033);
    ASSERT_TRUE(got);
    EXPECT_TRUE(client.PutProperty(excel.value(), u"Visible", true, 1033));
    const auto ran = client.CallMethod(shell.value(), u"Run", {u"a b", std::int32_t{1}, true}, 0);
    ASSERT_TRUE(ran);
    // No result was set for Run, so 0 is the client's own answer to it.
    EXPECT_EQ(ran.value(), Value{std::int32_t{0}});
    EXPECT_TRUE(client.StartProcess({u"Notepad.exe", u"x y.txt", 1}));
    EXPECT_TRUE(client.StartProcess({u"run.exe", std::nullopt, 1}));
    client.Release(shell.value());

    const std::vector<RecordedCall> expected{
        BusySwitch(true),
        BusyTimeout(42),
        ByClassId(u"{C}", u"{I}"),
        ByProgId(u"WScript.Shell"),
        Get(1, u"Workbooks", 1033),
        Put(1, u"Visible", true, 1033),
        Call(2, u"Run", {std::u16string(u"a b"), std::int32_t{1}, true}),
        Start(u"Notepad.exe", u"x y.txt"),
        Start(u"run.exe", std::nullopt),
        Release(2),
    };
    EXPECT_EQ(client.calls(), expected);
    EXPECT_EQ(got.value(), Value{ObjectRef{3}});
    EXPECT_EQ(client.busyErrorSwitch(), true);
    EXPECT_EQ(client.busyTimeout(), 42);
    // Reference 2, the shell, was released above; 1 and 3 were not.
    EXPECT_EQ(client.LiveObjects(), (std::vector<ObjectRef>{{1}, {3}}));
}

TEST(RecordingAutomationClient, FailsTheCallAtAPositionOrByNameAndStillRecordsIt) {
    RecordingAutomationClient client;
    client.FailCall(1, u"位置で失敗");
    client.FailName(u"Open", u"名前で失敗");
    client.SetBusyTimeout(1);                             // position 0
    const auto first = client.CreateByProgId(u"A", u"");  // position 1
    ASSERT_FALSE(first);
    EXPECT_EQ(first.status().message(), u"位置で失敗");
    // The same ProgId now succeeds, since the failure was tied to position 1 and this is position
    // 2. It gets reference 1, as the failed creation used up no number.
    const auto second = client.CreateByProgId(u"A", u"");
    ASSERT_TRUE(second);
    const auto opened = client.CallMethod(second.value(), u"Open", {}, 0);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.status().message(), u"名前で失敗");
    // The timeout, two creations and Open: both failed calls are in the record.
    EXPECT_EQ(client.calls().size(), 4u);
    EXPECT_EQ(client.LiveObjects(), std::vector<ObjectRef>{{1}})
        << "a failed creation hands out nothing";
}

TEST(RecordingAutomationClient, ReleasesAndBusySettingsCannotFail) {
    RecordingAutomationClient client;
    // The creation is position 0, so these aim at the release (1) and the busy switch (2). Both
    // must take effect as if no failure had been set.
    client.FailCall(1);
    client.FailCall(2);
    const auto object = client.CreateByProgId(u"A", u"");
    ASSERT_TRUE(object);
    client.Release(object.value());
    client.SetBusyErrorSwitch(false);
    EXPECT_EQ(client.busyErrorSwitch(), false);
    EXPECT_TRUE(client.LiveObjects().empty());
    EXPECT_EQ(client.BadReleases(), 0u);
}

TEST(RecordingAutomationClient, CountsReleasesOfReferencesThatAreNotLive) {
    RecordingAutomationClient client;
    const auto object = client.CreateByProgId(u"A", u"");
    ASSERT_TRUE(object);
    client.Release(object.value());
    client.Release(object.value());
    client.Release(ObjectRef{99});
    // The second release of the same reference, and the release of 99, which was never handed out.
    EXPECT_EQ(client.BadReleases(), 2u);
}

TEST(RecordingAutomationClient, ReturnsWhatItIsToldForAMember) {
    RecordingAutomationClient client;
    client.SetResult(u"Open", std::u16string(u"text"));
    const auto object = client.CreateByProgId(u"A", u"");
    ASSERT_TRUE(object);
    const auto opened = client.CallMethod(object.value(), u"Open", {}, 0);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened.value(), Value{std::u16string(u"text")});
    const auto navigated = client.CallMethod(object.value(), u"Navigate", {}, 0);
    ASSERT_TRUE(navigated);
    // The result set for Open does not spill over to Navigate, which gives an empty value.
    EXPECT_EQ(navigated.value(), Value{});
}

TEST(RecordingAutomationClient, DescribesACallReadably) {
    // In the quoted argument the backslash and 予 (U+4E88) come out as escapes with four hex
    // digits, while plain letters, the colon and the dot stay as they are.
    EXPECT_EQ(Describe(Call(2, u"Open", {std::u16string(u"C:\\予.xls"), true}, 1033)),
              "CallMethod #2 Open (\"C:\\u005C\\u4E88.xls\", true) locale 1033");
    EXPECT_EQ(Describe(Start(u"Notepad.exe", u"a")), "StartProcess Notepad.exe (\"a\") style 1");
}

}  // namespace
}  // namespace brennik::test
