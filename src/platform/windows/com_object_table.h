#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/automation.h"

struct IDispatch;

namespace brennik::platform {

// The automation objects an AutomationClient has handed out, by reference number. The
// table owns one COM reference to each and releases what is left when it goes.
class ComObjectTable {
public:
    ComObjectTable() = default;
    ComObjectTable(const ComObjectTable&) = delete;
    ComObjectTable& operator=(const ComObjectTable&) = delete;
    ~ComObjectTable();

    // Takes over one reference to object; origin is the identifier it was created by
    // (empty for an object a member returned).
    ObjectRef Add(IDispatch* object, std::u16string origin);
    // The object, borrowed; nullptr for a reference not handed out or already released.
    IDispatch* Find(ObjectRef reference) const;
    // The identifier the object was created by.
    const std::u16string& OriginOf(ObjectRef reference) const;
    void Release(ObjectRef reference);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        IDispatch* object;
        std::u16string origin;
    };

    std::map<std::uint32_t, Entry> entries_;
    std::uint32_t next_ = 1;
};

}  // namespace brennik::platform
