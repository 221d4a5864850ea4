/*
 * Turns a panel font into a Windows font description and keeps the created font objects, so that a
 * repeated size returns the same handle. The set owns the handles: callers must not delete them,
 * nor use them after the set has gone.
 */
#include "window/win32/panel_fonts.h"

#include <algorithm>

#include "window/win32/dpi.h"

namespace brennik::win32 {

LOGFONTW PanelLogFont(const panel::Font& font, double points, int dpi) {
    LOGFONTW description{};
    description.lfHeight = FontHeight(points, dpi);
    description.lfWeight = font.weight;
    description.lfCharSet = static_cast<BYTE>(font.charset);
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // One place stays for the terminating null, already there from the zeroed structure: with
    // LF_FACESIZE at 32, a name of 40 characters is cut to 31.
    const std::size_t length =
        std::min(font.family.size(), static_cast<std::size_t>(LF_FACESIZE - 1));
    std::copy_n(font.family.begin(), length, description.lfFaceName);
    return description;
}

PanelFonts::PanelFonts(int dpi) : dpi_(dpi) {}

HFONT PanelFonts::Get(const panel::Font& font, double points) {
    for (const auto& [size, object] : made_) {
        if (size == points) {
            return object.get();
        }
    }
    const LOGFONTW description = PanelLogFont(font, points, dpi_);
    FontObject object(CreateFontIndirectW(&description));
    const HFONT handle = object.get();
    // A failed creation is not kept, so the next request tries again.
    if (handle != nullptr) {
        made_.emplace_back(points, std::move(object));
    }
    return handle;
}

}  // namespace brennik::win32
