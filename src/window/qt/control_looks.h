#pragma once

#include <QFont>
#include <QPalette>
#include <utility>
#include <vector>

#include "panel/layout.h"

class QWidget;

namespace brennik {

// The fonts and colours of the window and its controls. Each font is made once and shared:
// the forty slot buttons of one font need not make forty; a control that inherits the colour
// it asks for keeps the palette it inherits.
class ControlLooks {
public:
    QFont Font(const panel::Font& font);
    // Gives widget role in colour, with a palette of its own only where it inherits another.
    static void SetColour(QWidget& widget, QPalette::ColorRole role, panel::Colour colour);
    // A button paints its face in its Button colour; any other control fills its background.
    static void SetBackground(QWidget& widget, panel::Colour colour);

private:
    std::vector<std::pair<panel::Font, QFont>> fonts_;
};

}  // namespace brennik
