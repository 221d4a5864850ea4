#pragma once

#include <windows.h>

#include "panel/question.h"

namespace brennik::win32 {

// Asks question in a modal task dialog owned by window: captioned "Brennik", with a warning
// icon and one push button per choice in the question's order, labelled as the question says
// whatever the system's language; the default choice is the default button, and Esc and the
// close button answer it too. Returns the index of the choice made. The dialog comes from the
// common controls of version 6, taken in for the question alone from the manifest that the
// program's resource holds as number 2 (the program's own manifest asks for none).
int AskInTaskDialog(HWND window, const panel::Question& question);

}  // namespace brennik::win32
