/*
 * Checks the rule for a COM call that the called program refuses, first as a bare decision and
 * then through a filter registered with COM. The table feeds settings, elapsed time and refusal to
 * DecideRetry, and a separate test turns decisions into the number COM expects. The fixture's
 * tests run in a single-threaded apartment and use CurrentFilter to see what the thread has
 * registered. OtherFilter counts its references, so the last test can tell whether they balance.
 */
#include <windows.h>

#include <objbase.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "platform/windows/message_filter.h"

namespace {

using brennik::platform::BusyMessageFilter;
using brennik::platform::BusySettings;
using brennik::platform::DecideRetry;
using brennik::platform::kBusyRetryPauseMilliseconds;
using brennik::platform::Refusal;
using brennik::platform::RetryDecision;
using brennik::platform::RetryRejectedCallValue;

constexpr RetryDecision kGiveUp{};
constexpr RetryDecision kTryAgain{true, kBusyRetryPauseMilliseconds};

struct RetryCase {
    const char* name;
    BusySettings settings;
    std::uint32_t elapsed;
    Refusal refusal;
    RetryDecision expected;
    friend void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.name; }
};

class BusyRetry : public ::testing::TestWithParam<RetryCase> {};

TEST_P(BusyRetry, Decides) {
    const RetryCase& row = GetParam();
    EXPECT_EQ(DecideRetry(row.settings, row.elapsed, row.refusal), row.expected);
}

// The time limit is exclusive: with 600000, an elapsed 599999 still retries and 600000 gives up.
// The row with -1 guards against an unsigned comparison, where -1 would turn into 4294967295 and
// an elapsed 0 would seem early.
INSTANTIATE_TEST_SUITE_P(
    Table, BusyRetry,
    ::testing::Values(
        RetryCase{"SwitchOnBusyAtOnce", {true, 600000}, 0, Refusal::RetryLater, kTryAgain},
        RetryCase{"SwitchOnBusyJustBeforeTimeout",
                  {true, 600000},
                  599999,
                  Refusal::RetryLater,
                  kTryAgain},
        RetryCase{"SwitchOnBusyAtTimeout", {true, 600000}, 600000, Refusal::RetryLater, kGiveUp},
        RetryCase{"SwitchOnBusyAfterTimeout", {true, 5000}, 5001, Refusal::RetryLater, kGiveUp},
        RetryCase{"SwitchOnRejectedForGood", {true, 600000}, 0, Refusal::Rejected, kGiveUp},
        RetryCase{"SwitchOffBusy", {false, 600000}, 0, Refusal::RetryLater, kGiveUp},
        RetryCase{"SwitchOffRejected", {false, 5000}, 0, Refusal::Rejected, kGiveUp},
        RetryCase{"ZeroTimeout", {true, 0}, 0, Refusal::RetryLater, kGiveUp},
        RetryCase{"NegativeTimeout", {true, -1}, 0, Refusal::RetryLater, kGiveUp}),
    [](const ::testing::TestParamInfo<RetryCase>& row) { return row.param.name; });

TEST(RetryRejectedCallValue, CancelsOrPauses) {
    // COM takes 0xFFFFFFFF, which is -1 as a DWORD, as cancelling the call; 100 or more is the
    // wait in milliseconds before the next try.
    EXPECT_EQ(RetryRejectedCallValue(kGiveUp), 0xFFFFFFFFu);
    EXPECT_EQ(RetryRejectedCallValue(kTryAgain), kBusyRetryPauseMilliseconds);
    EXPECT_GE(kBusyRetryPauseMilliseconds, 100u);  // below 100, COM retries without a pause
}

// COM interfaces have no virtual destructor; this one lives on the test's stack.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// A filter of someone else's, registered before ours.
class OtherFilter final : public IMessageFilter {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IMessageFilter)) {
            *out = this;
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    // Reaching zero deletes nothing, since the object is on the test's stack; the count is there
    // for the test to read.
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
        return SERVERCALL_ISHANDLED;
    }
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD) override { return 7; }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override {
        return PENDINGMSG_WAITDEFPROCESS;
    }

    ULONG references = 1;
};

#pragma GCC diagnostic pop

// The filter registered for the thread now, with one reference for the caller.
IMessageFilter* CurrentFilter() {
    IMessageFilter* current = nullptr;
    // COM has no call that only reads the filter, so registering null takes it out and hands its
    // reference over. The thread has no filter until the second call.
    CoRegisterMessageFilter(nullptr, &current);
    IMessageFilter* none = nullptr;
    CoRegisterMessageFilter(current, &none);  // puts it back; COM holds its own reference
    return current;
}

class BusyFilterOnThread : public ::testing::Test {
protected:
    void SetUp() override {
        // A message filter can be registered only from a single-threaded apartment. S_FALSE, for a
        // thread already initialised, passes too and equally needs the CoUninitialize in TearDown.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(BusyFilterOnThread, IsRegisteredOnlyWhileTheSwitchIsOn) {
    BusyMessageFilter busy;
    EXPECT_FALSE(busy.registered());
    EXPECT_EQ(CurrentFilter(), nullptr);
    busy.SetErrorSwitch(true);
    EXPECT_TRUE(busy.registered());
    IMessageFilter* current = CurrentFilter();
    ASSERT_NE(current, nullptr);
    current->Release();
    busy.SetErrorSwitch(false);
    EXPECT_FALSE(busy.registered());
    EXPECT_EQ(CurrentFilter(), nullptr);
}

TEST_F(BusyFilterOnThread, DecidesWithTheSettingsInForceAtTheTimeOfTheCall) {
    BusyMessageFilter busy;
    busy.SetErrorSwitch(true);
    busy.SetTimeout(600000);
    IMessageFilter* filter = CurrentFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->RetryRejectedCall(nullptr, 4000, SERVERCALL_RETRYLATER),
              kBusyRetryPauseMilliseconds);
    // The limit changes while filter still points at the object fetched earlier: 4000 is under
    // 5000 and retries, 6000 is over it and cancels.
    busy.SetTimeout(5000);
    EXPECT_EQ(filter->RetryRejectedCall(nullptr, 4000, SERVERCALL_RETRYLATER),
              kBusyRetryPauseMilliseconds);
    EXPECT_EQ(filter->RetryRejectedCall(nullptr, 6000, SERVERCALL_RETRYLATER), 0xFFFFFFFFu);
    // No time has passed here, so the cancel comes from the refusal alone.
    EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_REJECTED), 0xFFFFFFFFu);
    EXPECT_EQ(filter->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr),
              static_cast<DWORD>(SERVERCALL_ISHANDLED));
    filter->Release();
}

TEST_F(BusyFilterOnThread, GivesTheThreadItsEarlierFilterBack) {
    OtherFilter other;
    IMessageFilter* none = nullptr;
    ASSERT_TRUE(SUCCEEDED(CoRegisterMessageFilter(&other, &none)));
    {
        BusyMessageFilter busy;
        busy.SetErrorSwitch(true);
        IMessageFilter* ours = CurrentFilter();
        EXPECT_NE(ours, &other);
        ours->Release();
        busy.SetErrorSwitch(true);  // a second "on" registers nothing more
        busy.SetErrorSwitch(false);
        IMessageFilter* current = CurrentFilter();
        EXPECT_EQ(current, &other);
        current->Release();
        busy.SetErrorSwitch(true);
    }  // going while on restores it as well
    IMessageFilter* current = CurrentFilter();
    EXPECT_EQ(current, &other);
    current->Release();
    IMessageFilter* previous = nullptr;
    // COM must let go of other before it leaves the stack, and TearDown would come too late.
    // Registration raised the count from 1 to 2, and the Release below returns it to 1.
    CoRegisterMessageFilter(nullptr, &previous);
    previous->Release();
    EXPECT_EQ(other.references, 1u);
}

}  // namespace
