// The automation client of Windows: COM on the calling thread's apartment, members
// called by name through IDispatch.
#include <windows.h>

#include <objbase.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/windows/associated_open.h"
#include "platform/windows/com_apartment.h"
#include "platform/windows/com_creation.h"
#include "platform/windows/com_error_text.h"
#include "platform/windows/com_object_table.h"
#include "platform/windows/com_texts.h"
#include "platform/windows/dispatch_call.h"
#include "platform/windows/message_filter.h"
#include "platform/windows/process_start.h"
#include "platform/windows/shell_run.h"
#include "platform/windows/target_look.h"
#include "platform/windows/wide_text.h"

namespace brennik::platform {
namespace {

LCID LocaleId(Locale locale) {
    return locale == kDefaultLocale ? LOCALE_USER_DEFAULT : locale;
}

// The waiter of a program without a window: nothing to keep from input.
class NoWindowWaiter final : public Waiter {
public:
    bool WaitReadable(int, Deadline) override { return false; }
    void Watch(int, std::function<void()>) override {}
    void Unwatch(int) override {}
    void RunBlocking(const std::function<void()>& call) override { call(); }
};

class ComAutomationClient final : public AutomationClient {
public:
    explicit ComAutomationClient(Waiter& waiter) : waiter_(&waiter) {}
    ComAutomationClient()
        : ownWaiter_(std::make_unique<NoWindowWaiter>()), waiter_(ownWaiter_.get()) {}

    Status LookForTarget(const std::u16string& path, TargetUse use) override {
        return LookForWindowsTarget(path, use);
    }

    Result<ObjectRef> CreateByClassId(const std::u16string& clsid,
                                      const std::u16string& iid) override {
        CLSID classId{};
        const HRESULT parsed = CLSIDFromString(ToWide(clsid).c_str(), &classId);
        if (FAILED(parsed)) {
            return CreateFailed(parsed);
        }
        return Create(classId, iid, clsid);
    }

    Result<ObjectRef> CreateByProgId(const std::u16string& progId,
                                     const std::u16string& iid) override {
        CLSID classId{};
        const HRESULT found = CLSIDFromProgID(ToWide(progId).c_str(), &classId);
        if (FAILED(found)) {
            return CreateFailed(found);
        }
        return Create(classId, iid, progId);
    }

    Result<Value> GetProperty(ObjectRef object, const std::u16string& name,
                              Locale locale) override {
        return Invoke(object, name, DISPATCH_PROPERTYGET, {}, locale);
    }

    Status PutProperty(ObjectRef object, const std::u16string& name, const Value& value,
                       Locale locale) override {
        const Result<Value> put = Invoke(object, name, DISPATCH_PROPERTYPUT, {value}, locale);
        return put ? Status::Ok() : put.status();
    }

    Result<Value> CallMethod(ObjectRef object, const std::u16string& name,
                             const std::vector<Value>& arguments, Locale locale) override {
        const std::u16string origin = objects_.OriginOf(object);
        if (WaitsForProgram(origin, name, arguments)) {
            return RunWaiting(origin, name, ArgumentsFor(origin, name, arguments), locale);
        }
        return Invoke(object, name, DISPATCH_METHOD, ArgumentsFor(origin, name, arguments), locale);
    }

    void Release(ObjectRef object) override { objects_.Release(object); }

    void SetBusyErrorSwitch(bool on) override { busy_.SetErrorSwitch(on); }
    void SetBusyTimeout(std::int32_t milliseconds) override { busy_.SetTimeout(milliseconds); }

    Status StartProcess(const ProcessStart& start) override { return StartWindowsProcess(start); }
    Status OpenWithAssociation(const std::u16string& path) override {
        return OpenWithAssociatedProgram(path);
    }

private:
    Result<ObjectRef> Create(const CLSID& classId, const std::u16string& iid,
                             const std::u16string& name) {
        const Result<IDispatch*> created = CreateDispatch(classId, iid);
        if (!created) {
            return created.status();
        }
        return objects_.Add(created.value(), name);
    }

    // A call that blocks its thread until the program it started has ended goes to the
    // waiter, which runs it off the window's thread so the window keeps painting. An object
    // may only be used in its own apartment, so the call makes one of the same class where it
    // runs; the one the launcher holds stays unused.
    Result<Value> RunWaiting(const std::u16string& origin, const std::u16string& name,
                             const std::vector<Value>& arguments, Locale locale) {
        std::optional<Result<Value>> result;
        waiter_->RunBlocking(
            [&] { result.emplace(CallOnNewObject(origin, name, arguments, LocaleId(locale))); });
        return *std::move(result);
    }

    Result<Value> Invoke(ObjectRef reference, const std::u16string& name, WORD kind,
                         const std::vector<Value>& arguments, Locale locale) {
        IDispatch* object = objects_.Find(reference);
        if (object == nullptr) {
            return Status::Failure(ReleasedObjectReason());
        }
        return CallByName(*object, name, kind, arguments, LocaleId(locale), objects_);
    }

    std::unique_ptr<Waiter> ownWaiter_;
    Waiter* waiter_;
    // The apartment outlives the filter and every object.
    ComApartment apartment_;
    BusyMessageFilter busy_;
    ComObjectTable objects_;
};

}  // namespace

std::unique_ptr<AutomationClient> CreateSystemAutomationClient(Waiter& waiter) {
    return std::make_unique<ComAutomationClient>(waiter);
}

std::unique_ptr<AutomationClient> CreateSystemAutomationClient() {
    return std::make_unique<ComAutomationClient>();
}

}  // namespace brennik::platform
