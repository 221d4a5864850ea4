#pragma once

#include <windows.h>

#include <string_view>

namespace brennik::win32 {

// A control's tooltip shown to a keyboard user, who has no pointer to rest on it: a tooltip
// control of its own with one tracking tool, placed below the control, until it is hidden or
// the mouse is used. Made once the common controls are loaded; destroyed with its owner.
class KeyboardToolTip {
public:
    void Create(HWND owner, int width);
    // The owner has gone, and the tooltip with it.
    void Forget();
    // Wide enough for a long path; lines break at "\n" only with a width set.
    void SetWidth(int width) const;

    // Shows text below control now; an empty text shows none.
    void Show(HWND control, std::wstring_view text);
    void Hide();
    // The control whose tooltip shows, nullptr when none does.
    HWND ShownFor() const { return shownFor_; }
    // A mouse message of the thread's queue: a press, the wheel or a move hides the tooltip.
    void MouseMessage(const MSG& message);

private:
    HWND tip_ = nullptr;
    HWND owner_ = nullptr;
    HWND shownFor_ = nullptr;
    // Where the pointer was when the tooltip showed: a move leaves it elsewhere.
    POINT pointerAtShow_{};
};

}  // namespace brennik::win32
