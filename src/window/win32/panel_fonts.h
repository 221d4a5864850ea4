#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "panel/layout.h"
#include "window/win32/gdi_object.h"

namespace brennik::win32 {

// The fonts of the panel's controls at one DPI: one font object for each size asked for,
// made at the first request and kept until the set goes.
class PanelFonts {
public:
    explicit PanelFonts(int dpi);
    PanelFonts(PanelFonts&&) = default;
    PanelFonts& operator=(PanelFonts&&) = default;

    int Dpi() const { return dpi_; }
    // The font in points at the set's DPI; nullptr when the system makes none.
    HFONT Get(const panel::Font& font, double points);
    HFONT Get(const panel::Font& font) { return Get(font, font.points); }

private:
    int dpi_;
    std::vector<std::pair<double, FontObject>> made_;
};

// The description Windows takes for font at points and dpi.
LOGFONTW PanelLogFont(const panel::Font& font, double points, int dpi);

}  // namespace brennik::win32
