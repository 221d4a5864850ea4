// The floor of the start-up benchmark and the harness's own first check: a bare top-level
// window of the panel's client size with one push button, in plain Win32 and nothing else.
// A click on the button ends it; so does closing it from the frame. Started with a file
// name, it also takes files dropped on it (DragAcceptFiles) and appends each first path to
// that file, one line of UTF-8 each: the harness's check of a drag from another program.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kButtonId = 1;
constexpr int kClientWidth = 505;
constexpr int kClientHeight = 296;

// The file dropped paths are appended to, or nullptr.
const wchar_t* DropLog(HWND window) {
    return reinterpret_cast<const wchar_t*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void LogDrop(const wchar_t* log, HDROP drop) {
    std::wstring path(DragQueryFileW(drop, 0, nullptr, 0) + 1, L'\0');
    path.resize(DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size())));
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    bytes.back() = '\n';
    if (FILE* out = _wfopen(log, L"ab")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wparam) == kButtonId) {
                DestroyWindow(window);
            }
            return 0;
        case WM_DROPFILES:
            LogDrop(DropLog(window), reinterpret_cast<HDROP>(wparam));
            DragFinish(reinterpret_cast<HDROP>(wparam));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

HWND CreateBareWindow(HINSTANCE instance) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRect(&frame, style, FALSE);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centred on the screen, as the panel is.
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"bare window", style,
                                  (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                  nullptr, nullptr, instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 16, 8,
                    89, 25, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)),
                    instance, nullptr);
    return window;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
    HWND window = CreateBareWindow(instance);
    if (window == nullptr) {
        return 1;
    }
    if (commandLine[0] != L'\0') {
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(commandLine));
        DragAcceptFiles(window, TRUE);
    }
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
