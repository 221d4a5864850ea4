#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <memory>

#include "platform/automation.h"
#include "platform/component_ids.h"
#include "platform/launch_announcer.h"
#include "platform/linux/desktop_open.h"
#include "platform/linux/desktop_texts.h"
#include "platform/missing_target.h"
#include "platform/native_path.h"
#include "platform/poll_waiter.h"
#include "platform/text/ascii_text.h"

namespace brennik::platform {

// Without Office, Internet Explorer or the Windows Script Host the objects are stand-ins:
// whatever would open a file hands it to the desktop's opener, and what would only show
// a window or tune the calls does nothing.

namespace {

// The kind is all that is kept of an object: two workbooks opened from different files differ in
// nothing but their id.
enum class StandIn { Excel, Workbooks, Workbook, Word, Documents, Document, Browser, Shell };

// Identifiers and member names are compared without regard to ASCII case, as COM does.
bool SameName(std::u16string_view a, std::u16string_view b) {
    return SameNameIgnoringCase(a, b);
}

// Null stands both for a missing argument and for one that is not text, so callers refuse the two
// alike. The pointer leads into the caller's vector and is good only while that vector is left
// unchanged.
const std::u16string* TextAt(const std::vector<Value>& arguments, std::size_t index) {
    return index < arguments.size() ? std::get_if<std::u16string>(&arguments[index]) : nullptr;
}

class DesktopAutomationClient final : public AutomationClient {
public:
    explicit DesktopAutomationClient(Waiter& waiter, LaunchAnnouncer* announcer = nullptr)
        : starter_(waiter, announcer) {}
    // Without a window: the client's own waiter blocks the thread.
    DesktopAutomationClient() : ownWaiter_(std::make_unique<PollWaiter>()), starter_(*ownWaiter_) {}

    // An absolute path is looked at; anything else (a name, an address) is the opener's.
    Status LookForTarget(const std::u16string& path, TargetUse /*use*/) override {
        if (path.empty() || path.front() != u'/') {
            return Status::Ok();
        }
        struct stat info {};
        if (::stat(NativePath(path).c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
            return MissingTarget(MissingPart::FileOrFolder, path);
        }
        return Status::Ok();
    }

    Result<ObjectRef> CreateByClassId(const std::u16string& clsid,
                                      const std::u16string& iid) override {
        // An empty iid means that no particular interface was asked for. A wrong iid is reported
        // like a wrong class, with the class id in the message.
        const bool knownIid = iid.empty() || SameName(iid, kExcelApplicationIid);
        if (!SameName(clsid, kExcelClassId) || !knownIid) {
            return Status::Failure(UnknownComponentText(clsid));
        }
        return Add(StandIn::Excel);
    }

    Result<ObjectRef> CreateByProgId(const std::u16string& progId,
                                     const std::u16string& iid) override {
        if (SameName(progId, kWordProgId) && (iid.empty() || SameName(iid, kWordApplicationIid))) {
            return Add(StandIn::Word);
        }
        // The browser and the shell are given out only without an interface id; a request that
        // names one ends in the failure below even when the program id matches.
        if (iid.empty() && SameName(progId, kBrowserProgId)) {
            return Add(StandIn::Browser);
        }
        if (iid.empty() && SameName(progId, kShellProgId)) {
            return Add(StandIn::Shell);
        }
        return Status::Failure(UnknownComponentText(progId));
    }

    Result<Value> GetProperty(ObjectRef object, const std::u16string& name, Locale) override {
        // An id that was released or never given out yields nullopt, which equals no kind, so it
        // ends as an unknown member rather than as an error of its own.
        const auto kind = KindOf(object);
        if (kind == StandIn::Excel && SameName(name, u"Workbooks")) {
            // Each read adds a new object: reading Workbooks twice gives two ids, and releasing
            // one leaves the other usable.
            return Value{Add(StandIn::Workbooks)};
        }
        if (kind == StandIn::Word && SameName(name, u"Documents")) {
            return Value{Add(StandIn::Documents)};
        }
        return Status::Failure(UnknownMemberText(name));
    }

    Status PutProperty(ObjectRef object, const std::u16string& name, const Value& value,
                       Locale) override {
        const auto kind = KindOf(object);
        const bool shows =
            kind == StandIn::Excel || kind == StandIn::Word || kind == StandIn::Browser;
        if (!shows || !SameName(name, u"Visible")) {
            return Status::Failure(UnknownMemberText(name));
        }
        // The value is checked for its type and then dropped; a number in place of a bool is
        // refused, not converted.
        if (!std::holds_alternative<bool>(value)) {
            return Status::Failure(BadArgumentsText(name));
        }
        return Status::Ok();
    }

    Result<Value> CallMethod(ObjectRef object, const std::u16string& name,
                             const std::vector<Value>& arguments, Locale) override {
        const auto kind = KindOf(object);
        if ((kind == StandIn::Workbooks || kind == StandIn::Documents) && SameName(name, u"Open")) {
            return OpenFile(arguments, name,
                            kind == StandIn::Workbooks ? StandIn::Workbook : StandIn::Document);
        }
        if (kind == StandIn::Browser && SameName(name, u"Navigate")) {
            return Navigate(arguments, name);
        }
        if (kind == StandIn::Shell && SameName(name, u"Run")) {
            return Run(arguments, name);
        }
        return Status::Failure(UnknownMemberText(name));
    }

    // Erasing an id that is not in the map does nothing, so a second release is harmless. Objects
    // obtained from this one stay until they are released themselves.
    void Release(ObjectRef object) override { objects_.erase(object.id); }

    // The desktop's opener is not an automation server: nothing to tune.
    void SetBusyErrorSwitch(bool) override {}
    void SetBusyTimeout(std::int32_t) override {}

    Status StartProcess(const ProcessStart& start) override {
        // Notepad with the file to open; a program that is only named like it, with
        // nothing to open, is started (or opened) like any other.
        if (start.argument && SameName(start.program, u"Notepad.exe")) {
            return OpenWithDesktop(starter_, *start.argument, SpawnWait::Verdict).status();
        }
        // This must come after the Notepad case, or an executable file of that name would be
        // started instead of its argument being opened.
        if (IsExecutableFile(start.program)) {
            return StartExecutable(starter_, start.program, start.argument, SpawnWait::None)
                .status();
        }
        // The opener takes a single target, so the argument of a non-executable file would be
        // lost; the call is refused instead.
        if (start.argument) {
            return Status::Failure(NotAProgramText(start.program));
        }
        return OpenWithDesktop(starter_, start.program, SpawnWait::Verdict).status();
    }

    // The desktop's opener is the program associated with every type.
    Status OpenWithAssociation(const std::u16string& path) override {
        return OpenWithDesktop(starter_, path, SpawnWait::Verdict).status();
    }

private:
    // Ids count up from 1 and are not handed out again after a release, short of the counter
    // wrapping, so a stale handle does not come to mean a newer object.
    ObjectRef Add(StandIn kind) {
        const ObjectRef object{nextId_++};
        objects_.emplace(object.id, kind);
        return object;
    }

    std::optional<StandIn> KindOf(ObjectRef object) const {
        const auto found = objects_.find(object.id);
        return found == objects_.end() ? std::nullopt : std::optional<StandIn>(found->second);
    }

    // Open(path) of the workbook or document collection.
    Result<Value> OpenFile(const std::vector<Value>& arguments, const std::u16string& name,
                           StandIn opened) {
        // Only the first argument is looked at; further ones are accepted and ignored, unlike in
        // Navigate and Run, which limit the count.
        const std::u16string* path = TextAt(arguments, 0);
        if (!path) {
            return Status::Failure(BadArgumentsText(name));
        }
        // The file is handed over before the object is added, so a failed open leaves no entry
        // behind.
        const auto handed = OpenWithDesktop(starter_, *path, SpawnWait::Verdict);
        if (!handed) {
            return handed.status();
        }
        return Value{Add(opened)};
    }

    Result<Value> Navigate(const std::vector<Value>& arguments, const std::u16string& name) {
        const std::u16string* path = TextAt(arguments, 0);
        if (!path || arguments.size() != 1) {
            return Status::Failure(BadArgumentsText(name));
        }
        const auto handed = OpenWithDesktop(starter_, *path, SpawnWait::Verdict);
        if (!handed) {
            return handed.status();
        }
        return Value{};
    }

    // Run(path[, window style[, wait]]): an executable file is started, anything else goes
    // to the opener; with wait True both are waited for until they end.
    Result<Value> Run(const std::vector<Value>& arguments, const std::u16string& name) {
        const std::u16string* path = TextAt(arguments, 0);
        // A null wait means either no third argument or one that is not a bool; the size test
        // below tells them apart. Run(path, 1) passes and does not wait, while a third argument of
        // another type is refused. The window style at index 1 is never read.
        const bool* wait = arguments.size() > 2 ? std::get_if<bool>(&arguments[2]) : nullptr;
        if (!path || arguments.size() > 3 || (arguments.size() > 2 && !wait)) {
            return Status::Failure(BadArgumentsText(name));
        }
        const bool untilEnd = wait && *wait;
        // Without waiting to the end, the opener still gets the short wait for its verdict, since
        // its exit code tells whether the open failed; a program's exit code is no such verdict,
        // so it is not waited for.
        const auto ran = IsExecutableFile(*path)
                             ? StartExecutable(starter_, *path, std::nullopt,
                                               untilEnd ? SpawnWait::UntilEnd : SpawnWait::None)
                             : OpenWithDesktop(starter_, *path,
                                               untilEnd ? SpawnWait::UntilEnd : SpawnWait::Verdict);
        if (!ran) {
            return ran.status();
        }
        // With wait True, a program that exits with 3 yields 3 here; a successful hand-over to the
        // opener yields 0.
        return Value{ran.value()};
    }

    std::map<std::uint32_t, StandIn> objects_;
    std::uint32_t nextId_ = 1;
    std::unique_ptr<PollWaiter> ownWaiter_;  // declared before the starter that uses it
    ProcessStarter starter_;
};

}  // namespace

std::unique_ptr<AutomationClient> CreateSystemAutomationClient() {
    return std::make_unique<DesktopAutomationClient>();
}

std::unique_ptr<AutomationClient> CreateSystemAutomationClient(Waiter& waiter) {
    return std::make_unique<DesktopAutomationClient>(waiter);
}

std::unique_ptr<AutomationClient> CreateDesktopAutomationClient(Waiter& waiter,
                                                                LaunchAnnouncer& announcer) {
    return std::make_unique<DesktopAutomationClient>(waiter, &announcer);
}

}  // namespace brennik::platform
