#include "window/qt/colour_button.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace brennik {
namespace {

// The bevel of a classic push button around a face of the button's own colour.
QPalette BevelPalette(const QColor& face) {
    QPalette bevel;
    bevel.setColor(QPalette::Light, Qt::white);
    bevel.setColor(QPalette::Midlight, face);
    bevel.setColor(QPalette::Button, face);
    bevel.setColor(QPalette::Dark, QColor(128, 128, 128));
    bevel.setColor(QPalette::Shadow, Qt::black);
    return bevel;
}

constexpr int kFocusInset = 4;

}  // namespace

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

QColor ColourButton::Background() const {
    return palette().color(QPalette::Button);
}

void ColourButton::SetBackground(const QColor& colour) {
    QPalette own = palette();
    own.setColor(QPalette::Button, colour);
    setPalette(own);
}

void ColourButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor face = Background();
    const QBrush fill(face);
    qDrawWinButton(&painter, rect(), BevelFor(face), isDown(), &fill);

    QStyleOptionButton label;
    initStyleOption(&label);
    label.state &= ~QStyle::State_On;  // checked or not, the button looks the same
    label.rect = rect().adjusted(2, 2, -2, -2);
    if (isDown()) {
        label.rect.translate(1, 1);
    }
    const CaptionSlice& slice = SliceFor(label.text, label.rect);
    painter.save();
    if (slice.text.size() != label.text.size()) {
        // The slice is drawn whole in a rectangle of its own; the label's cuts it off.
        painter.setClipRect(label.rect, Qt::IntersectClip);
        painter.translate(slice.shift);
        label.text = slice.text;
        label.rect = slice.rect;
    }
    style()->drawControl(QStyle::CE_PushButtonLabel, &label, &painter, this);
    painter.restore();

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
        focus.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// Compared as fonts, not by their keys: a key is a string made afresh on every call.
const CaptionSlice& ColourButton::SliceFor(const QString& caption, const QRect& rect) {
    if (caption != slicedCaption_ || rect != slicedRect_ || font() != slicedFont_) {
        slice_ = VisibleSlice(caption, rect, font());
        slicedCaption_ = caption;
        slicedRect_ = rect;
        slicedFont_ = font();
    }
    return slice_;
}

const QPalette& ColourButton::BevelFor(const QColor& face) {
    if (face != bevelFace_) {
        bevel_ = BevelPalette(face);
        bevelFace_ = face;
    }
    return bevel_;
}

void ColourButton::nextCheckState() {
    // The window sets the checked state from what it reports; a click leaves it alone.
}

}  // namespace brennik
