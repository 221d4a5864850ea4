#include "platform/windows/dispatch_call.h"

#include <oleauto.h>

#include <utility>

#include "platform/windows/com_error_text.h"
#include "platform/windows/com_variant.h"
#include "platform/windows/wide_text.h"

namespace brennik::platform {
namespace {

// What a server said when it raised an exception.
struct RaisedException {
    long code = 0;
    std::u16string description;
};

// Takes what exception holds and frees it.
RaisedException TakeException(EXCEPINFO& exception) {
    // A server may put off filling in the texts; the callback has to run before the code and
    // description are read.
    if (exception.pfnDeferredFillIn != nullptr) {
        exception.pfnDeferredFillIn(&exception);
    }
    RaisedException raised;
    raised.code = exception.scode;
    if (exception.bstrDescription != nullptr) {
        raised.description = FromWide(
            std::wstring_view(exception.bstrDescription, SysStringLen(exception.bstrDescription)));
    }
    // The strings belong to the caller of Invoke. SysFreeString accepts null, so a structure that
    // was never filled in passes through unharmed.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    exception = EXCEPINFO{};
    return raised;
}

Result<DISPID> MemberId(IDispatch& object, const std::u16string& name, LCID lcid) {
    std::wstring wideName = ToWide(name);
    LPOLESTR names[] = {wideName.data()};
    DISPID member = DISPID_UNKNOWN;
    const HRESULT resolved = object.GetIDsOfNames(IID_NULL, names, 1, lcid, &member);
    if (FAILED(resolved)) {
        return Status::Failure(DescribeHresult(resolved));
    }
    return member;
}

}  // namespace

Result<Value> CallByName(IDispatch& object, const std::u16string& name, WORD kind,
                         const std::vector<Value>& arguments, LCID lcid, ComObjectTable& objects) {
    const Result<DISPID> member = MemberId(object, name, lcid);
    if (!member) {
        return member.status();
    }
    Result<DispatchArguments> converted = DispatchArguments::From(arguments, objects);
    if (!converted) {
        return converted.status();
    }
    DispatchArguments list = std::move(converted).value();
    DISPID putArgument = DISPID_PROPERTYPUT;
    const bool put = kind == DISPATCH_PROPERTYPUT;
    DISPPARAMS parameters{list.data(), put ? &putArgument : nullptr, list.count(), put ? 1u : 0u};
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO exception{};
    UINT wrongArgument = 0;
    const HRESULT invoked = object.Invoke(member.value(), IID_NULL, lcid, kind, &parameters,
                                          put ? nullptr : &result, &exception, &wrongArgument);
    const RaisedException raised = TakeException(exception);
    if (FAILED(invoked)) {
        VariantClear(&result);
        const std::u16string reason =
            invoked == DISP_E_EXCEPTION
                ? DescribeException(invoked, raised.code, raised.description)
                : DescribeHresult(invoked);
        return Status::Failure(reason);
    }
    return TakeResult(result, objects);
}

}  // namespace brennik::platform
