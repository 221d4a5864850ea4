#include "window/qt/panel_font.h"

#include <QStringList>

namespace brennik {

QString PanelFontFamily() {
    return QStringView(panel::kFontFamily).toString();
}

QFont PanelFont(const panel::Font& font) {
    // Qt keeps one substitution table per process; inserting the same names again
    // leaves it as it is.
    QFont::insertSubstitutions(PanelFontFamily(),
                               {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP")});
    QFont qtFont(QStringView(font.family).toString());
    qtFont.setPointSizeF(font.points);
    qtFont.setWeight(static_cast<QFont::Weight>(font.weight));  // 400: regular
    qtFont.setItalic(false);
    qtFont.setUnderline(false);
    qtFont.setStrikeOut(false);
    // Unhinted: the light hinting of the desktop's default runs FreeType's auto-hinter, which
    // first studies a CJK font through about a hundred of its glyphs (1.5 MB of the font file
    // mapped in); at this size the captions look the same without it.
    qtFont.setHintingPreference(QFont::PreferNoHinting);
    return qtFont;
}

}  // namespace brennik
