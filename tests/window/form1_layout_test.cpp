// The window as it first shows: geometry, colours, fonts, captions, tab order, focus.
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <memory>

#include "colour_button.h"
#include "slot_button.h"
#include "test_folder.h"
#include "test_panel.h"

using brennik::Form1;
using brennik::test::TestPanel;

namespace {

// findChild searches descendants only, so the form must be answered for itself. An unknown name
// gives null, which the callers check before using the widget.
QWidget* Control(const Form1& form, const QString& name) {
    if (name == QLatin1String("Form1")) {
        return const_cast<Form1*>(&form);
    }
    return form.findChild<QWidget*>(name);
}

// A twip is 1/1440 inch, which makes 15 to a pixel at 96 dpi. The division drops remainders, so
// the tables use multiples of 15: a width of 1335 gives 89 pixels.
QRect Twips(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Must match the object names the form gives its slot buttons, since Control finds them by name.
QString SlotName(int index) {
    return QStringLiteral("Command1_%1").arg(index);
}

// The filled slots sit at the edges of the grid of eight rows: 0 is the first, 7 ends the first
// column, 8 begins the second and 39 is the last. Slots in between, such as 1 and 3, stay empty.
brennik::test::Records SampleRecords() {
    brennik::test::Records records{};
    records[0] = {u"売上集計", u"/srv/docs/sales.xls"};
    records[7] = {u"議事録", u"/srv/docs/minutes.doc"};
    records[8] = {u"メモ", u"/srv/docs/memo.txt"};
    records[39] = {u"calc", u"/usr/bin/calc.exe"};
    return records;
}

}  // namespace

class Form1LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void window();
    void geometry_data();
    void geometry();
    void colours_data();
    void colours();
    void buttonsPaintTheirColour_data();
    void buttonsPaintTheirColour();
    void fonts_data();
    void fonts();
    void captions_data();
    void captions();
    void focusAndTabOrder();
    void noDefaultButton();
    void dropSettings_data();
    void dropSettings();
    void icon();
    void scaleFactor();

private:
    // Declared before panel_ so that it is destroyed after it: the panel is built on this folder.
    brennik::test::TestFolder folder_;
    // Each test (each row of a table) looks at a panel of its own, started.
    std::unique_ptr<TestPanel> panel_;
};

// The settings must be written before Start, as the captions test expects them on the buttons.
// Tests that need the window on screen wait for it themselves.
void Form1LayoutTest::init() {
    folder_.WriteSettings(SampleRecords());
    panel_ = std::make_unique<TestPanel>(folder_);
    panel_->form.Start();
}

// Drops the panel after each row, before the next init writes the settings again.
void Form1LayoutTest::cleanup() {
    panel_.reset();
}

void Form1LayoutTest::window() {
    TestPanel& panel = *panel_;
    QVERIFY(QTest::qWaitForWindowExposed(&panel.form));
    QCOMPARE(panel.form.windowTitle(), QStringLiteral("Brennik"));
    QCOMPARE(panel.form.size(), QSize(7575 / 15, 4440 / 15));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(panel.form.minimumSize(), panel.form.maximumSize());
    const QRect screen = panel.form.screen()->availableGeometry();
    // Centred on the screen, give or take the frame that the window system adds.
    const QSize frame = panel.form.frameGeometry().size() - panel.form.size();
    const QPoint offset = panel.form.geometry().center() - screen.center();
    // Centring may have counted the frame or not, which moves the client area by no more than the
    // frame's own size. The extra pixel allows for QRect::center() rounding to whole pixels.
    QVERIFY(qAbs(offset.x()) <= frame.width() + 1);
    QVERIFY(qAbs(offset.y()) <= frame.height() + 1);
    QCOMPARE(panel.form.Label1()->text(), QString());
    QVERIFY(!panel.form.Check1()->isChecked());
    QVERIFY(panel.messages.messages.empty());
}

void Form1LayoutTest::geometry_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("expected");
    for (int i = 0; i < 40; ++i) {
        // Slots run down the columns, eight to each. Slot 39 is in column 4, row 7, so its left
        // edge is 240 + 1440 * 4 = 6000 and its top 120 + 480 * 7 = 3480.
        const int column = i / 8;
        const int row = i % 8;
        QTest::addRow("Command1(%d) column %d row %d", i, column, row)
            << SlotName(i) << Twips(240 + 1440 * column, 120 + 480 * row, 1335, 375);
    }
    // The rows from here on are written out by hand, so that a mistake in the formula above cannot
    // hide behind the same mistake in the form. The one in pixels does the same for Twips.
    QTest::newRow("slot 7 bottom left") << SlotName(7) << Twips(240, 3480, 1335, 375);
    QTest::newRow("slot 8 top of second column") << SlotName(8) << Twips(1680, 120, 1335, 375);
    QTest::newRow("slot 39 bottom right") << SlotName(39) << Twips(6000, 3480, 1335, 375);
    QTest::newRow("slot 0 in pixels") << SlotName(0) << QRect(16, 8, 89, 25);
    QTest::newRow("Command2") << QStringLiteral("Command2") << Twips(4560, 3960, 1335, 375);
    QTest::newRow("Command3") << QStringLiteral("Command3") << Twips(6000, 3960, 1335, 375);
    QTest::newRow("Label1") << QStringLiteral("Label1") << Twips(240, 3960, 3735, 375);
    QTest::newRow("Check1") << QStringLiteral("Check1") << Twips(4200, 3960, 255, 255);
    QTest::newRow("Form1 client area") << QStringLiteral("Form1") << QRect(0, 0, 505, 296);
}

void Form1LayoutTest::geometry() {
    QFETCH(QString, control);
    QFETCH(QRect, expected);
    TestPanel& panel = *panel_;
    QWidget* const widget = Control(panel.form, control);
    QVERIFY(widget != nullptr);
    // The form's geometry() holds its place on the screen, so its rect(), which starts at 0, 0, is
    // compared instead. For the controls geometry() is relative to their parent.
    if (control == QLatin1String("Form1")) {
        QCOMPARE(widget->rect(), expected);
    } else {
        QCOMPARE(widget->geometry(), expected);
    }
}

void Form1LayoutTest::colours_data() {
    QTest::addColumn<QString>("control");
    // The palette role travels as an int and is cast back in colours(). Buttons are checked by
    // Button and ButtonText, the other controls by Window and WindowText.
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("expected");
    // The hexadecimal values in the remarks run blue, green, red from the high end, so 0x00FFC0C0
    // is blue 255 with green and red 192.
    const QColor paleGreen(192, 255, 192);  // 0x00C0FFC0
    const QColor paleBlue(192, 192, 255);   // 0x00FFC0C0
    for (int i = 0; i < 40; ++i) {
        QTest::addRow("Command1(%d) pale blue", i)
            << SlotName(i) << int(QPalette::Button) << paleBlue;
    }
    QTest::newRow("Form1 pale green")
        << QStringLiteral("Form1") << int(QPalette::Window) << paleGreen;
    QTest::newRow("Command2 light grey")
        << QStringLiteral("Command2") << int(QPalette::Button) << QColor(224, 224, 224);
    QTest::newRow("Command3 pale red")
        << QStringLiteral("Command3") << int(QPalette::Button) << QColor(255, 192, 192);
    QTest::newRow("Label1 pale green")
        << QStringLiteral("Label1") << int(QPalette::Window) << paleGreen;
    // Text in the colour of its background is what keeps the mode marker in Label1 invisible.
    QTest::newRow("Label1 text as its background")
        << QStringLiteral("Label1") << int(QPalette::WindowText) << paleGreen;
    QTest::newRow("Check1 pale green")
        << QStringLiteral("Check1") << int(QPalette::Window) << paleGreen;
    // Read from the application's palette rather than written as a number, so that these rows hold
    // under whatever theme the test runs.
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    QTest::newRow("slot text in the system colour")
        << SlotName(0) << int(QPalette::ButtonText) << buttonText;
    QTest::newRow("Command2 text in the system colour")
        << QStringLiteral("Command2") << int(QPalette::ButtonText) << buttonText;
    QTest::newRow("Command3 text in the system colour")
        << QStringLiteral("Command3") << int(QPalette::ButtonText) << buttonText;
    QTest::newRow("Check1 text in the toolkit's colour")
        << QStringLiteral("Check1") << int(QPalette::WindowText)
        << QApplication::palette().color(QPalette::WindowText);
}

void Form1LayoutTest::colours() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QColor, expected);
    TestPanel& panel = *panel_;
    QWidget* const widget = Control(panel.form, control);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->palette().color(static_cast<QPalette::ColorRole>(role)), expected);
    // A child widget paints its Window colour only when it fills its own background; without that
    // the palette entry would be right but not drawn.
    if (role == QPalette::Window) {
        QVERIFY(widget->autoFillBackground());
    }
}

// The palette checks in colours() do not show that a style really paints the colour, so these rows
// look at the pixels of one control of each kind.
void Form1LayoutTest::buttonsPaintTheirColour_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("expected");
    // Slot 3 is empty in SampleRecords, so no caption can reach the pixel that is read.
    QTest::newRow("slot button") << SlotName(3) << QColor(192, 192, 255);
    QTest::newRow("Command2") << QStringLiteral("Command2") << QColor(224, 224, 224);
    QTest::newRow("Command3") << QStringLiteral("Command3") << QColor(255, 192, 192);
    QTest::newRow("discard area") << QStringLiteral("Label1") << QColor(192, 255, 192);
}

void Form1LayoutTest::buttonsPaintTheirColour() {
    QFETCH(QString, control);
    QFETCH(QColor, expected);
    TestPanel& panel = *panel_;
    QVERIFY(QTest::qWaitForWindowExposed(&panel.form));
    panel.form.Label1()->setText(QStringLiteral("2"));  // the marker must not show either
    QWidget* const widget = Control(panel.form, control);
    QVERIFY(widget != nullptr);
    const QImage image = widget->grab().toImage();
    // Inside the bevel, left of any caption.
    QCOMPARE(image.pixelColor(5, image.height() / 2), expected);
    // The label is checked across its whole width, because the marker's text could lie anywhere
    // along the row.
    if (control == QLatin1String("Label1")) {
        for (int x = 0; x < image.width(); ++x) {
            QCOMPARE(image.pixelColor(x, image.height() / 2), expected);
        }
    }
}

void Form1LayoutTest::fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<qreal>("pointSize");
    // Tells whether the control was given a font of its own or takes the window's.
    QTest::addColumn<bool>("ownFont");
    QTest::newRow("Form1 8.25 point") << QStringLiteral("Form1") << 8.25 << true;
    for (int i = 0; i < 40; ++i) {
        QTest::addRow("Command1(%d) 9 point", i) << SlotName(i) << 9.0 << true;
    }
    // Command2 starts without a font of its own, so it follows Form1 at 8.25 points. It differs in
    // this from the slots, Command3, Label1 and Check1.
    QTest::newRow("Command2 the window's font") << QStringLiteral("Command2") << 8.25 << false;
    QTest::newRow("Command3 9 point") << QStringLiteral("Command3") << 9.0 << true;
    QTest::newRow("Label1 9 point") << QStringLiteral("Label1") << 9.0 << true;
    QTest::newRow("Check1 9 point") << QStringLiteral("Check1") << 9.0 << true;
}

void Form1LayoutTest::fonts() {
    QFETCH(QString, control);
    QFETCH(qreal, pointSize);
    QFETCH(bool, ownFont);
    TestPanel& panel = *panel_;
    QWidget* const widget = Control(panel.form, control);
    QVERIFY(widget != nullptr);
    const QFont font = widget->font();
    // family() gives back the name that was asked for, installed or not; the font really used
    // comes from QFontInfo below.
    QCOMPARE(font.family(), QStringLiteral("ＭＳ Ｐゴシック"));
    QCOMPARE(font.pointSizeF(), pointSize);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
    QVERIFY(!font.underline());
    QVERIFY(!font.strikeOut());
    // Qt sets this attribute when setFont is called on the widget itself. It tells an inherited
    // font from one set to the same values, which the size alone cannot.
    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), ownFont);
    // The name is not installed here: its proportional substitute stands in, under its
    // English or (with a Japanese locale) its Japanese name.
    const QString used = QFontInfo(font).family();
    // The test therefore needs that substitute installed and chosen by the system's font matching,
    // and it prints the family found when it fails.
    QVERIFY2(used == QStringLiteral("IPAPGothic") || used == QStringLiteral("IPA Pゴシック"),
             qPrintable(used));
}

void Form1LayoutTest::captions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slot 0 from the file") << SlotName(0) << QStringLiteral("売上集計");
    QTest::newRow("slot 7 from the file") << SlotName(7) << QStringLiteral("議事録");
    QTest::newRow("slot 8 from the file") << SlotName(8) << QStringLiteral("メモ");
    QTest::newRow("slot 39 from the file") << SlotName(39) << QStringLiteral("calc");
    QTest::newRow("empty slot") << SlotName(1) << QString();
    QTest::newRow("Command2 empty") << QStringLiteral("Command2") << QString();
    QTest::newRow("Command3 閉じる") << QStringLiteral("Command3") << QStringLiteral("閉じる");
    QTest::newRow("Label1 marker of normal mode") << QStringLiteral("Label1") << QString();
    QTest::newRow("Check1") << QStringLiteral("Check1") << QStringLiteral("Check1");
}

void Form1LayoutTest::captions() {
    QFETCH(QString, control);
    QFETCH(QString, expected);
    TestPanel& panel = *panel_;
    QWidget* const widget = Control(panel.form, control);
    QVERIFY(widget != nullptr);
    // The push buttons and the check box share QAbstractButton. Any other control in the table has
    // to be a QLabel, as the cast below is not checked for null.
    if (auto* const button = qobject_cast<QAbstractButton*>(widget)) {
        QCOMPARE(button->text(), expected);
    } else {
        QCOMPARE(qobject_cast<QLabel*>(widget)->text(), expected);
    }
}

void Form1LayoutTest::focusAndTabOrder() {
    TestPanel& panel = *panel_;
    // Keyboard focus belongs to the active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&panel.form));
    QCOMPARE(QApplication::focusWidget(), panel.form.Command1(0));

    QStringList expected;
    // Focus starts on slot 0, so the list begins with slot 1 and ends with slot 0: 39 slots, three
    // more controls and the return make 43 steps, which proves that the order closes into a ring.
    for (int i = 1; i < 40; ++i) {
        expected << SlotName(i);
    }
    expected << QStringLiteral("Command2") << QStringLiteral("Command3") << QStringLiteral("Check1")
             << SlotName(0);
    QStringList visited;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        // The key goes to whichever widget has the focus at that step, as it would from a real
        // keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    QCOMPARE(panel.form.Label1()->focusPolicy(), Qt::NoFocus);
}

void Form1LayoutTest::noDefaultButton() {
    TestPanel& panel = *panel_;
    const auto buttons = panel.form.findChildren<QPushButton*>();
    // The 40 slots with Command2 and Command3. Check1 is not counted, as a QCheckBox is no
    // QPushButton.
    QCOMPARE(buttons.size(), 42);
    for (const QPushButton* button : buttons) {
        // Both flags matter: an autoDefault button can become the default one when it gets the
        // focus, and Enter would then press it.
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
}

void Form1LayoutTest::dropSettings_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("acceptsDrops");
    // Only the slots take files dropped on them; a drop elsewhere on the window must be refused.
    for (int i = 0; i < 40; ++i) {
        QTest::addRow("Command1(%d) accepts drops", i) << SlotName(i) << true;
    }
    QTest::newRow("Command2 refuses") << QStringLiteral("Command2") << false;
    QTest::newRow("Command3 refuses") << QStringLiteral("Command3") << false;
    QTest::newRow("Label1 refuses") << QStringLiteral("Label1") << false;
    QTest::newRow("Check1 refuses") << QStringLiteral("Check1") << false;
    QTest::newRow("Form1 refuses") << QStringLiteral("Form1") << false;
}

void Form1LayoutTest::dropSettings() {
    QFETCH(QString, control);
    QFETCH(bool, acceptsDrops);
    TestPanel& panel = *panel_;
    QWidget* const widget = Control(panel.form, control);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->acceptDrops(), acceptsDrops);
}

void Form1LayoutTest::icon() {
    TestPanel& panel = *panel_;
    const QIcon icon = panel.form.windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    for (const QSize size : icon.availableSizes()) {
        // The ratio of 1.0 asks for exactly size pixels, whatever scale the screen or
        // QT_SCALE_FACTOR sets.
        const QImage image = icon.pixmap(size, 1.0).toImage();
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // transparent around the drawing
        // The set is compared as a whole, so a blended shade, such as smooth scaling from another
        // size would bring in, fails as surely as a missing colour.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours.insert(image.pixel(x, y));
            }
        }
        // Transparent, black outlines, white sheets, silver lines.
        QCOMPARE(colours,
                 (QSet<QRgb>{0u, qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(192, 192, 192)}));
    }
}

// With QT_SCALE_FACTOR the whole fixed layout is drawn at that scale, in device pixels.
void Form1LayoutTest::scaleFactor() {
    TestPanel& panel = *panel_;
    QVERIFY(QTest::qWaitForWindowExposed(&panel.form));
    // Without the variable the scale is 1 and the same checks apply to the plain layout.
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(panel.form.devicePixelRatioF(), scale);
    const QPixmap shot = panel.form.grab();
    // The grabbed pixmap counts device pixels while the form's size stays in logical ones: at
    // scale 2 the pixmap is 1010 by 592 and the form still 505 by 296.
    QCOMPARE(shot.size(), QSize(505, 296) * scale);
    QCOMPARE(panel.form.size(), QSize(505, 296));
    // Slot 0's face fills its button at the scaled size, bevel aside.
    const QImage image = shot.toImage();
    // At scale 2 the slot starts at 32, 16 and is 178 by 50. The face is then read at x = 32 + 6 =
    // 38, past the bevel.
    const QRect slot = QRect(QPoint(16, 8) * scale, QSize(89, 25) * scale);
    QCOMPARE(image.pixelColor(slot.left() + int(3 * scale), slot.center().y()),
             QColor(192, 192, 255));
    // One pixel left of the slot must still be the form's green, so the button's edge lies where
    // the scaled layout puts it.
    QCOMPARE(image.pixelColor(slot.left() - 1, slot.center().y()), QColor(192, 255, 192));
}

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
