/*
 * Builds RecordedCall values, one small function for each kind of call used in the tables. Each
 * function sets the fields its kind needs and leaves the others at RecordedCall's defaults.
 * Objects are given by plain number, and the order of a sequence is up to the table that lists the
 * calls; nothing is shared between them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/recording_automation.h"

namespace brennik::test {

// Short forms of the calls a route is expected to make, for tables of expected sequences.

using platform::kDefaultLocale;
using platform::kEnglishUnitedStates;
using platform::Locale;
using platform::ObjectRef;
using platform::Value;

inline constexpr char16_t kExcelClassId[] = u"{00024500-0000-0000-C000-000000000046}";
inline constexpr char16_t kExcelApplicationIid[] = u"{000208D5-0000-0000-C000-000000000046}";
inline constexpr char16_t kWordApplicationIid[] = u"{00020970-0000-0000-C000-000000000046}";

inline RecordedCall BusySwitch(bool on) {
    return {.kind = CallKind::SetBusyErrorSwitch, .arguments = {on}};
}
inline RecordedCall BusyTimeout(std::int32_t milliseconds) {
    return {.kind = CallKind::SetBusyTimeout, .arguments = {milliseconds}};
}
inline RecordedCall ByClassId(std::u16string clsid, std::u16string iid) {
    // Designated initializers must follow the order in which RecordedCall declares its fields; a
    // field added out of that order does not compile.
    return {.kind = CallKind::CreateByClassId, .name = std::move(clsid), .iid = std::move(iid)};
}
inline RecordedCall ByProgId(std::u16string progId, std::u16string iid = u"") {
    return {.kind = CallKind::CreateByProgId, .name = std::move(progId), .iid = std::move(iid)};
}
// A locale left out becomes kDefaultLocale, so a call expected with kEnglishUnitedStates has to
// name it; the same holds for Put and Call.
inline RecordedCall Get(std::uint32_t object, std::u16string name, Locale locale = kDefaultLocale) {
    return {.kind = CallKind::GetProperty,
            .object = {object},
            .name = std::move(name),
            .locale = locale};
}
inline RecordedCall Put(std::uint32_t object, std::u16string name, Value value,
                        Locale locale = kDefaultLocale) {
    return {.kind = CallKind::PutProperty,
            .object = {object},
            .name = std::move(name),
            .arguments = {std::move(value)},
            .locale = locale};
}
inline RecordedCall Call(std::uint32_t object, std::u16string name, std::vector<Value> arguments,
                         Locale locale = kDefaultLocale) {
    return {.kind = CallKind::CallMethod,
            .object = {object},
            .name = std::move(name),
            .arguments = std::move(arguments),
            .locale = locale};
}
inline RecordedCall Release(std::uint32_t object) {
    return {.kind = CallKind::Release, .object = {object}};
}
inline RecordedCall Start(std::u16string program, std::optional<std::u16string> argument) {
    RecordedCall call{.kind = CallKind::StartProcess, .name = std::move(program)};
    // No argument and an empty one differ: nullopt leaves the argument list empty, while an empty
    // string gives a list of one.
    if (argument) {
        call.arguments.emplace_back(std::move(*argument));
    }
    // Set for every expected start, with or without an argument; Associated leaves this field at
    // its default.
    call.windowStyle = platform::kShowNormal;
    return call;
}

inline RecordedCall Associated(std::u16string path) {
    return {.kind = CallKind::OpenWithAssociation, .name = std::move(path)};
}

}  // namespace brennik::test
