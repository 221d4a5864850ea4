#include "panel_font.h"

#include <QStringList>

namespace brennik {

QString PanelFontFamily() {
    return QStringLiteral("ＭＳ Ｐゴシック");
}

QFont PanelFont(qreal pointSize) {
    // Qt keeps one substitution table per process; inserting the same names again
    // leaves it as it is.
    QFont::insertSubstitutions(PanelFontFamily(),
                               {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP")});
    QFont font(PanelFontFamily());
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Unhinted: the light hinting of the desktop's default runs FreeType's auto-hinter, which
    // first studies a CJK font through about a hundred of its glyphs (1.5 MB of the font file
    // mapped in); at this size the captions look the same without it.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace brennik
