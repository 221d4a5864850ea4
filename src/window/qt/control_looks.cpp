/*
 * Applies the layout's fonts and colours to widgets, sharing equal fonts and leaving a palette
 * alone where its colour already matches.
 */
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
    // Returned as a copy, so later growth of fonts_ cannot invalidate it.
    return fonts_.back().second;
}

void ControlLooks::SetColour(QWidget& widget, QPalette::ColorRole role, panel::Colour colour) {
    const QColor wanted = WindowsColour(colour);
    if (widget.palette().color(role) == wanted) {
        // A palette left unset goes on following the parent's.
        return;
    }
    QPalette own = widget.palette();
    own.setColor(role, wanted);
    widget.setPalette(own);
}

void ControlLooks::SetBackground(QWidget& widget, panel::Colour colour) {
    if (qobject_cast<ColourButton*>(&widget) != nullptr) {
        SetColour(widget, QPalette::Button, colour);
        return;
    }
    SetColour(widget, QPalette::Window, colour);
    // Without this a child widget would not paint its Window colour.
    widget.setAutoFillBackground(true);
}

}  // namespace brennik
