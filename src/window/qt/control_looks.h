#pragma once

#include <QFont>
#include <QPalette>
#include <utility>
#include <vector>

#include "panel/layout.h"

class QWidget;

namespace brennik {

// The fonts and palettes of the window and its controls, each made once and then shared:
// the forty slot buttons of one font and one colour need not make forty of each.
class ControlLooks {
public:
    QFont Font(const panel::Font& font);
    // Gives widget its palette with role in colour; one that inherits that colour already
    // keeps the palette it inherits.
    void SetColour(QWidget& widget, QPalette::ColorRole role, panel::Colour colour);
    // A button paints its face in its Button colour; any other control fills its background.
    void SetBackground(QWidget& widget, panel::Colour colour);

private:
    struct Made {
        qint64 base;  // the palette it was made from
        QPalette::ColorRole role;
        panel::Colour colour;
        QPalette palette;
    };
    std::vector<std::pair<panel::Font, QFont>> fonts_;
    std::vector<Made> palettes_;
};

}  // namespace brennik
