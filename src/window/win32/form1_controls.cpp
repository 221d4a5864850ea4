// The controls of the layout table: creating them, laying them out at a DPI, their colours.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include "platform/windows/wide_text.h"
#include "window/win32/dpi.h"
#include "window/win32/form1.h"

namespace brennik::win32 {
namespace {

// Control identifiers count from here in the table's order, clear of IDOK and IDCANCEL,
// which the dialog keys Return and Escape send.
constexpr int kFirstControlId = 100;

struct ControlClass {
    const wchar_t* name;
    DWORD style;
};

ControlClass ClassFor(const panel::ControlLayout& control) {
    switch (control.kind) {
        case panel::ControlKind::SlotButton:
        case panel::ControlKind::PushButton:
            // Drawn by the window in the button's own colour.
            return {WC_BUTTONW, BS_OWNERDRAW};
        case panel::ControlKind::Label:
            // It takes the mouse (SS_NOTIFY), for its tooltip.
            return {WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_NOTIFY};
        case panel::ControlKind::CheckBox:
            return {WC_BUTTONW, BS_AUTOCHECKBOX};
    }
    return {WC_STATICW, SS_LEFT};
}

}  // namespace

// Created in the table's order, which is the tab order: the dialog keys follow the
// controls' order among the window's children. Each is made where and as large as it
// stays at the window's DPI, with its font, so that none is moved or measured again
// before the window first shows.
bool Form1::CreateControls() {
    const auto controls = panel::Form1Controls();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const panel::ControlLayout& control = controls[i];
        const ControlClass controlClass = ClassFor(control);
        const DWORD style =
            WS_CHILD | WS_VISIBLE | controlClass.style | (control.takesFocus ? WS_TABSTOP : 0);
        const std::wstring caption = platform::ToWide(control.caption);
        const auto id = static_cast<INT_PTR>(kFirstControlId + static_cast<int>(i));
        const RECT area = PixelRect(control.rect, dpi_);
        controls_[i] = CreateWindowExW(0, controlClass.name, caption.c_str(), style, area.left,
                                       area.top, area.right - area.left, area.bottom - area.top,
                                       window_, reinterpret_cast<HMENU>(id), instance, nullptr);
        if (controls_[i] == nullptr) {
            return false;
        }
        const HFONT font = fonts_.Get(control.font.value_or(panel::Form1Layout().font), points_[i]);
        SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (control.kind != panel::ControlKind::Label) {
            SubclassButton(i);
        }
        if (control.kind == panel::ControlKind::Label ||
            control.kind == panel::ControlKind::CheckBox) {
            staticBrushes_[i].reset(CreateSolidBrush(control.background));
        }
    }
    windowBrush_.reset(CreateSolidBrush(panel::Form1Layout().background));
    return true;
}

// What a screen reader is told where the caption does not say it: the bottom band's names
// and descriptions, and each slot's column and row (and "空き" while it is empty).
void Form1::DescribeControls() {
    described_ = true;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        DescribeControl(i);
    }
}

void Form1::DescribeControl(std::size_t position) {
    const panel::ControlLayout& control = panel::Form1Controls()[position];
    if (!control.accessibleName.empty()) {
        accessible_.SetName(controls_[position], control.accessibleName);
    }
    if (!control.accessibleDescription.empty()) {
        accessible_.SetDescription(controls_[position], control.accessibleDescription);
    }
    if (control.kind == panel::ControlKind::SlotButton) {
        accessible_.SetDescription(controls_[position],
                                   slotDescriptions_.at(static_cast<std::size_t>(control.index)));
    }
}

// Files from other programs reach the slot buttons through OLE: one target for the
// window, which takes drops over the slot buttons only (OLE looks for a target from the
// window under the pointer up through its parents). Without OLE on the thread the
// registration fails and the panel simply takes no drops.
void Form1::RegisterDropTarget() {
    auto* const target = new PanelDropTarget(*this);
    if (RegisterDragDrop(window_, target) == S_OK) {
        dropTarget_ = target;
    } else {
        target->Release();
    }
}

void Form1::RevokeDropTarget() {
    if (dropTarget_ != nullptr) {
        RevokeDragDrop(window_);
        dropTarget_->Release();
        dropTarget_ = nullptr;
    }
}

// Every position, size and font from twips and points at dpi.
void Form1::LayOut(int dpi) {
    PanelFonts fonts(dpi);
    const auto controls = panel::Form1Controls();
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const panel::ControlLayout& control = controls[i];
        const RECT area = PixelRect(control.rect, dpi);
        SetWindowPos(controls_[i], nullptr, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
        const HFONT font = fonts.Get(control.font.value_or(panel::Form1Layout().font), points_[i]);
        SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    // The previous fonts go only now that no control uses them.
    fonts_ = std::move(fonts);
    dpi_ = dpi;
    InvalidateRect(window_, nullptr, TRUE);
}

SIZE Form1::FrameSizeAt(int dpi) const {
    const panel::TwipsRect& client = panel::Form1Layout().client;
    return FrameSize(panel::TwipsToPixels(client.width, dpi),
                     panel::TwipsToPixels(client.height, dpi),
                     static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
                     static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)), dpi);
}

// Centred in area, the work area of the screen the window was created on (asked once: each
// question about the screens is several trips to Wine's server).
void Form1::CentreIn(const RECT& area) {
    const SIZE frame = FrameSizeAt(dpi_);
    const int left = area.left + (area.right - area.left - frame.cx) / 2;
    const int top = area.top + (area.bottom - area.top - frame.cy) / 2;
    SetWindowPos(window_, nullptr, left, top, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<std::size_t> Form1::PositionOf(HWND control) const {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (control != nullptr && controls_[i] == control) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t Form1::PositionOf(panel::ControlName name) {
    const auto controls = panel::Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name) {
            return i;
        }
    }
    return 0;
}

// Label1 and Check1 on their own background; Label1's text in its own colour too, so the
// edit-mode marker never shows.
LRESULT Form1::StaticColours(HDC dc, HWND control) {
    const auto position = PositionOf(control);
    if (!position || staticBrushes_[*position] == nullptr) {
        return reinterpret_cast<LRESULT>(windowBrush_.get());
    }
    const panel::ControlLayout& layout = panel::Form1Controls()[*position];
    SetBkColor(dc, backgrounds_[*position]);
    if (layout.textColour) {
        SetTextColor(dc, *layout.textColour);
    }
    return reinterpret_cast<LRESULT>(staticBrushes_[*position].get());
}

void Form1::Erase(HDC dc) const {
    RECT client{};
    GetClientRect(window_, &client);
    FillRect(dc, &client, windowBrush_.get());
}

}  // namespace brennik::win32
