/*
 * Builds a type library file that describes the typed interfaces and registers it.
 * RegisterTypeLibrary has WriteLibrary create and save the file, with AddInterface adding one
 * interface at a time, and then loads it back from disk to register it. COM interface pointers are
 * released by hand on success and failure alike.
 */
#include <windows.h>

#include <oleauto.h>

#include <string>

#include "standin_classes.h"

namespace brennik::standin {
namespace {

// The stand-ins' own type library: each typed interface as a dual interface with
// nothing but IDispatch's members, so that COM marshals it between processes.
constexpr GUID kLibraryId = {
    0x6B1C2F4E, 0x93A7, 0x4D2B, {0x8E, 0x51, 0x2C, 0x7F, 0x0A, 0x9D, 0x33, 0x10}};

template <class T>
void ReleaseIf(T*& pointer) {
    if (pointer != nullptr) {
        pointer->Release();
        pointer = nullptr;
    }
}

bool AddInterface(ICreateTypeLib2& library, ITypeInfo& dispatch, const StandInInterface& entry) {
    IID iid{};
    if (FAILED(IIDFromString(entry.iid, &iid))) {
        return false;
    }
    // CreateTypeInfo takes a pointer to writable characters, so the name is copied first.
    std::wstring name = entry.name;
    ICreateTypeInfo* info = nullptr;
    if (FAILED(library.CreateTypeInfo(name.data(), TKIND_INTERFACE, &info))) {
        return false;
    }
    HREFTYPE reference = 0;
    // The order matters: AddRefTypeInfo yields the handle through which AddImplType makes
    // IDispatch the base, and LayOut comes last, once the interface is complete.
    const bool ok = SUCCEEDED(info->SetGuid(iid)) &&
                    SUCCEEDED(info->SetTypeFlags(TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION)) &&
                    SUCCEEDED(info->AddRefTypeInfo(&dispatch, &reference)) &&
                    SUCCEEDED(info->AddImplType(0, reference)) && SUCCEEDED(info->LayOut());
    info->Release();
    return ok;
}

bool WriteLibrary(const std::wstring& path) {
    // The standard OLE library supplies the description of IDispatch that the interfaces derive
    // from.
    ITypeLib* stdole = nullptr;
    if (FAILED(LoadRegTypeLib(IID_StdOle, STDOLE2_MAJORVERNUM, STDOLE2_MINORVERNUM, STDOLE2_LCID,
                              &stdole))) {
        return false;
    }
    ITypeInfo* dispatch = nullptr;
    ICreateTypeLib2* library = nullptr;
    // The chain stops at the first failure, which may leave dispatch or library null. The later
    // steps test ok before they dereference either, and ReleaseIf skips null pointers.
    bool ok = SUCCEEDED(stdole->GetTypeInfoOfGuid(IID_IDispatch, &dispatch)) &&
              SUCCEEDED(CreateTypeLib2(SYS_WIN64, path.c_str(), &library)) &&
              SUCCEEDED(library->SetGuid(kLibraryId)) &&
              SUCCEEDED(library->SetName(const_cast<LPOLESTR>(L"BrennikStandIn"))) &&
              SUCCEEDED(library->SetVersion(1, 0)) && SUCCEEDED(library->SetLcid(LOCALE_NEUTRAL));
    for (const StandInInterface& entry : kStandInInterfaces) {
        ok = ok && AddInterface(*library, *dispatch, entry);
    }
    // The file is written here, so nothing is saved if an interface could not be added.
    ok = ok && SUCCEEDED(library->SaveAllChanges());
    ReleaseIf(library);
    ReleaseIf(dispatch);
    ReleaseIf(stdole);
    return ok;
}

}  // namespace

bool RegisterTypeLibrary(const std::wstring& path) {
    if (!WriteLibrary(path)) {
        return false;
    }
    ITypeLib* library = nullptr;
    // REGKIND_NONE loads the library without registering it, which leaves that to the explicit
    // call below.
    if (FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library))) {
        return false;
    }
    // Also points each dual interface at the type library marshaller.
    const HRESULT registered =
        RegisterTypeLib(library, const_cast<LPOLESTR>(path.c_str()), nullptr);
    library->Release();
    return SUCCEEDED(registered);
}

}  // namespace brennik::standin
