/*
 * Maps reference numbers to COM objects and keeps one reference to each from Add until Release or
 * the table's destruction. Numbers count up and are not given out again after a release, so a
 * stale reference finds nothing instead of another object.
 */
#include "platform/windows/com_object_table.h"

#include <windows.h>

#include <oaidl.h>

#include <utility>

namespace brennik::platform {

ComObjectTable::~ComObjectTable() {
    for (auto& [id, entry] : entries_) {
        entry.object->Release();
    }
}

ObjectRef ComObjectTable::Add(IDispatch* object, std::u16string origin) {
    const std::uint32_t id = next_++;
    entries_.emplace(id, Entry{object, std::move(origin)});
    return ObjectRef{id};
}

IDispatch* ComObjectTable::Find(ObjectRef reference) const {
    const auto found = entries_.find(reference.id);
    return found == entries_.end() ? nullptr : found->second.object;
}

const std::u16string& ComObjectTable::OriginOf(ObjectRef reference) const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::u16string kNone;
    const auto found = entries_.find(reference.id);
    return found == entries_.end() ? kNone : found->second.origin;
}

void ComObjectTable::Release(ObjectRef reference) {
    const auto found = entries_.find(reference.id);
    if (found == entries_.end()) {
        return;
    }
    IDispatch* object = found->second.object;
    // The entry goes first: the object's Release may run foreign code, and by then the table no
    // longer offers the pointer.
    entries_.erase(found);
    object->Release();
}

}  // namespace brennik::platform
