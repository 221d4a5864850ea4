#pragma once

#include <QFont>

namespace brennik {

// The family the window asks for; where it is missing, the first installed of its
// substitutes (MS PGothic, IPAPGothic, VL PGothic, Noto Sans CJK JP) stands in.
QString PanelFontFamily();

// The window's font in the given size: regular weight, no italic, underline or strike-out.
QFont PanelFont(qreal pointSize);

inline constexpr qreal kWindowPointSize = 8.25;
inline constexpr qreal kControlPointSize = 9.0;

}  // namespace brennik
