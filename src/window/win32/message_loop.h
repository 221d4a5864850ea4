#pragma once

namespace brennik::win32 {

class Form1;

// The thread's message loop until the window has gone; the panel's keyboard navigation
// first. Returns the program's exit code.
int RunMessageLoop(Form1& form);

}  // namespace brennik::win32
