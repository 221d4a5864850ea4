#include "com_variant.h"

#include <oleauto.h>

#include <utility>

#include "wide_text.h"

namespace brennik::platform {
namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// One argument; false for an unknown object reference.
bool FillVariant(const Value& value, const ComObjectTable& objects, VARIANT& out) {
    VariantInit(&out);
    return std::visit(
        Overloaded{
            [&](std::monostate) {  // an omitted argument
                out.vt = VT_ERROR;
                out.scode = DISP_E_PARAMNOTFOUND;
                return true;
            },
            [&](bool flag) {
                out.vt = VT_BOOL;
                out.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
                return true;
            },
            [&](std::int32_t number) {
                out.vt = VT_I4;
                out.lVal = static_cast<LONG>(number);
                return true;
            },
            [&](const std::u16string& text) {
                const std::wstring wide = win32::ToWide(text);
                out.vt = VT_BSTR;
                out.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
                return true;
            },
            [&](ObjectRef reference) {
                IDispatch* object = objects.Find(reference);
                if (object == nullptr) {
                    return false;
                }
                object->AddRef();
                out.vt = VT_DISPATCH;
                out.pdispVal = object;
                return true;
            },
        },
        value);
}

Value TakeObject(IUnknown* object, ComObjectTable& objects) {
    if (object == nullptr) {
        return std::monostate{};
    }
    IDispatch* dispatch = nullptr;
    if (FAILED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)))) {
        return std::monostate{};
    }
    return objects.Add(dispatch, u"");
}

}  // namespace

Result<DispatchArguments> DispatchArguments::From(const std::vector<Value>& arguments,
                                                  const ComObjectTable& objects) {
    DispatchArguments list;
    list.variants_.resize(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        VARIANT& slot = list.variants_[arguments.size() - 1 - i];  // the last argument first
        if (!FillVariant(arguments[i], objects, slot)) {
            return Status::Failure(u"解放済みのオブジェクトが引数に渡されました");
        }
    }
    return list;
}

DispatchArguments::DispatchArguments(DispatchArguments&& other) noexcept
    : variants_(std::move(other.variants_)) {
    other.variants_.clear();
}

DispatchArguments::~DispatchArguments() {
    for (VARIANT& variant : variants_) {
        VariantClear(&variant);
    }
}

Value TakeResult(VARIANT& result, ComObjectTable& objects) {
    Value value;
    switch (result.vt) {
        case VT_EMPTY:
        case VT_NULL:
        case VT_ERROR:
            break;
        case VT_BOOL:
            value = result.boolVal != VARIANT_FALSE;
            break;
        case VT_BSTR:
            value = win32::FromWide(std::wstring_view(result.bstrVal, SysStringLen(result.bstrVal)));
            break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            value = TakeObject(result.punkVal, objects);
            break;
        default:
            if (SUCCEEDED(VariantChangeType(&result, &result, 0, VT_I4))) {
                value = static_cast<std::int32_t>(result.lVal);
            }
            break;
    }
    VariantClear(&result);
    return value;
}

}  // namespace brennik::platform
