#include "platform/windows/com_apartment.h"

#include <windows.h>

#include <objbase.h>

namespace brennik::platform {

ComApartment::ComApartment() {
    // S_FALSE: the thread was in its apartment already; it still counts one more use.
    // RPC_E_CHANGED_MODE: the thread is in the multithreaded one; nothing to undo.
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    joined_ = SUCCEEDED(result);
}

ComApartment::~ComApartment() {
    if (joined_) {
        CoUninitialize();
    }
}

}  // namespace brennik::platform
