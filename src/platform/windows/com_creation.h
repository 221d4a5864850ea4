#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/status.h"

namespace brennik::platform {

// The failure of creating an object: a class nobody registered means the component is not
// installed (ErrorKind::NotInstalled); any other reason is a failure of one that is there.
Status CreateFailed(HRESULT reason);

// Creates an object of classId on the local machine asking for iid (IDispatch when empty),
// and returns its dispatch interface, one reference the caller owns: the interfaces asked
// for are dual ones.
Result<IDispatch*> CreateDispatch(const CLSID& classId, const std::u16string& iid);

// Calls method member of a new object of the class progId names, made in the calling thread's
// apartment (joined for the call where the thread has none) and let go before it returns, so
// the call may run on any thread. An object the member returns is let go with it.
Result<Value> CallOnNewObject(const std::u16string& progId, const std::u16string& member,
                              const std::vector<Value>& arguments, LCID lcid);

}  // namespace brennik::platform
