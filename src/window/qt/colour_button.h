#pragma once

#include <QPushButton>

#include "window/qt/caption_slice.h"

namespace brennik {

// A push button in the graphical style: it paints its own background colour (the
// palette's Button colour) inside a raised 3-D border, sunken while it is held down.
// It is never the window's default button. A checked state, where it has one, only tells
// assistive technologies something (the mode of Command2): it does not show, and a click
// does not change it; the window sets it.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent);

    QColor Background() const;
    void SetBackground(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    // The part of the caption to draw in rect, worked out again only when something changed.
    const CaptionSlice& SliceFor(const QString& caption, const QRect& rect);
    // The colours of the bevel around a face of colour face, made again only when it changed.
    const QPalette& BevelFor(const QColor& face);

    QString slicedCaption_;
    QRect slicedRect_;
    QFont slicedFont_;
    CaptionSlice slice_;
    QColor bevelFace_;
    QPalette bevel_;
};

}  // namespace brennik
