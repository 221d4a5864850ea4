#include "window/win32/form1.h"

#include <utility>

#include "platform/windows/wide_text.h"
#include "window/win32/colour_button.h"
#include "window/win32/dpi.h"
#include "window/win32/message_sink.h"
#include "window/win32/win32_waiter.h"

namespace brennik::win32 {
namespace {

constexpr wchar_t kClassName[] = L"Brennik.Form1";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr WORD kIconResource = 1;
// Posted to the window by its start: what needs OLE, COM or the common controls waits
// until the window has shown, so that the start loads none of them (the program's entry
// joins the apartment once the window shows): the screen readers' texts of the controls,
// OLE's drop target and the tooltips. It
// cannot come too late: the window takes nothing from other programs before it is on the
// screen, and this message comes before any input the window receives then.
constexpr UINT kShown = WM_APP;

HINSTANCE ProgramInstance() {
    return GetModuleHandleW(nullptr);
}

void RegisterForm1Class(WNDPROC procedure) {
    const HINSTANCE instance = ProgramInstance();
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource),
                                                        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    // A second window of the process finds the class there already.
    RegisterClassExW(&windowClass);
}

// The primary monitor's work area, the screen the window is centred on.
RECT WorkArea() {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    const HMONITOR primary = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (primary != nullptr && GetMonitorInfoW(primary, &info)) {
        return info.rcWork;
    }
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

}  // namespace

Form1::Form1(Module1& table, platform::AutomationClient& client, MessageSink& messages,
             AccessibleTexts& accessible, std::u16string settingsPath)
    : messages_(messages),
      accessible_(accessible),
      behaviour_(table, client, *this, std::move(settingsPath)) {
    const auto controls = panel::Form1Controls();
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const panel::ControlLayout& control = controls[i];
        backgrounds_[i] = control.background;
        points_[i] = control.font.value_or(panel::Form1Layout().font).points;
    }
}

Form1::~Form1() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

bool Form1::Start(int show) {
    RegisterForm1Class(WindowProcedure);
    const RECT area = WorkArea();
    // Created hidden on the screen it will show on, so that it has that screen's DPI.
    const std::wstring caption = platform::ToWide(panel::Form1Layout().caption);
    CreateWindowExW(0, kClassName, caption.c_str(), kStyle, area.left, area.top, 0, 0, nullptr,
                    nullptr, ProgramInstance(), this);
    if (window_ == nullptr) {
        return false;
    }
    dpi_ = WindowDpi(window_);
    fonts_ = PanelFonts(dpi_);
    CentreIn(area);
    // The controls before the load step, which tells them what the slots show.
    if (!CreateControls()) {
        DestroyWindow(window_);
        return false;
    }
    behaviour_.Form_Load();
    behaviour_.FollowSettingsFile(*this);
    lastFocus_ = Command1(0);
    // The controls' texts for screen readers and the drop target come with the first
    // message the window takes, once it shows.
    PostMessageW(window_, kShown, 0, 0);
    ShowWindow(window_, show);
    SetForegroundWindow(window_);
    SetFocus(lastFocus_);
    UpdateWindow(window_);
    return true;
}

bool Form1::TranslateDialogKey(MSG& message) {
    if (window_ == nullptr) {
        return false;
    }
    const HWND focusBefore = GetFocus();
    const bool taken = IsDialogMessageW(window_, &message) != FALSE;
    // Tab, Shift+Tab or an arrow moved the focus, whichever control handled the key.
    const HWND focus = GetFocus();
    if (message.message == WM_KEYDOWN && focus != focusBefore) {
        ShowKeyboardToolTip(focus);
    }
    return taken;
}

Form1* Form1::FormOf(HWND window) {
    return reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK Form1::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // The object that creates the window comes with the creation and stays with it.
        auto* const creator =
            static_cast<Form1*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        creator->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creator));
    }
    auto* const form = FormOf(window);
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->Handle(message, wParam, lParam);
}

LRESULT Form1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            Erase(reinterpret_cast<HDC>(wParam));
            return 1;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (const auto position = PositionOf(item.hwndItem)) {
                PaintColourButton(item, backgrounds_[*position], dpi_);
                return TRUE;
            }
            break;
        }
        case WM_CTLCOLORSTATIC:
            return StaticColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_SETCURSOR:
            // Over the disabled window the system would put the arrow back during a wait.
            if (Win32Waiter::Waiting(window_)) {
                SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
                return TRUE;
            }
            break;
        case WM_COMMAND:
            // A click that comes without input during a wait (an assistive technology's
            // press) is dropped like the input.
            if (HIWORD(wParam) == BN_CLICKED && !Win32Waiter::Waiting(window_)) {
                if (const auto position = PositionOf(reinterpret_cast<HWND>(lParam))) {
                    Clicked(*position);
                }
            }
            return 0;
        case kShown:
            DescribeControls();
            RegisterDropTarget();
            CreateToolTips();
            return 0;
        case WM_ACTIVATE:
            Activated(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
            return 0;
        case WM_CANCELMODE:
            // Sent first by a disable (a wait, a message box): the focus goes right after.
            RememberFocus();
            break;
        case WM_ENABLE:
            if (wParam != FALSE) {
                Reenabled();
            }
            return 0;
        case WM_TIMER:
            if (wParam == kWatchTimer) {
                KillTimer(window_, kWatchTimer);
                behaviour_.SettingsWatchTimeCame();
                return 0;
            }
            break;
        case WM_DPICHANGED:
            DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY:
            RevokeDropTarget();
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY: {
            const HWND window = window_;
            window_ = nullptr;
            toolTips_ = nullptr;  // destroyed with its owner
            keyboardToolTip_.Forget();
            controls_.fill(nullptr);
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            return DefWindowProcW(window, message, wParam, lParam);
        }
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// A window that is not a dialog forgets its focused control when it is deactivated or
// disabled; the panel keeps it, as a dialog would, and gives it back when it is active again.
void Form1::Activated(bool active, bool minimised) {
    if (!active) {
        keyboardToolTip_.Hide();
        RememberFocus();
    } else if (!minimised && lastFocus_ != nullptr) {
        SetFocus(lastFocus_);
    }
}

void Form1::RememberFocus() {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus)) {
        lastFocus_ = focus;
    }
}

// Enabled again after a wait or a message box. Still the active window, it gives the focus
// back at once; when the window in front that took the activation has gone meanwhile and no
// other program's window has it, the panel takes it back (activating it restores the focus).
// A window the user went to meanwhile keeps the activation.
void Form1::Reenabled() {
    const HWND foreground = GetForegroundWindow();
    if (foreground == window_) {
        if (lastFocus_ != nullptr) {
            SetFocus(lastFocus_);
        }
    } else if (foreground == nullptr || foreground == GetDesktopWindow()) {
        SetForegroundWindow(window_);
    }
}

// Moved to a monitor of another DPI: everything laid out again, the client area kept at
// its size in twips, the frame where Windows suggests.
void Form1::DpiChanged(int dpi, const RECT& suggested) {
    keyboardToolTip_.Hide();  // it would stand where the slot was
    LayOut(dpi);
    ScaleToolTips();
    const SIZE frame = FrameSizeAt(dpi);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, frame.cx, frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND Form1::Command1(int index) const {
    return controls_.at(PositionOf(panel::ControlName::Command1) + static_cast<std::size_t>(index));
}

HWND Form1::Command2() const {
    return controls_[PositionOf(panel::ControlName::Command2)];
}

HWND Form1::Command3() const {
    return controls_[PositionOf(panel::ControlName::Command3)];
}

HWND Form1::Label1() const {
    return controls_[PositionOf(panel::ControlName::Label1)];
}

HWND Form1::Check1() const {
    return controls_[PositionOf(panel::ControlName::Check1)];
}

std::optional<std::int16_t> Form1::SlotAt(POINT screenPoint) const {
    if (window_ == nullptr || !ScreenToClient(window_, &screenPoint)) {
        return std::nullopt;
    }
    const panel::ReleaseTarget target = ReleaseTargetAt(screenPoint);
    if (target.kind != panel::ReleaseTarget::Kind::Slot) {
        return std::nullopt;
    }
    return target.slot;
}

void Form1::SlotDataDropped(std::int16_t index, const DroppedData& data) {
    behaviour_.Command1_OLEDragDrop(index, data);
}

}  // namespace brennik::win32
