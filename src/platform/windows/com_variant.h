#pragma once

#include <windows.h>

#include <oaidl.h>

#include <vector>

#include "platform/automation.h"
#include "platform/windows/com_object_table.h"

namespace brennik::platform {

// The arguments of one IDispatch call as DISPPARAMS wants them: the last argument first.
// Owns the VARIANTs and clears them when it goes.
class DispatchArguments {
public:
    // Fails for an object reference that objects does not hold.
    static Result<DispatchArguments> From(const std::vector<Value>& arguments,
                                          const ComObjectTable& objects);
    DispatchArguments(DispatchArguments&& other) noexcept;
    DispatchArguments& operator=(DispatchArguments&&) = delete;
    DispatchArguments(const DispatchArguments&) = delete;
    DispatchArguments& operator=(const DispatchArguments&) = delete;
    ~DispatchArguments();

    VARIANT* data() { return variants_.data(); }
    UINT count() const { return static_cast<UINT>(variants_.size()); }

private:
    DispatchArguments() = default;

    std::vector<VARIANT> variants_;
};

// A member's result as a Value. Takes over result (it is cleared); an object becomes a new
// reference in objects. Types a Value cannot hold are given back as nothing.
Value TakeResult(VARIANT& result, ComObjectTable& objects);

}  // namespace brennik::platform
