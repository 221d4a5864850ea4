#pragma once

#include <cstdint>
#include <memory>

struct IMessageFilter;

namespace brennik::platform {

// The two busy settings of the automation client.
struct BusySettings {
    bool errorSwitch = false;
    std::int32_t timeoutMilliseconds = 10000;
};

// How a server refused a call: for good, or because it is busy for now.
enum class Refusal { Rejected, RetryLater };

// What to do with a refused call: give up, or try again after a pause.
struct RetryDecision {
    bool retry = false;
    std::uint32_t pauseMilliseconds = 0;
    friend bool operator==(const RetryDecision&, const RetryDecision&) = default;
};

// The pause between two tries of a call that a busy server refuses.
inline constexpr std::uint32_t kBusyRetryPauseMilliseconds = 100;

// The decision for a call refused after elapsedMilliseconds. With the switch on, a call a
// busy server refuses is tried again until the busy time-out has run out, then it fails.
// With the switch off, and for a call refused for good, the call fails at once (what
// COM does without a message filter).
RetryDecision DecideRetry(const BusySettings& settings, std::uint32_t elapsedMilliseconds,
                          Refusal refusal);

// The value IMessageFilter::RetryRejectedCall returns for a decision: -1 to cancel the
// call, otherwise the pause before the next try (100 or more: COM waits that long).
std::uint32_t RetryRejectedCallValue(const RetryDecision& decision);

// The busy settings put into effect for the calling thread: while the switch is on, a
// message filter is registered for the thread (the one registered before is restored
// when the switch goes off or this object goes).
class BusyMessageFilter {
public:
    BusyMessageFilter();
    BusyMessageFilter(const BusyMessageFilter&) = delete;
    BusyMessageFilter& operator=(const BusyMessageFilter&) = delete;
    ~BusyMessageFilter();

    void SetErrorSwitch(bool on);
    void SetTimeout(std::int32_t milliseconds);
    const BusySettings& settings() const;
    // True while the filter is registered for the thread.
    bool registered() const;

private:
    class Filter;
    void Register();
    void Revoke();

    std::shared_ptr<BusySettings> settings_;
    Filter* filter_ = nullptr;            // ours while registered, one reference held
    IMessageFilter* previous_ = nullptr;  // the one registered before ours, one reference held
};

}  // namespace brennik::platform
