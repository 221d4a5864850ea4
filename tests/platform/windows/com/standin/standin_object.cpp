/*
 * Implements the automation objects a client drives by name, together with the counters that tell
 * the server when it is idle. A client's GetIDsOfNames turns a name into an id, Invoke checks and
 * logs the call and applies a "Fail" order, and Perform carries it out, making child objects
 * through ReturnNew. Objects share one ServerState by reference, which must outlive them: the
 * constructor and destructor count them in and out. HasMember decides which ids a kind accepts,
 * for both the name lookup and the call.
 */
#include "standin_object.h"

#include <cwchar>
#include <string_view>

#include "standin_classes.h"
#include "standin_control.h"

namespace brennik::standin {
namespace {

// These ids also index namesLocale_, which has 8 elements, so a new id must stay below 8 or that
// array must grow. A new member also needs an entry in kMembers, HasMember and Perform.
constexpr DISPID kWorkbooks = 1;
constexpr DISPID kVisible = 2;
constexpr DISPID kOpen = 3;
constexpr DISPID kDocuments = 4;
constexpr DISPID kNavigate = 5;

struct Member {
    const wchar_t* name;
    DISPID id;
};

constexpr Member kMembers[] = {
    {L"Workbooks", kWorkbooks}, {L"Visible", kVisible},   {L"Open", kOpen},
    {L"Documents", kDocuments}, {L"Navigate", kNavigate},
};

bool HasMember(Kind kind, DISPID id) {
    switch (kind) {
        case Kind::ExcelApplication:
            return id == kWorkbooks || id == kVisible;
        case Kind::WordApplication:
            return id == kDocuments || id == kVisible;
        case Kind::Workbooks:
        case Kind::Documents:
            return id == kOpen;
        case Kind::Browser:
            return id == kNavigate || id == kVisible;
        case Kind::Workbook:
        case Kind::Document:
            return false;
    }
    return false;
}

const wchar_t* MemberName(DISPID id) {
    for (const Member& member : kMembers) {
        if (member.id == id) {
            return member.name;
        }
    }
    return L"?";
}

// Whether iid is the typed interface the object also answers to (the browser has none).
// The stand-ins implement only its IDispatch part, which is all that automation by name
// uses.
bool IsTypedInterface(Kind kind, REFIID iid) {
    // The first entry of this kind whose text parses as an IID decides the answer; a later entry
    // of the same kind would not be looked at.
    for (const StandInInterface& entry : kStandInInterfaces) {
        IID typed{};
        if (entry.kind == kind && SUCCEEDED(IIDFromString(entry.iid, &typed))) {
            return IsEqualIID(iid, typed) != FALSE;
        }
    }
    return false;
}

std::wstring GuidText(const GUID& guid) {
    // The braced text form of a GUID is 38 characters plus the terminator, so 40 is enough.
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

// An argument as the log shows it: its type and its value.
std::wstring Describe(const VARIANT& value) {
    switch (value.vt) {
        case VT_BSTR:
            // The length comes from the BSTR itself, so a text with embedded nulls is logged
            // whole.
            return L"bstr:\"" + std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) + L"\"";
        case VT_BOOL:
            // VARIANT_TRUE is -1. Other values are logged as numbers, so a caller that passes 1
            // shows up as "bool:1" and false as "bool:0".
            return value.boolVal == VARIANT_TRUE ? L"bool:True"
                                                 : L"bool:" + std::to_wstring(value.boolVal);
        case VT_I4:
            return L"i4:" + std::to_wstring(value.lVal);
        case VT_I2:
            return L"i2:" + std::to_wstring(value.iVal);
        case VT_ERROR:
            // Automation marks an omitted optional argument with this error code, so it is logged
            // as missing and not as an error.
            return value.scode == DISP_E_PARAMNOTFOUND ? L"missing" : L"error";
        default:
            return L"vt:" + std::to_wstring(value.vt);
    }
}

// Automation passes arguments in reverse. For Open(path, omitted, True) the array holds True,
// omitted, path, and the text becomes (bstr:"path", missing, bool:True). Without arguments it is
// "()".
std::wstring DescribeArguments(const DISPPARAMS& params) {
    std::wstring text = L"(";
    for (UINT i = params.cArgs; i > 0; --i) {  // natural order: the last in the array first
        if (i != params.cArgs) {
            text += L", ";
        }
        text += Describe(params.rgvarg[i - 1]);
    }
    return text + L")";
}

const wchar_t* EventName(WORD flags) {
    // Puts are tested first, so a put flag wins over the others. Callers that cannot tell a method
    // from a property may set both the method and get flags, which gives "call|get".
    if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0) {
        return L"put";
    }
    if ((flags & DISPATCH_METHOD) != 0) {
        return (flags & DISPATCH_PROPERTYGET) != 0 ? L"call|get" : L"call";
    }
    return L"get";
}

// A caller may pass no EXCEPINFO, and then only the HRESULT reports the failure. Otherwise the
// structure is cleared first, so its unused fields hold no stale pointers, and the two strings
// belong to the caller, who frees them.
void FillFailure(EXCEPINFO* exception, const std::wstring& subject) {
    if (exception == nullptr) {
        return;
    }
    *exception = EXCEPINFO{};
    exception->bstrSource = SysAllocString(L"Brennik stand-in");
    const std::wstring text = L"指示により「" + subject + L"」を失敗させました";
    exception->bstrDescription = SysAllocString(text.c_str());
    exception->scode = static_cast<SCODE>(0x800A03ECu);
}

// A property put carries its new value as the sole argument, named with the reserved id
// DISPID_PROPERTYPUT.
bool IsPropertyPut(const DISPPARAMS& params) {
    return params.cArgs == 1 && params.cNamedArgs == 1 &&
           params.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
}

}  // namespace

void ServerState::ObjectCreated() {
    ++objects_;
    Touch();
}

void ServerState::ObjectDestroyed() {
    --objects_;
    Touch();
}

void ServerState::Lock(bool lock) {
    locks_ += lock ? 1 : -1;
    Touch();
}

bool ServerState::IdleFor(ULONGLONG milliseconds) const {
    // Each change of the counts calls Touch, so the time runs from the last creation, destruction
    // or lock change. With a limit of 1500, an object released 1400 ms ago still keeps this false.
    return objects_ == 0 && locks_ == 0 && GetTickCount64() - lastActive_ >= milliseconds;
}

void ServerState::Touch() {
    lastActive_ = GetTickCount64();
}

const wchar_t* KindName(Kind kind) {
    switch (kind) {
        case Kind::ExcelApplication:
            return L"Excel.Application";
        case Kind::Workbooks:
            return L"Workbooks";
        case Kind::Workbook:
            return L"Workbook";
        case Kind::WordApplication:
            return L"Word.Application";
        case Kind::Documents:
            return L"Documents";
        case Kind::Document:
            return L"Document";
        case Kind::Browser:
            return L"InternetExplorer.Application";
    }
    return L"?";
}

StandInObject* StandInObject::Create(Kind kind, ServerState& state) {
    AppendLogLine(std::wstring(KindName(kind)) + L" create");
    return new StandInObject(kind, state);
}

StandInObject::StandInObject(Kind kind, ServerState& state) : kind_(kind), state_(state) {
    state_.ObjectCreated();
}

StandInObject::~StandInObject() {
    // The release is logged before the count drops, while the object still counts as alive.
    AppendLogLine(std::wstring(KindName(kind_)) + L" release");
    state_.ObjectDestroyed();
}

HRESULT StandInObject::QueryInterface(REFIID iid, void** out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    // Only requests for the typed interface are logged, including refused use of none: IUnknown,
    // IDispatch and unsupported ids leave no "qi" line.
    const bool isTyped = IsTypedInterface(kind_, iid);
    if (isTyped) {
        AppendLogLine(std::wstring(KindName(kind_)) + L" qi " + GuidText(iid));
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || isTyped) {
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG StandInObject::AddRef() {
    return static_cast<ULONG>(++references_);
}

ULONG StandInObject::Release() {
    // The count is kept in a local because the member no longer exists after the delete.
    const long left = --references_;
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

// A count of zero tells callers there is no type information to fetch, so they have to look
// members up by name.
HRESULT StandInObject::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

HRESULT StandInObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info != nullptr) {
        *info = nullptr;
    }
    return DISP_E_BADINDEX;
}

HRESULT StandInObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) {
    if (names == nullptr || ids == nullptr || count == 0) {
        return E_INVALIDARG;
    }
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
        // The first name is the member and the others name its arguments. Asking Workbooks for
        // "Open" and "ReadOnly" yields the ids 3 and DISPID_UNKNOWN, with DISP_E_UNKNOWNNAME as
        // the result, though the first id is usable.
        if (i > 0) {  // no named arguments
            result = DISP_E_UNKNOWNNAME;
            continue;
        }
        for (const Member& member : kMembers) {
            // Names match in any letter case, but only if this kind has the member: "Open" is
            // unknown to Excel.Application and known to Workbooks.
            if (_wcsicmp(member.name, names[0]) == 0 && HasMember(kind_, member.id)) {
                ids[0] = member.id;
                // Remembers the locale of the lookup, so that Invoke can log it next to the locale
                // of the call.
                namesLocale_[static_cast<size_t>(member.id)] = lcid;
            }
        }
        if (ids[0] == DISPID_UNKNOWN) {
            result = DISP_E_UNKNOWNNAME;
        }
    }
    return result;
}

HRESULT StandInObject::Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                              VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
    if (argumentError != nullptr) {
        *argumentError = 0;
    }
    if (!IsEqualIID(iid, IID_NULL)) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    // This check must precede the use of id as an index into namesLocale_ below. Calls refused up
    // to here are not logged.
    if (!HasMember(kind_, id)) {
        return DISP_E_MEMBERNOTFOUND;
    }
    if (params == nullptr) {
        return E_INVALIDARG;
    }
    const std::wstring subject = std::wstring(KindName(kind_)) + L"." + MemberName(id);
    // Logs the request and not its outcome, so a call that Perform refuses still leaves a line. An
    // example is: Workbooks call Open lcid=1033 names-lcid=1033 (bstr:"a.xlsx"). A names-lcid of 0
    // can mean that the name was never looked up on this object.
    std::wstring line = std::wstring(KindName(kind_)) + L" " + EventName(flags) + L" " +
                        MemberName(id) + L" lcid=" + std::to_wstring(lcid) + L" names-lcid=" +
                        std::to_wstring(namesLocale_[static_cast<size_t>(id)]) + L" " +
                        DescribeArguments(*params);
    // The order must name object and member, as in "Workbooks.Open". The member is then not
    // performed, so no child object is created and visible_ keeps its value.
    if (ShouldFail(subject)) {
        AppendLogLine(line + L" -> fail");
        FillFailure(exception, subject);
        return DISP_E_EXCEPTION;
    }
    AppendLogLine(line);
    return Perform(id, flags, params, result);
}

HRESULT StandInObject::Perform(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) {
    const bool get = (flags & DISPATCH_PROPERTYGET) != 0;
    const bool call = (flags & DISPATCH_METHOD) != 0;
    switch (id) {
        case kWorkbooks:
            return get ? ReturnNew(Kind::Workbooks, result) : DISP_E_MEMBERNOTFOUND;
        case kDocuments:
            return get ? ReturnNew(Kind::Documents, result) : DISP_E_MEMBERNOTFOUND;
        case kVisible:
            if ((flags & DISPATCH_PROPERTYPUT) != 0) {
                if (!IsPropertyPut(*params)) {
                    return DISP_E_PARAMNOTOPTIONAL;
                }
                VARIANT value;
                VariantInit(&value);
                // The value is converted and not required to be a bool, so the number 1 also makes
                // the object visible. A converted VT_BOOL owns no memory and needs no
                // VariantClear.
                const HRESULT changed = VariantChangeType(&value, &params->rgvarg[0], 0, VT_BOOL);
                if (FAILED(changed)) {
                    return DISP_E_TYPEMISMATCH;
                }
                visible_ = value.boolVal != VARIANT_FALSE;
                return S_OK;
            }
            if (get && result != nullptr) {
                result->vt = VT_BOOL;
                result->boolVal = visible_ ? VARIANT_TRUE : VARIANT_FALSE;
            }
            return get ? S_OK : DISP_E_MEMBERNOTFOUND;
        case kOpen:
            if (!call) {
                return DISP_E_MEMBERNOTFOUND;
            }
            // The first argument, the path, is last in the array. Only its type is checked; no
            // file is opened.
            if (params->cArgs < 1 || params->rgvarg[params->cArgs - 1].vt != VT_BSTR) {
                return DISP_E_TYPEMISMATCH;
            }
            // HasMember lets just Workbooks and Documents get here, so whatever is not Workbooks
            // is Documents.
            return ReturnNew(kind_ == Kind::Workbooks ? Kind::Workbook : Kind::Document, result);
        case kNavigate:
            if (!call) {
                return DISP_E_MEMBERNOTFOUND;
            }
            return params->cArgs >= 1 ? S_OK : DISP_E_BADPARAMCOUNT;
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT StandInObject::ReturnNew(Kind kind, VARIANT* result) {
    StandInObject* object = Create(kind, state_);
    // A caller that wants no result leaves nobody to hold the object, so it is released at once
    // and the log shows both its create and its release.
    if (result == nullptr) {
        object->Release();
        return S_OK;
    }
    result->vt = VT_DISPATCH;
    result->pdispVal = object;  // the one reference goes to the caller
    return S_OK;
}

}  // namespace brennik::standin
