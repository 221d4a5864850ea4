#pragma once

namespace brennik::win32 {

class Form1;

// The thread's message loop until the window has gone; the tooltips see the mouse, the
// panel's keyboard navigation comes first. Between messages it also waits for the settings
// file's change notification. Returns the program's exit code.
int RunMessageLoop(Form1& form);

}  // namespace brennik::win32
