#pragma once

#include <QPushButton>

namespace brennik {

// A push button in the graphical style: it paints its own background colour (the
// palette's Button colour) inside a raised 3-D border, sunken while it is held down.
// It is never the window's default button.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent);

    QColor Background() const;
    void SetBackground(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace brennik
