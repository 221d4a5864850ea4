// The out-of-process stand-in for Excel, Word and Internet Explorer.
//   brennik_standin_server.exe /RegServer   registers it (only under Wine)
//   brennik_standin_server.exe -Embedding   what COM starts: serves until idle
#include <windows.h>

#include <objbase.h>

#include <cwchar>
#include <iterator>

#include "standin_classes.h"
#include "standin_control.h"
#include "standin_object.h"

namespace brennik::standin {
namespace {

// How long the server stays without objects before it stops taking new ones, and how
// long it then goes on serving calls that were already on their way.
constexpr ULONGLONG kIdleExitMilliseconds = 1500;
constexpr ULONGLONG kDrainMilliseconds = 500;

// COM interfaces have no virtual destructor; the factories live on Serve's stack.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

class Factory final : public IClassFactory {
public:
    Factory(Kind kind, ServerState& state) : kind_(kind), state_(state) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
            *out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The factories live on Serve's stack for the whole run.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        *out = nullptr;
        if (outer != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        if (ShouldFail(KindName(kind_))) {
            AppendLogLine(std::wstring(KindName(kind_)) + L" create -> fail");
            return E_ACCESSDENIED;
        }
        StandInObject* object = StandInObject::Create(kind_, state_);
        const HRESULT result = object->QueryInterface(iid, out);
        object->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        state_.Lock(lock != FALSE);
        return S_OK;
    }

private:
    Kind kind_;
    ServerState& state_;
};

#pragma GCC diagnostic pop

// Dispatches COM's calls until no object has been alive for milliseconds.
void ServeUntilIdle(const ServerState& state, ULONGLONG milliseconds) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == nullptr && state.IdleFor(milliseconds)) {
            return;
        }
        DispatchMessageW(&message);
    }
}

int Serve() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 1;
    }
    ServerState state;
    Factory factories[] = {{kStandInClasses[0].kind, state},
                           {kStandInClasses[1].kind, state},
                           {kStandInClasses[2].kind, state}};
    static_assert(std::size(factories) == std::size(kStandInClasses));
    DWORD cookies[std::size(kStandInClasses)] = {};
    for (size_t i = 0; i < std::size(kStandInClasses); ++i) {
        CLSID classId{};
        CLSIDFromString(kStandInClasses[i].classId, &classId);
        CoRegisterClassObject(classId, &factories[i], CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                              &cookies[i]);
    }
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, nullptr);
    ServeUntilIdle(state, kIdleExitMilliseconds);
    for (DWORD cookie : cookies) {
        if (cookie != 0) {
            CoRevokeClassObject(cookie);
        }
    }
    state.Touch();
    ServeUntilIdle(state, kDrainMilliseconds);
    KillTimer(nullptr, timer);
    CoUninitialize();
    return 0;
}

bool IsSwitch(const wchar_t* argument, const wchar_t* name) {
    return (argument[0] == L'/' || argument[0] == L'-') && _wcsicmp(argument + 1, name) == 0;
}

}  // namespace
}  // namespace brennik::standin

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace brennik::standin;
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const bool registering = count > 1 && IsSwitch(arguments[1], L"RegServer");
    LocalFree(arguments);
    if (registering) {
        // These are the real identifiers of Excel, Word and Internet Explorer: never
        // overwrite them outside a throwaway Wine prefix.
        if (!RunningUnderWine()) {
            return 2;
        }
        return RegisterStandIns() ? 0 : 1;
    }
    return Serve();
}
