#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/windows/com_object_table.h"

namespace brennik::platform {

// Calls the member name of object through IDispatch: the name is resolved and the member
// invoked with the same locale, the arguments passed last first, a property put's value
// as the named argument DISPID_PROPERTYPUT. kind is DISPATCH_METHOD, DISPATCH_PROPERTYGET
// or DISPATCH_PROPERTYPUT. An object argument must be held by objects; an object result
// becomes a new reference in it. A failure names the member and the reason.
Result<Value> CallByName(IDispatch& object, const std::u16string& name, WORD kind,
                         const std::vector<Value>& arguments, LCID lcid, ComObjectTable& objects);

}  // namespace brennik::platform
