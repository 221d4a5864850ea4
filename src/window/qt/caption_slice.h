#pragma once

#include <QPointF>
#include <QRect>
#include <QString>

class QFont;

namespace brennik {

// What of a caption far wider than its button shows: the button draws its caption centred
// and cut off at both sides, so only the middle can be seen. Drawing just that part (the
// rest is never rasterised) keeps a caption of a thousand characters as cheap as a short one.
struct CaptionSlice {
    QString text;   // the part to draw; the whole caption when it is not far too wide
    QRect rect;     // where to draw it centred, cut off at the label's own rectangle
    QPointF shift;  // and how far to move it then, so that each character stays in its place
};

// The slice of caption to draw instead of the whole caption centred in rect, in font. A
// caption with a mnemonic ("&") or written right to left is drawn whole.
CaptionSlice VisibleSlice(const QString& caption, const QRect& rect, const QFont& font);

}  // namespace brennik
