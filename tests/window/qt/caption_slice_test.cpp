// A caption far wider than its button is drawn through the slice that can show: the pixels
// are those of the whole caption drawn centred and cut off at the button's label.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "window/qt/caption_slice.h"
#include "window/qt/panel_font.h"

using brennik::CaptionSlice;
using brennik::VisibleSlice;

namespace {

// The label sits 2 pixels inside the 89 by 25 image that Blank() makes: 2 + 85 + 2 = 89 and 2 + 21
// + 2 = 25. The white border lets the comparison catch pixels drawn outside the label.
const QRect kLabel(2, 2, 85, 21);  // a slot button's label

QImage Blank() {
    QImage image(89, 25, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The caption drawn whole, centred in the label and cut off there, as the style draws it.
QImage DrawnWhole(const QString& caption, const QFont& font) {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setFont(font);
    // Without Qt::TextDontClip, drawText itself cuts the text at the rectangle it is given, so no
    // clip is set here.
    painter.drawText(kLabel, Qt::AlignCenter, caption);
    return image;
}

QImage DrawnSliced(const CaptionSlice& slice, const QFont& font) {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setFont(font);
    // The clip is set before the translation, so it stays on the label while slice.shift moves the
    // text. In the other order the clip would move along with the text.
    painter.setClipRect(kLabel);
    painter.translate(slice.shift);
    painter.drawText(slice.rect, Qt::AlignCenter, slice.text);
    return image;
}

// Builds exactly length UTF-16 units, cutting the last piece where needed. The piece must not be
// empty, or the loop never ends.
QString Repeated(const QString& piece, int length) {
    QString text;
    while (text.size() < length) {
        text += piece;
    }
    return text.left(length);
}

}  // namespace

class CaptionSliceTest : public QObject {
    Q_OBJECT
private slots:
    void longCaptionLooksTheSame_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("Japanese title, 1,000 characters") << Repeated(
            QStringLiteral("業務報告書の作成手順（営業部・経理部合同会議資料）2024年度、"), 1000);
        QTest::newRow("Latin and Japanese, 1,000 characters")
            << Repeated(QStringLiteral("Quarterly report draft v3 - 報告書 "), 1000);
        // The piece has 11 units, so six copies make 66 and the cut to 64 leaves five whole pieces
        // and 9 units.
        QTest::newRow("just over twice the width")
            << Repeated(QStringLiteral("月次報告書①～第12版"), 64);
    }

    void longCaptionLooksTheSame() {
        QFETCH(QString, caption);
        const QFont font = brennik::PanelFont(brennik::panel::Font{.points = 9.0});
        const CaptionSlice slice = VisibleSlice(caption, kLabel, font);
        // Without this check, a slice holding the whole caption would pass the pixel comparison
        // trivially.
        QVERIFY(slice.text.size() < caption.size());
        QVERIFY(caption.contains(slice.text));
        QCOMPARE(DrawnSliced(slice, font), DrawnWhole(caption, font));
    }

    void otherCaptionsAreDrawnWhole_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("short") << QStringLiteral("月次報告書①～第12版");
        QTest::newRow("with a mnemonic") << Repeated(QStringLiteral("報告書 & 資料 "), 1000);
        QTest::newRow("right to left") << Repeated(QStringLiteral("تقرير "), 1000);
    }

    void otherCaptionsAreDrawnWhole() {
        QFETCH(QString, caption);
        const CaptionSlice slice =
            VisibleSlice(caption, kLabel, brennik::PanelFont(brennik::panel::Font{.points = 9.0}));
        QCOMPARE(slice.text, caption);
        // A caption left whole must keep the label as its rectangle and a zero shift, so that
        // drawing it by the slice is the same as drawing it directly.
        QCOMPARE(slice.rect, kLabel);
        QCOMPARE(slice.shift, QPointF());
    }
};

QTEST_MAIN(CaptionSliceTest)
#include "caption_slice_test.moc"
