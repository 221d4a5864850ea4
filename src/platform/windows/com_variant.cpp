/*
 * Converts between Value and VARIANT for calls through IDispatch. On the way in, DispatchArguments
 * builds the argument array and owns what its slots hold until it is destroyed. On the way out,
 * TakeResult copies the result into a Value, enters a returned object in the ComObjectTable and
 * clears the VARIANT.
 */
#include "platform/windows/com_variant.h"

#include <oleauto.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/windows/wide_text.h"

namespace brennik::platform {
namespace {

// Fills one VARIANT from one argument; false for an unknown object reference.
struct VariantFiller {
    const ComObjectTable& objects;
    VARIANT& out;

    bool operator()(std::monostate) const {  // an omitted argument
        // Automation's convention for an optional argument left out; VT_EMPTY would instead pass
        // an empty value.
        out.vt = VT_ERROR;
        out.scode = DISP_E_PARAMNOTFOUND;
        return true;
    }
    bool operator()(bool flag) const {
        out.vt = VT_BOOL;
        // VARIANT_TRUE is -1, not 1, so the flag is not simply cast.
        out.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
        return true;
    }
    bool operator()(std::int32_t number) const {
        out.vt = VT_I4;
        out.lVal = static_cast<LONG>(number);
        return true;
    }
    bool operator()(const std::u16string& text) const {
        const std::wstring wide = ToWide(text);
        out.vt = VT_BSTR;
        // The explicit length keeps null characters inside the text. The slot owns the new string
        // until VariantClear frees it.
        out.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        return true;
    }
    bool operator()(ObjectRef reference) const {
        IDispatch* object = objects.Find(reference);
        if (object == nullptr) {
            return false;
        }
        // Find only lends the pointer, while VariantClear will release the slot's. This extra
        // reference keeps the table's own one intact.
        object->AddRef();
        out.vt = VT_DISPATCH;
        out.pdispVal = object;
        return true;
    }
};

// An integer result that fits in 32 bits.
std::optional<std::int32_t> WholeNumber(const VARIANT& result) {
    // Wide enough for both signed and unsigned 32-bit values, so one range check after the switch
    // serves them all.
    long long number = 0;
    switch (result.vt) {
        case VT_I1:
            number = result.cVal;
            break;
        case VT_I2:
            number = result.iVal;
            break;
        case VT_I4:
            number = result.lVal;
            break;
        case VT_INT:
            number = result.intVal;
            break;
        case VT_UI1:
            number = result.bVal;
            break;
        case VT_UI2:
            number = result.uiVal;
            break;
        case VT_UI4:
            number = result.ulVal;
            break;
        case VT_UINT:
            number = result.uintVal;
            break;
        case VT_I8:
            number = result.llVal;
            break;
        case VT_UI8:
            // Checked before the cast: 2^64 - 1 would become -1 and pass the range check below.
            if (result.ullVal > static_cast<unsigned long long>(INT32_MAX)) {
                return std::nullopt;
            }
            number = static_cast<long long>(result.ullVal);
            break;
        default:
            return std::nullopt;
    }
    // A VT_UI4 of 4294967295 stops here instead of turning into -1.
    if (number < INT32_MIN || number > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

// QueryInterface yields a reference of its own, which the table takes over. The caller's reference
// to object is untouched and still has to be released. The origin is empty, as no identifier
// created this object.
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
    // VARIANT is a plain struct: the list is filled by assignment, so that no value
    // initialisation of an unknown count runs (which GCC's optimiser misreads as a
    // possible null pointer).
    VARIANT empty;
    VariantInit(&empty);
    // Every slot starts as VT_EMPTY, so the destructor can clear the whole list even when filling
    // stops halfway.
    list.variants_.assign(arguments.size(), empty);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // IDispatch expects arguments in reverse: of three, arguments[0] goes to slot 2 and
        // arguments[2] to slot 0.
        VARIANT& slot = list.variants_[arguments.size() - 1 - i];  // the last argument first
        if (!std::visit(VariantFiller{objects, slot}, arguments[i])) {
            return Status::Failure(u"解放済みのオブジェクトが引数に渡されました");
        }
    }
    return list;
}

DispatchArguments::DispatchArguments(DispatchArguments&& other) noexcept
    : variants_(std::move(other.variants_)) {
    // The VARIANTs move as plain bits, so only one list may still hold them; otherwise both
    // destructors would free the same strings and objects.
    other.variants_.clear();
}

DispatchArguments::~DispatchArguments() {
    for (VARIANT& variant : variants_) {
        VariantClear(&variant);
    }
}

// Takes over the content of result and leaves it VT_EMPTY, so the caller has nothing more to
// clear.
Value TakeResult(VARIANT& result, ComObjectTable& objects) {
    Value value;
    switch (result.vt) {
        case VT_BOOL:
            value = result.boolVal != VARIANT_FALSE;
            break;
        case VT_BSTR:
            // The length comes from the BSTR itself, which may contain null characters; for a null
            // BSTR it is 0.
            value = FromWide(std::wstring_view(result.bstrVal, SysStringLen(result.bstrVal)));
            break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            // Both types can be read through punkVal, since IDispatch derives from IUnknown and
            // the union's pointers share storage.
            value = TakeObject(result.punkVal, objects);
            break;
        default:
            // A type or number that WholeNumber turns down leaves value as it was constructed.
            if (const auto number = WholeNumber(result)) {
                value = *number;
            }
            break;
    }
    // Comes last, as it frees the string and drops the object reference that the cases above read
    // from.
    VariantClear(&result);
    return value;
}

}  // namespace brennik::platform
