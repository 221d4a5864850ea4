#pragma once

#include <QFont>

#include "panel/layout.h"

namespace brennik {

// The family the window asks for; where it is missing, the first installed of its
// substitutes (MS PGothic, IPAPGothic, VL PGothic, Noto Sans CJK JP) stands in.
QString PanelFontFamily();

// A font of the layout table: its family and size, regular weight, no italic, underline
// or strike-out.
QFont PanelFont(const panel::Font& font);

}  // namespace brennik
