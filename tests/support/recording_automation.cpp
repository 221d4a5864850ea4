/*
 * Stands in for the automation client in tests: it starts nothing, but keeps a list of the calls
 * made and returns prepared results. Nearly every operation goes through Record, which stores the
 * call and looks up a failure planned with FailCall or FailName; without one, the operation
 * succeeds, with a value from ResultOf or a new object where one is due. Objects it creates stay
 * in live_ until Release. Describe turns a recorded call into one line of text for failure
 * messages.
 */
#include "support/recording_automation.h"

#include <cstdio>
#include <sstream>

namespace brennik::test {

namespace {

const char* KindName(CallKind kind) {
    switch (kind) {
        case CallKind::CreateByClassId:
            return "CreateByClassId";
        case CallKind::CreateByProgId:
            return "CreateByProgId";
        case CallKind::GetProperty:
            return "GetProperty";
        case CallKind::PutProperty:
            return "PutProperty";
        case CallKind::CallMethod:
            return "CallMethod";
        case CallKind::Release:
            return "Release";
        case CallKind::SetBusyErrorSwitch:
            return "SetBusyErrorSwitch";
        case CallKind::SetBusyTimeout:
            return "SetBusyTimeout";
        case CallKind::StartProcess:
            return "StartProcess";
        case CallKind::OpenWithAssociation:
            return "OpenWithAssociation";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new kind is not handled.
    return "?";
}

std::string ReadableValue(const Value& value) {
    if (std::holds_alternative<bool>(value)) {
        return std::get<bool>(value) ? "true" : "false";
    }
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return "int32 " + std::to_string(*number);
    }
    if (const auto* text = std::get_if<std::u16string>(&value)) {
        return "\"" + Readable(*text) + "\"";
    }
    if (const auto* object = std::get_if<ObjectRef>(&value)) {
        return "#" + std::to_string(object->id);
    }
    return "nothing";
}

}  // namespace

std::string Readable(const std::u16string& text) {
    std::string out;
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'\\') {
            out += static_cast<char>(c);
        } else {
            // An escape takes six characters and the closing null, since a char16_t never needs
            // more than four hex digits.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    return out;
}

// Leaves out the parts that have their default value, while the parentheses stay even without
// arguments. A call of Run on object 2 with the number 5 reads: CallMethod #2 Run (int32 5).
std::string Describe(const RecordedCall& call) {
    std::ostringstream out;
    out << KindName(call.kind);
    if (call.object.id != 0) {
        out << " #" << call.object.id;
    }
    if (!call.name.empty()) {
        out << " " << Readable(call.name);
    }
    if (!call.iid.empty()) {
        out << " iid " << Readable(call.iid);
    }
    out << " (";
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        out << (i == 0 ? "" : ", ") << ReadableValue(call.arguments[i]);
    }
    out << ")";
    if (call.locale != kDefaultLocale) {
        out << " locale " << call.locale;
    }
    if (call.windowStyle != 0) {
        out << " style " << call.windowStyle;
    }
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const RecordedCall& call) {
    return out << Describe(call);
}

// The call is stored before any failure is looked up, so failed calls appear in the list and count
// towards later indexes. A failure planned for the index wins over one planned for the name.
std::optional<Status> RecordingAutomationClient::Record(RecordedCall call) {
    const std::size_t index = calls_.size();
    // Copied because the next line moves the call away, and the name is still needed for the
    // lookup.
    const std::u16string name = call.name;
    calls_.push_back(std::move(call));
    if (const auto found = failingCalls_.find(index); found != failingCalls_.end()) {
        return found->second;
    }
    if (const auto found = failingNames_.find(name); found != failingNames_.end()) {
        return found->second;
    }
    return std::nullopt;
}

ObjectRef RecordingAutomationClient::NewObject() {
    const ObjectRef object{nextId_++};
    live_.insert(object.id);
    return object;
}

// A result set by the test comes first, and is returned the same each time. Otherwise Navigate
// gives nothing, Run gives 0, and any other name gives a new object that the caller has to
// release.
Value RecordingAutomationClient::ResultOf(const std::u16string& name) {
    if (const auto found = results_.find(name); found != results_.end()) {
        return found->second;
    }
    if (name == u"Navigate") {
        return std::monostate{};
    }
    if (name == u"Run") {
        return std::int32_t{0};
    }
    return NewObject();
}

Result<ObjectRef> RecordingAutomationClient::CreateByClassId(const std::u16string& clsid,
                                                             const std::u16string& iid) {
    if (auto failure = Record({.kind = CallKind::CreateByClassId, .name = clsid, .iid = iid})) {
        return *std::move(failure);
    }
    return NewObject();
}

Result<ObjectRef> RecordingAutomationClient::CreateByProgId(const std::u16string& progId,
                                                            const std::u16string& iid) {
    if (auto failure = Record({.kind = CallKind::CreateByProgId, .name = progId, .iid = iid})) {
        return *std::move(failure);
    }
    return NewObject();
}

Result<Value> RecordingAutomationClient::GetProperty(ObjectRef object, const std::u16string& name,
                                                     Locale locale) {
    if (auto failure = Record(
            {.kind = CallKind::GetProperty, .object = object, .name = name, .locale = locale})) {
        return *std::move(failure);
    }
    return ResultOf(name);
}

Status RecordingAutomationClient::PutProperty(ObjectRef object, const std::u16string& name,
                                              const Value& value, Locale locale) {
    if (auto failure = Record({.kind = CallKind::PutProperty,
                               .object = object,
                               .name = name,
                               .arguments = {value},
                               .locale = locale})) {
        return *std::move(failure);
    }
    return Status::Ok();
}

Result<Value> RecordingAutomationClient::CallMethod(ObjectRef object, const std::u16string& name,
                                                    const std::vector<Value>& arguments,
                                                    Locale locale) {
    if (auto failure = Record({.kind = CallKind::CallMethod,
                               .object = object,
                               .name = name,
                               .arguments = arguments,
                               .locale = locale})) {
        return *std::move(failure);
    }
    return ResultOf(name);
}

void RecordingAutomationClient::Release(ObjectRef object) {
    // Recorded for the order of calls only: the result is dropped, so a failure planned for this
    // index has no effect.
    Record({.kind = CallKind::Release, .object = object});
    // Nothing to erase means the object was released before or did not come from NewObject; the
    // test sees this as a count instead of a crash.
    if (live_.erase(object.id) == 0) {
        ++badReleases_;
    }
}

void RecordingAutomationClient::SetBusyErrorSwitch(bool on) {
    Record({.kind = CallKind::SetBusyErrorSwitch, .arguments = {on}});
    // The last setting is kept besides the call, so a test can check the final state without
    // searching the list.
    busyErrorSwitch_ = on;
}

void RecordingAutomationClient::SetBusyTimeout(std::int32_t milliseconds) {
    Record({.kind = CallKind::SetBusyTimeout, .arguments = {milliseconds}});
    busyTimeout_ = milliseconds;
}

// Kept in looks_, apart from the calls, so looking for a target does not shift the indexes
// FailCall uses. Every path is found unless MissTarget named it.
Status RecordingAutomationClient::LookForTarget(const std::u16string& path, TargetUse use) {
    looks_.push_back({path, use});
    const auto missing = missingTargets_.find(path);
    return missing == missingTargets_.end() ? Status::Ok() : missing->second;
}

void RecordingAutomationClient::MissTarget(std::u16string path, Status failure) {
    missingTargets_.insert_or_assign(std::move(path), std::move(failure));
}

Status RecordingAutomationClient::StartProcess(const ProcessStart& start) {
    RecordedCall call{.kind = CallKind::StartProcess, .name = start.program};
    // Added only when given: no argument shows as empty parentheses, an empty one as a pair of
    // quotes.
    if (start.argument) {
        call.arguments.emplace_back(*start.argument);
    }
    call.windowStyle = start.windowStyle;
    if (auto failure = Record(std::move(call))) {
        return *std::move(failure);
    }
    return Status::Ok();
}

Status RecordingAutomationClient::OpenWithAssociation(const std::u16string& path) {
    if (auto failure = Record({.kind = CallKind::OpenWithAssociation, .name = path})) {
        return *std::move(failure);
    }
    return Status::Ok();
}

// The index counts from 0 over all recorded calls, releases and busy settings included. Planning
// the same index again replaces the earlier failure.
void RecordingAutomationClient::FailCall(std::size_t index, std::u16string reason, ErrorKind kind) {
    failingCalls_.insert_or_assign(index, Status::Failure(kind, std::move(reason)));
}

// Fails each call with this name, not just the first. The name is whatever the call recorded as
// such: a class id or ProgId, a member, a program to start or a path to open.
void RecordingAutomationClient::FailName(std::u16string name, std::u16string reason,
                                         ErrorKind kind) {
    failingNames_.insert_or_assign(std::move(name), Status::Failure(kind, std::move(reason)));
}

void RecordingAutomationClient::SetResult(std::u16string name, Value value) {
    results_[std::move(name)] = std::move(value);
}

// An empty list after the code under test has finished means that every object from NewObject was
// released.
std::vector<ObjectRef> RecordingAutomationClient::LiveObjects() const {
    std::vector<ObjectRef> objects;
    for (const std::uint32_t id : live_) {
        objects.push_back({id});
    }
    return objects;
}

}  // namespace brennik::test
