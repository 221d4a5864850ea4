#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/status.h"
#include "platform/waiter.h"

namespace brennik::platform {

// A reference to an automation object, handed out by an AutomationClient and valid
// until it is passed to Release.
struct ObjectRef {
    std::uint32_t id = 0;
    friend bool operator==(ObjectRef, ObjectRef) = default;
};

// An argument or a result of a member: nothing, a Boolean, a 32-bit integer, a text
// or an object.
using Value = std::variant<std::monostate, bool, std::int32_t, std::u16string, ObjectRef>;

// The locale of a member call. kDefaultLocale lets the server choose.
using Locale = std::uint32_t;
inline constexpr Locale kDefaultLocale = 0;
inline constexpr Locale kEnglishUnitedStates = 1033;

// Window style of a started process: shown in its normal size and position, activated.
inline constexpr int kShowNormal = 1;

// A process to start. program is what is run; argument, when present, is handed to it
// as one argument (the system's own quoting keeps blanks inside it).
struct ProcessStart {
    std::u16string program;
    std::optional<std::u16string> argument;
    int windowStyle = kShowNormal;
};

// How a route hands its target to the system: as a file or folder to open, or as a program or
// command that the system may also find by its name (the program route, the script shell).
enum class TargetUse { File, Searched };

// The automation client: looking whether a target is there, creating automation objects, calling
// their members by name, the two busy settings, starting processes and opening files with their
// associated programs. Windows speaks COM; Linux stands in with the desktop's opener; tests record.
class AutomationClient {
public:
    AutomationClient() = default;
    AutomationClient(const AutomationClient&) = delete;
    AutomationClient& operator=(const AutomationClient&) = delete;
    virtual ~AutomationClient() = default;

    // Before any route starts: Ok when the target of path is there, or when that cannot be
    // told soon (an address; a network path that does not answer within about a second, which
    // the route then meets itself). Otherwise the failure (ErrorKind::NotFound), one sentence
    // naming path that says plainly what is not there: the drive, the share, the file or
    // folder, or (TargetUse::Searched) the program that the system's search does not find.
    virtual Status LookForTarget(const std::u16string& path, TargetUse use) = 0;

    // Creates an object by class identifier ("{...}"), asking for interface iid.
    virtual Result<ObjectRef> CreateByClassId(const std::u16string& clsid,
                                              const std::u16string& iid) = 0;
    // Creates an object by programmatic identifier ("Word.Application"); an empty
    // iid asks for the object's dispatch interface.
    virtual Result<ObjectRef> CreateByProgId(const std::u16string& progId,
                                             const std::u16string& iid) = 0;

    virtual Result<Value> GetProperty(ObjectRef object, const std::u16string& name,
                                      Locale locale) = 0;
    virtual Status PutProperty(ObjectRef object, const std::u16string& name, const Value& value,
                               Locale locale) = 0;
    // Calls a method with arguments in their natural (first-to-last) order.
    virtual Result<Value> CallMethod(ObjectRef object, const std::u16string& name,
                                     const std::vector<Value>& arguments, Locale locale) = 0;
    virtual void Release(ObjectRef object) = 0;

    // When on, a call that a server keeps refusing as busy fails once the busy
    // time-out has run out.
    virtual void SetBusyErrorSwitch(bool on) = 0;
    virtual void SetBusyTimeout(std::int32_t milliseconds) = 0;

    // Starts a process and does not wait for it.
    virtual Status StartProcess(const ProcessStart& start) = 0;
    // Opens path with the program the system associates with its type ("open", window style
    // 1), with no message box of the system's own, and does not wait for that program.
    virtual Status OpenWithAssociation(const std::u16string& path) = 0;
};

// The client of the operating system the program is built for (one definition of each in
// each backend file). Its waits for the world outside go through waiter (the window's, so
// that it keeps painting and takes no input meanwhile); without one they block the thread.
std::unique_ptr<AutomationClient> CreateSystemAutomationClient(Waiter& waiter);
std::unique_ptr<AutomationClient> CreateSystemAutomationClient();

}  // namespace brennik::platform
