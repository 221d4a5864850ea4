// Edit mode as the Qt window shows it: Command2 in its three states with the marker never
// showing, and Command3's click saving what changed and ending through the window.
#include <QLabel>
#include <QTest>

#include "support/sample_records.h"
#include "test_panel.h"
#include "window/qt/colour_button.h"
#include "window/qt/slot_button.h"

using brennik::test::ClickCommand2;
using brennik::test::DragSlot;
using brennik::test::QBytes;
using brennik::test::SampleRecords;
using brennik::test::SettingsBytes;
using brennik::test::SlotRecords;
using brennik::test::StartShown;
using brennik::test::TestPanel;

class Form1EditModeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void command2States_data();
    void command2States();
    void command3SavesAndEnds_data();
    void command3SavesAndEnds();

private:
    brennik::test::SettingsFolder folder_;
};

void Form1EditModeTest::init() {
    folder_.WriteRecords(SampleRecords());
    folder_.Remember();
}

void Form1EditModeTest::command2States_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<qreal>("pointSize");
    QTest::newRow("normal at start-up") << 0 << ""
                                        << "" << QColor(224, 224, 224) << 8.25;  // 0x00E0E0E0
    QTest::newRow("edit") << 1 << "2"
                          << "登録" << QColor(255, 255, 192) << 9.0;  // 0x00C0FFFF
    QTest::newRow("normal after edit mode") << 2 << ""
                                            << "" << QColor(224, 224, 224) << 9.0;
    QTest::newRow("edit again") << 3 << "2"
                                << "登録" << QColor(255, 255, 192) << 9.0;
}

void Form1EditModeTest::command2States() {
    QFETCH(int, clicks);
    QFETCH(QString, marker);
    QFETCH(QString, caption);
    QFETCH(QColor, background);
    QFETCH(qreal, pointSize);
    TestPanel panel(folder_);
    StartShown(panel);
    for (int i = 0; i < clicks; ++i) {
        ClickCommand2(panel);
    }
    QCOMPARE(panel.form.Label1()->text(), marker);
    QCOMPARE(panel.form.Command2()->text(), caption);
    QCOMPARE(panel.form.Command2()->Background(), background);
    // Painted in it, the inner edge of the bevel too, after each change of colour.
    const QImage face = panel.form.Command2()->grab().toImage();
    QCOMPARE(face.pixelColor(5, face.height() / 2), background);
    QCOMPARE(face.pixelColor(1, 1), background);
    QCOMPARE(panel.form.Command2()->font().pointSizeF(), pointSize);
    QCOMPARE(panel.form.Command2()->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    // The marker never shows: it is drawn in the discard area's own colour.
    const QImage image = panel.form.Label1()->grab().toImage();
    for (int x = 0; x < image.width(); ++x) {
        QCOMPARE(image.pixelColor(x, image.height() / 2), QColor(192, 255, 192));
    }
    QVERIFY(!panel.form.Ended());
    // Nothing changed: neither entering nor leaving edit mode writes the file.
    QVERIFY(!folder_.Rewritten());
}

void Form1EditModeTest::command3SavesAndEnds_data() {
    QTest::addColumn<bool>("editMode");
    QTest::newRow("normal mode with nothing changed writes nothing") << false;
    QTest::newRow("edit mode saves the working arrangement") << true;
}

void Form1EditModeTest::command3SavesAndEnds() {
    QFETCH(bool, editMode);
    TestPanel panel(folder_);
    StartShown(panel);
    SlotRecords expected = SampleRecords();
    if (editMode) {
        ClickCommand2(panel);
        DragSlot(panel, 3, 5);
        std::swap(expected[3], expected[5]);
    }
    QTest::mouseClick(panel.form.Command3(), Qt::LeftButton);
    QCOMPARE(QBytes(folder_.Bytes()), QBytes(SettingsBytes(expected)));
    QCOMPARE(folder_.Rewritten(), editMode);
    QVERIFY(panel.form.Ended());
    QVERIFY(!panel.form.isVisible());
    // Saved without switching the mode first.
    QCOMPARE(panel.form.Label1()->text(), editMode ? QStringLiteral("2") : QString());
    QVERIFY(panel.messages.messages.empty());
}

QTEST_MAIN(Form1EditModeTest)
#include "form1_edit_mode_test.moc"
