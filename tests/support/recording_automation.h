#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/automation.h"

namespace brennik::test {

using platform::AutomationClient;
using platform::kDefaultLocale;
using platform::Locale;
using platform::ObjectRef;
using platform::ProcessStart;
using platform::TargetUse;
using platform::Value;

enum class CallKind {
    CreateByClassId,
    CreateByProgId,
    GetProperty,
    PutProperty,
    CallMethod,
    Release,
    SetBusyErrorSwitch,
    SetBusyTimeout,
    StartProcess,
    OpenWithAssociation,
};

// One call made to a RecordingAutomationClient, as it was made.
struct RecordedCall {
    CallKind kind = CallKind::CreateByProgId;
    // The object of a member call or of Release.
    ObjectRef object{};
    // The class identifier, programmatic identifier, member name, program or the path opened
    // with its associated program.
    std::u16string name{};
    // The interface a creation asked for.
    std::u16string iid{};
    // The arguments of a method, the value put, the busy setting, or the process argument
    // (none when the process is started without one).
    std::vector<Value> arguments{};
    Locale locale = kDefaultLocale;
    // The window style of a process start.
    int windowStyle = 0;

    friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

// A readable one-line form (non-ASCII characters as \uXXXX), for test failures.
std::string Describe(const RecordedCall& call);
// A text in the same form: printable ASCII as it stands, anything else as \uXXXX.
std::string Readable(const std::u16string& text);
std::ostream& operator<<(std::ostream& out, const RecordedCall& call);

// An automation client that performs nothing: it records every call in order and hands
// out fresh object references (1, 2, 3...). Unless told otherwise a property or method
// returns a fresh object, "Navigate" nothing and "Run" the integer 0. Every call that
// can fail can be told to fail, by its position or by its name.
class RecordingAutomationClient final : public AutomationClient {
public:
    // A look for a target, as it was asked for.
    struct Look {
        std::u16string path;
        TargetUse use;
        friend bool operator==(const Look&, const Look&) = default;
    };

    // Finds every target there unless told otherwise (MissTarget); the looks are kept apart
    // from the calls.
    Status LookForTarget(const std::u16string& path, TargetUse use) override;
    Result<ObjectRef> CreateByClassId(const std::u16string& clsid,
                                      const std::u16string& iid) override;
    Result<ObjectRef> CreateByProgId(const std::u16string& progId,
                                     const std::u16string& iid) override;
    Result<Value> GetProperty(ObjectRef object, const std::u16string& name, Locale locale) override;
    Status PutProperty(ObjectRef object, const std::u16string& name, const Value& value,
                       Locale locale) override;
    Result<Value> CallMethod(ObjectRef object, const std::u16string& name,
                             const std::vector<Value>& arguments, Locale locale) override;
    void Release(ObjectRef object) override;
    void SetBusyErrorSwitch(bool on) override;
    void SetBusyTimeout(std::int32_t milliseconds) override;
    Status StartProcess(const ProcessStart& start) override;
    Status OpenWithAssociation(const std::u16string& path) override;

    // The call at position index (counted from 0 over all calls) fails with reason, of kind.
    // Release and the busy settings cannot fail.
    void FailCall(std::size_t index, std::u16string reason = u"失敗するよう指示されました。",
                  ErrorKind kind = ErrorKind::Other);
    // Every call naming name (a creation's identifier, a member, a program or a path opened
    // with its associated program) fails.
    void FailName(std::u16string name, std::u16string reason = u"失敗するよう指示されました。",
                  ErrorKind kind = ErrorKind::Other);
    // The look for path finds it missing, with failure.
    void MissTarget(std::u16string path, Status failure);
    const std::vector<Look>& looks() const { return looks_; }
    // What the member name returns from now on, instead of the usual result.
    void SetResult(std::u16string name, Value value);

    const std::vector<RecordedCall>& calls() const { return calls_; }
    // References handed out and not yet released, in ascending order.
    std::vector<ObjectRef> LiveObjects() const;
    // Releases of references that were not live (never handed out, or released twice).
    std::size_t BadReleases() const { return badReleases_; }
    // The settings as the calls left them; empty until set.
    std::optional<bool> busyErrorSwitch() const { return busyErrorSwitch_; }
    std::optional<std::int32_t> busyTimeout() const { return busyTimeout_; }

private:
    // Records call and returns the failure it was told to have, if any.
    std::optional<Status> Record(RecordedCall call);
    ObjectRef NewObject();
    Value ResultOf(const std::u16string& name);

    std::vector<RecordedCall> calls_;
    std::vector<Look> looks_;
    std::map<std::u16string, Status> missingTargets_;
    std::map<std::size_t, Status> failingCalls_;
    std::map<std::u16string, Status> failingNames_;
    std::map<std::u16string, Value> results_;
    std::set<std::uint32_t> live_;
    std::uint32_t nextId_ = 1;
    std::size_t badReleases_ = 0;
    std::optional<bool> busyErrorSwitch_;
    std::optional<std::int32_t> busyTimeout_;
};

}  // namespace brennik::test
