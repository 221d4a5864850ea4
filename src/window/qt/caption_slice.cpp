#include "window/qt/caption_slice.h"

#include <QFontMetricsF>
#include <algorithm>
#include <vector>

namespace brennik {
namespace {

// Characters kept beyond each side of the visible part.
constexpr qsizetype kSpare = 4;

}  // namespace

// The caption's characters are measured one by one (their advances are kept by the font
// engine), not shaped as a line: that is what a long caption would cost. The panel's fonts
// neither kern nor join characters, so the sums are the positions the painter finds too.
CaptionSlice VisibleSlice(const QString& caption, const QRect& rect, const QFont& font) {
    const CaptionSlice whole{caption, rect, QPointF()};
    // Short captions, whatever their width, cost nothing worth saving.
    if (caption.size() < 64 || caption.contains(QLatin1Char('&')) || caption.isRightToLeft()) {
        return whole;
    }
    const QFontMetricsF metrics(font);
    std::vector<qreal> edges{0};  // where each character begins, and the end
    edges.reserve(static_cast<std::size_t>(caption.size()) + 1);
    for (const QChar c : caption) {
        edges.push_back(edges.back() + metrics.horizontalAdvance(c));
    }
    const qreal width = edges.back();
    if (width <= 2 * rect.width()) {
        return whole;
    }
    // Where the caption's left end lies when it is centred in rect, and which characters
    // reach into it.
    const qreal start = rect.x() + (rect.width() - width) / 2;
    auto indexAt = [&](qreal x) {
        return static_cast<qsizetype>(std::upper_bound(edges.begin(), edges.end(), x - start) -
                                      edges.begin()) -
               1;
    };
    const qsizetype first = std::max<qsizetype>(indexAt(rect.left()) - kSpare, 0);
    const qsizetype last =
        std::min<qsizetype>(indexAt(rect.right() + 1) + kSpare + 1, caption.size());
    const auto at = [&](qsizetype i) { return edges[static_cast<std::size_t>(i)]; };
    const qreal sliceWidth = at(last) - at(first);
    // Centred in a rectangle of its own, then moved to where its first character stands in
    // the whole caption.
    CaptionSlice slice{caption.mid(first, last - first),
                       QRect(rect.x(), rect.y(), static_cast<int>(sliceWidth) + 2, rect.height()),
                       QPointF()};
    const qreal drawnAt = slice.rect.x() + (slice.rect.width() - sliceWidth) / 2;
    slice.shift = QPointF(start + at(first) - drawnAt, 0);
    return slice;
}

}  // namespace brennik
