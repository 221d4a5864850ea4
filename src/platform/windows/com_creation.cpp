#include "platform/windows/com_creation.h"

#include <objbase.h>

#include "platform/windows/com_apartment.h"
#include "platform/windows/com_error_text.h"
#include "platform/windows/com_object_table.h"
#include "platform/windows/dispatch_call.h"
#include "platform/windows/wide_text.h"

namespace brennik::platform {

Status CreateFailed(HRESULT reason) {
    const bool notThere = reason == REGDB_E_CLASSNOTREG || reason == CO_E_CLASSSTRING;
    return Status::Failure(notThere ? ErrorKind::NotInstalled : ErrorKind::Other,
                           DescribeHresult(reason));
}

Result<IDispatch*> CreateDispatch(const CLSID& classId, const std::u16string& iid) {
    IID interfaceId = IID_IDispatch;
    if (!iid.empty()) {
        const HRESULT parsed = IIDFromString(ToWide(iid).c_str(), &interfaceId);
        if (FAILED(parsed)) {
            return CreateFailed(parsed);
        }
    }
    IUnknown* created = nullptr;
    HRESULT result = CoCreateInstance(classId, nullptr, CLSCTX_SERVER, interfaceId,
                                      reinterpret_cast<void**>(&created));
    if (FAILED(result)) {
        return CreateFailed(result);
    }
    IDispatch* dispatch = nullptr;
    result = created->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    created->Release();
    if (FAILED(result)) {
        return CreateFailed(result);
    }
    return dispatch;
}

Result<Value> CallOnNewObject(const std::u16string& progId, const std::u16string& member,
                              const std::vector<Value>& arguments, LCID lcid) {
    // The apartment outlives the objects, which the table releases when it goes.
    const ComApartment apartment;
    CLSID classId{};
    const HRESULT found = CLSIDFromProgID(ToWide(progId).c_str(), &classId);
    if (FAILED(found)) {
        return CreateFailed(found);
    }
    const Result<IDispatch*> created = CreateDispatch(classId, u"");
    if (!created) {
        return created.status();
    }
    ComObjectTable objects;
    const ObjectRef object = objects.Add(created.value(), progId);
    return CallByName(*objects.Find(object), member, DISPATCH_METHOD, arguments, lcid, objects);
}

}  // namespace brennik::platform
