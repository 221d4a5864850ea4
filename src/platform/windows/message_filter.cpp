/*
 * Has COM calls that a busy server refuses tried again, through a message filter that is in place
 * for the calling thread while the switch is on. COM asks the filter's RetryRejectedCall, where
 * DecideRetry chooses and RetryRejectedCallValue turns the choice into COM's number. Owner and
 * filter share one BusySettings, so a new time-out counts at once, even for a registered filter.
 * COM keeps one filter per thread, so switching on, switching off and destruction belong on the
 * same thread.
 */
#include "platform/windows/message_filter.h"

#include <windows.h>

#include <objbase.h>

#include <utility>

namespace brennik::platform {

RetryDecision DecideRetry(const BusySettings& settings, std::uint32_t elapsedMilliseconds,
                          Refusal refusal) {
    // The time-out must be above 0 before the cast, or -1 would become 4294967295 and allow weeks
    // of retries. The bound is exclusive: with 10000, a refusal at 9999 ms is tried again after
    // 100 ms, one at 10000 ms fails.
    const bool retrying =
        settings.errorSwitch && refusal == Refusal::RetryLater &&
        settings.timeoutMilliseconds > 0 &&
        elapsedMilliseconds < static_cast<std::uint32_t>(settings.timeoutMilliseconds);
    if (!retrying) {
        return {};
    }
    return {true, kBusyRetryPauseMilliseconds};
}

std::uint32_t RetryRejectedCallValue(const RetryDecision& decision) {
    constexpr std::uint32_t kCancel = 0xFFFFFFFFu;
    return decision.retry ? decision.pauseMilliseconds : kCancel;
}

// COM interfaces have no virtual destructor: the object deletes itself in Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The message filter itself: decides on refused calls with the current settings and
// leaves incoming calls and pending messages to COM's usual handling.
class BusyMessageFilter::Filter final : public IMessageFilter {
public:
    explicit Filter(std::shared_ptr<const BusySettings> settings)
        : settings_(std::move(settings)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IMessageFilter)) {
            *out = static_cast<IMessageFilter*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
        return SERVERCALL_ISHANDLED;
    }
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD elapsed, DWORD rejectType) override {
        const Refusal refusal =
            rejectType == SERVERCALL_RETRYLATER ? Refusal::RetryLater : Refusal::Rejected;
        return RetryRejectedCallValue(DecideRetry(*settings_, elapsed, refusal));
    }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override {
        return PENDINGMSG_WAITDEFPROCESS;
    }

private:
    ~Filter() = default;

    std::shared_ptr<const BusySettings> settings_;
    // Starts at 1 for the creator's reference, which Register either keeps in filter_ or releases.
    ULONG references_ = 1;
};

#pragma GCC diagnostic pop

BusyMessageFilter::BusyMessageFilter() : settings_(std::make_shared<BusySettings>()) {}

BusyMessageFilter::~BusyMessageFilter() {
    Revoke();
}

void BusyMessageFilter::SetErrorSwitch(bool on) {
    settings_->errorSwitch = on;
    if (on) {
        Register();
    } else {
        Revoke();
    }
}

void BusyMessageFilter::SetTimeout(std::int32_t milliseconds) {
    settings_->timeoutMilliseconds = milliseconds;
}

const BusySettings& BusyMessageFilter::settings() const {
    return *settings_;
}

bool BusyMessageFilter::registered() const {
    return filter_ != nullptr;
}

void BusyMessageFilter::Register() {
    // Registering twice would bring our own filter back as the previous one, and the one to
    // restore would be lost.
    if (filter_ != nullptr) {
        return;
    }
    auto* filter = new Filter(settings_);
    IMessageFilter* previous = nullptr;
    // Fails outside a single-threaded apartment: the settings then have no effect.
    if (FAILED(CoRegisterMessageFilter(filter, &previous))) {
        // Drops the only reference, so the filter deletes itself.
        filter->Release();
        return;
    }
    filter_ = filter;
    previous_ = previous;
}

void BusyMessageFilter::Revoke() {
    if (filter_ == nullptr) {
        return;
    }
    IMessageFilter* ours = nullptr;
    // Puts the earlier filter back, or none when previous_ is null; COM hands out the replaced
    // filter with a reference that must be released here.
    CoRegisterMessageFilter(previous_, &ours);
    if (ours != nullptr) {
        ours->Release();
    }
    if (previous_ != nullptr) {
        previous_->Release();
        previous_ = nullptr;
    }
    // The reference held since Register goes last; the null pointer makes a later Revoke, such as
    // the destructor's, do nothing.
    filter_->Release();
    filter_ = nullptr;
}

}  // namespace brennik::platform
