#include "window/qt/control_looks.h"

#include <QWidget>

#include "window/qt/colour_button.h"
#include "window/qt/panel_font.h"
#include "window/qt/windows_colour.h"

namespace brennik {

QFont ControlLooks::Font(const panel::Font& font) {
    for (const auto& [asked, made] : fonts_) {
        if (asked == font) {
            return made;
        }
    }
    fonts_.emplace_back(font, PanelFont(font));
    return fonts_.back().second;
}

// Controls that inherit one palette and ask for the same change are given one palette.
void ControlLooks::SetColour(QWidget& widget, QPalette::ColorRole role, panel::Colour colour) {
    const QPalette& base = widget.palette();
    if (base.color(role) == WindowsColour(colour)) {
        return;
    }
    for (const Made& made : palettes_) {
        if (made.base == base.cacheKey() && made.role == role && made.colour == colour) {
            widget.setPalette(made.palette);
            return;
        }
    }
    QPalette own = base;
    own.setColor(role, WindowsColour(colour));
    palettes_.push_back({base.cacheKey(), role, colour, own});
    widget.setPalette(own);
}

void ControlLooks::SetBackground(QWidget& widget, panel::Colour colour) {
    if (qobject_cast<ColourButton*>(&widget) != nullptr) {
        SetColour(widget, QPalette::Button, colour);
        return;
    }
    SetColour(widget, QPalette::Window, colour);
    widget.setAutoFillBackground(true);
}

}  // namespace brennik
