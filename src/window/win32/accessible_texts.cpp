/*
 * Gives controls names and descriptions through the accessibility annotation service. Both setters
 * pass through Annotate, while Properties creates the service at the first text and keeps it for
 * the later ones.
 */
#include "window/win32/accessible_texts.h"

#include <string>

#include "platform/windows/wide_text.h"

namespace brennik::win32 {
namespace {

void Annotate(IAccPropServices* properties, HWND control, const MSAAPROPID& property,
              std::u16string_view text) {
    if (properties == nullptr || control == nullptr) {
        return;
    }
    const std::wstring wide = platform::ToWide(text);
    // OBJID_CLIENT with CHILDID_SELF means the control itself, not its frame or a child element.
    properties->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                               wide.c_str());
}

}  // namespace

IAccPropServices* AnnotatedTexts::Properties() {
    if (!asked_) {
        // Set before the attempt: a failure is remembered too, and properties_ stays null.
        asked_ = true;
        void* properties = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices, &properties))) {
            properties_ = static_cast<IAccPropServices*>(properties);
        }
    }
    return properties_;
}

AnnotatedTexts::~AnnotatedTexts() {
    if (properties_ != nullptr) {
        // Needs COM still initialised on the thread.
        properties_->Release();
    }
}

void AnnotatedTexts::SetName(HWND control, std::u16string_view name) {
    Annotate(Properties(), control, PROPID_ACC_NAME, name);
}

void AnnotatedTexts::SetDescription(HWND control, std::u16string_view description) {
    Annotate(Properties(), control, PROPID_ACC_DESCRIPTION, description);
}

}  // namespace brennik::win32
