// The window as it first shows: geometry, colours, fonts, captions, tab order, focus.
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <memory>

#include "panel/layout.h"
#include "support/sample_records.h"
#include "test_panel.h"
#include "window/qt/colour_button.h"
#include "window/qt/slot_button.h"

using brennik::Form1;
using brennik::test::TestPanel;

namespace {

// findChild looks only below the form, so the form itself is handled apart, and the const_cast
// gives both cases the same return type. An unknown name gives null, which the tests check before
// they use the widget.
QWidget* Control(const Form1& form, const QString& name) {
    if (name == QLatin1String("Form1")) {
        return const_cast<Form1*>(&form);
    }
    return form.findChild<QWidget*>(name);
}

// Gives the object name under which the form holds a slot, such as Command1_13 for slot 13.
QString SlotName(int index) {
    return QStringLiteral("Command1_%1").arg(index);
}

QRect RectOf(const brennik::panel::TwipsRect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

// The place of the named control in the layout table the window is built from.
QRect TableTwips(const QString& name) {
    // The form is not one of the controls in the table. Its row is compared with the client area,
    // which leaves out the frame and the title bar.
    if (name == QLatin1String("Form1")) {
        return RectOf(brennik::panel::Form1Layout().client);
    }
    // The 40 slots share one control name in the table and differ by index, so their names are put
    // together with SlotName before they are compared.
    for (const brennik::panel::ControlLayout& control : brennik::panel::Form1Controls()) {
        const QString controlName =
            control.name == brennik::panel::ControlName::Command1
                ? SlotName(control.index)
                : QStringView(brennik::panel::NameText(control.name)).toString();
        if (controlName == name) {
            return RectOf(control.rect);
        }
    }
    // An unknown name gives an empty rectangle, which matches no row of kPlaces, so geometry()
    // fails instead of passing over the control.
    return {};
}

// Where each control stands: left, top, width and height in twips as the layout table gives
// them, and in pixels at 96 dpi (device-independent pixels at any scale).
struct Place {
    const char* row;
    const char* control;
    // An inch is 1440 twips, so at 96 dpi a pixel is 15 twips: the slot width of 1335 gives 89
    // pixels and the height of 375 gives 25.
    QRect twips;
    QRect pixels;
};

// Columns are 1440 twips (96 pixels) apart and rows 480 twips (32 pixels), with eight slots to a
// column. Slot 13 is in column 1 and row 5, both counted from 0: left 240 + 1440 = 1680, top 120 +
// 5 * 480 = 2520. The numbers are written out and not calculated, so a change to the layout table
// has to be made here as well.
const Place kPlaces[] = {
    {"Command1(0) top left", "Command1_0", {240, 120, 1335, 375}, {16, 8, 89, 25}},
    {"Command1(1)", "Command1_1", {240, 600, 1335, 375}, {16, 40, 89, 25}},
    {"Command1(2)", "Command1_2", {240, 1080, 1335, 375}, {16, 72, 89, 25}},
    {"Command1(3)", "Command1_3", {240, 1560, 1335, 375}, {16, 104, 89, 25}},
    {"Command1(4)", "Command1_4", {240, 2040, 1335, 375}, {16, 136, 89, 25}},
    {"Command1(5)", "Command1_5", {240, 2520, 1335, 375}, {16, 168, 89, 25}},
    {"Command1(6)", "Command1_6", {240, 3000, 1335, 375}, {16, 200, 89, 25}},
    {"Command1(7) bottom left", "Command1_7", {240, 3480, 1335, 375}, {16, 232, 89, 25}},
    {"Command1(8) top of column 2", "Command1_8", {1680, 120, 1335, 375}, {112, 8, 89, 25}},
    {"Command1(9)", "Command1_9", {1680, 600, 1335, 375}, {112, 40, 89, 25}},
    {"Command1(10)", "Command1_10", {1680, 1080, 1335, 375}, {112, 72, 89, 25}},
    {"Command1(11)", "Command1_11", {1680, 1560, 1335, 375}, {112, 104, 89, 25}},
    {"Command1(12)", "Command1_12", {1680, 2040, 1335, 375}, {112, 136, 89, 25}},
    {"Command1(13)", "Command1_13", {1680, 2520, 1335, 375}, {112, 168, 89, 25}},
    {"Command1(14)", "Command1_14", {1680, 3000, 1335, 375}, {112, 200, 89, 25}},
    {"Command1(15)", "Command1_15", {1680, 3480, 1335, 375}, {112, 232, 89, 25}},
    {"Command1(16)", "Command1_16", {3120, 120, 1335, 375}, {208, 8, 89, 25}},
    {"Command1(17)", "Command1_17", {3120, 600, 1335, 375}, {208, 40, 89, 25}},
    {"Command1(18)", "Command1_18", {3120, 1080, 1335, 375}, {208, 72, 89, 25}},
    {"Command1(19)", "Command1_19", {3120, 1560, 1335, 375}, {208, 104, 89, 25}},
    {"Command1(20)", "Command1_20", {3120, 2040, 1335, 375}, {208, 136, 89, 25}},
    {"Command1(21)", "Command1_21", {3120, 2520, 1335, 375}, {208, 168, 89, 25}},
    {"Command1(22)", "Command1_22", {3120, 3000, 1335, 375}, {208, 200, 89, 25}},
    {"Command1(23)", "Command1_23", {3120, 3480, 1335, 375}, {208, 232, 89, 25}},
    {"Command1(24)", "Command1_24", {4560, 120, 1335, 375}, {304, 8, 89, 25}},
    {"Command1(25)", "Command1_25", {4560, 600, 1335, 375}, {304, 40, 89, 25}},
    {"Command1(26)", "Command1_26", {4560, 1080, 1335, 375}, {304, 72, 89, 25}},
    {"Command1(27)", "Command1_27", {4560, 1560, 1335, 375}, {304, 104, 89, 25}},
    {"Command1(28)", "Command1_28", {4560, 2040, 1335, 375}, {304, 136, 89, 25}},
    {"Command1(29)", "Command1_29", {4560, 2520, 1335, 375}, {304, 168, 89, 25}},
    {"Command1(30)", "Command1_30", {4560, 3000, 1335, 375}, {304, 200, 89, 25}},
    {"Command1(31)", "Command1_31", {4560, 3480, 1335, 375}, {304, 232, 89, 25}},
    {"Command1(32)", "Command1_32", {6000, 120, 1335, 375}, {400, 8, 89, 25}},
    {"Command1(33)", "Command1_33", {6000, 600, 1335, 375}, {400, 40, 89, 25}},
    {"Command1(34)", "Command1_34", {6000, 1080, 1335, 375}, {400, 72, 89, 25}},
    {"Command1(35)", "Command1_35", {6000, 1560, 1335, 375}, {400, 104, 89, 25}},
    {"Command1(36)", "Command1_36", {6000, 2040, 1335, 375}, {400, 136, 89, 25}},
    {"Command1(37)", "Command1_37", {6000, 2520, 1335, 375}, {400, 168, 89, 25}},
    {"Command1(38)", "Command1_38", {6000, 3000, 1335, 375}, {400, 200, 89, 25}},
    {"Command1(39) bottom right", "Command1_39", {6000, 3480, 1335, 375}, {400, 232, 89, 25}},
    {"Command2", "Command2", {4560, 3960, 1335, 375}, {304, 264, 89, 25}},
    {"Command3", "Command3", {6000, 3960, 1335, 375}, {400, 264, 89, 25}},
    {"Label1", "Label1", {240, 3960, 3735, 375}, {16, 264, 249, 25}},
    {"Check1", "Check1", {4200, 3960, 255, 255}, {280, 264, 17, 17}},
    {"Form1 client area", "Form1", {0, 0, 7575, 4440}, {0, 0, 505, 296}},
};

// The sample slots and the corners of the grid.
brennik::test::SlotRecords LayoutRecords() {
    using brennik::test::Doc;
    // Slots 0, 8 and 39 are given captions of their own here, while the others keep what the
    // sample has. captions_data() expects texts from both.
    return brennik::test::With(brennik::test::SampleRecords(),
                               {{0, {u"売上集計", Doc(u"sales.xls")}},
                                {8, {u"週報", Doc(u"weekly.doc")}},
                                {39, {u"calc", u"/usr/bin/calc.exe"}}});
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test and each table row, so every check
// looks at a freshly started panel. Most tests are tables: the function ending in _data lists
// control names with expected values, and the test finds the widget through Control() and compares
// one property of it.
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
    // Declared before panel_, so it is destroyed after the panel that was built on it.
    brennik::test::SettingsFolder folder_;
    // Each test (each row of a table) looks at a panel of its own, started.
    std::unique_ptr<TestPanel> panel_;
};

void Form1LayoutTest::init() {
    // The records must be in the folder before Start(), because the captions under test come from
    // that file.
    folder_.WriteRecords(LayoutRecords());
    panel_ = std::make_unique<TestPanel>(folder_);
    panel_->form.Start();
}

void Form1LayoutTest::cleanup() {
    // Runs after a failed test too. Without it, init() would build the next panel while the old
    // window still existed, and the two could compete for activation and focus.
    panel_.reset();
}

void Form1LayoutTest::window() {
    TestPanel& panel = *panel_;
    // The size of the frame is known only after the window system has shown the window, and the
    // check for the centre below needs it.
    QVERIFY(QTest::qWaitForWindowExposed(&panel.form));
    QCOMPARE(panel.form.windowTitle(), QStringLiteral("Brennik"));
    QCOMPARE(panel.form.size(), QSize(505, 296));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(panel.form.minimumSize(), panel.form.maximumSize());
    const QRect screen = panel.form.screen()->availableGeometry();
    // Centred on the screen, give or take the frame that the window system adds.
    const QSize frame = panel.form.frameGeometry().size() - panel.form.size();
    const QPoint offset = panel.form.geometry().center() - screen.center();
    QVERIFY(qAbs(offset.x()) <= frame.width() + 1);
    QVERIFY(qAbs(offset.y()) <= frame.height() + 1);
    QCOMPARE(panel.form.Label1()->text(), QString());
    QVERIFY(!panel.form.Check1()->isChecked());
    // The settings file can be read here, so starting must not bring up a message.
    QVERIFY(panel.messages.messages.empty());
}

void Form1LayoutTest::geometry_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    for (const Place& place : kPlaces) {
        QTest::newRow(place.row) << QString::fromLatin1(place.control) << place.twips
                                 << place.pixels;
    }
}

void Form1LayoutTest::geometry() {
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    TestPanel& panel = *panel_;
    QWidget* const widget = Control(panel.form, control);
    QVERIFY(widget != nullptr);
    // The layout table is compared with the written twips and the widget with the written pixels,
    // so a failure shows whether the table or the conversion is off.
    QCOMPARE(TableTwips(control), twips);
    // The geometry() of a window includes its position on the screen, which the window system
    // decides. rect() starts at 0, 0 and leaves only the size to compare.
    if (control == QLatin1String("Form1")) {
        QCOMPARE(widget->rect(), pixels);
    } else {
        QCOMPARE(widget->geometry(), pixels);
    }
}

void Form1LayoutTest::colours_data() {
    QTest::addColumn<QString>("control");
    // The palette role is kept as int in the table and cast back to QPalette::ColorRole in the
    // test.
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("expected");
    const QColor paleGreen(192, 255, 192);  // 0x00C0FFC0
    // These values hold blue in the highest of the three bytes: 0x00FFC0C0 is blue 255, green 192
    // and red 192. The green above reads the same in either order.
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
    // The label holds the mode marker "2" as its text. Drawn in the colour of its background, the
    // marker cannot be seen.
    QTest::newRow("Label1 text as its background")
        << QStringLiteral("Label1") << int(QPalette::WindowText) << paleGreen;
    QTest::newRow("Check1 pale green")
        << QStringLiteral("Check1") << int(QPalette::Window) << paleGreen;
    // The system's text colour depends on the platform and its theme, so it is read from the
    // application's palette and not written as a number.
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
    // A child widget does not paint its Window colour unless autoFillBackground is on. The palette
    // alone could be right while the control still showed something else.
    if (role == QPalette::Window) {
        QVERIFY(widget->autoFillBackground());
    }
}

void Form1LayoutTest::buttonsPaintTheirColour_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("slot button") << SlotName(3) << QColor(192, 192, 255);
    QTest::newRow("Command2") << QStringLiteral("Command2") << QColor(224, 224, 224);
    QTest::newRow("Command3") << QStringLiteral("Command3") << QColor(255, 192, 192);
    QTest::newRow("discard area") << QStringLiteral("Label1") << QColor(192, 255, 192);
}

// colours() reads the palette; this test reads painted pixels, because a style may draw a button
// without using its palette colour.
void Form1LayoutTest::buttonsPaintTheirColour() {
    QFETCH(QString, control);
    QFETCH(QColor, expected);
    TestPanel& panel = *panel_;
    QVERIFY(QTest::qWaitForWindowExposed(&panel.form));
    // The label is empty in normal mode, so the marker is put in by hand. Otherwise the scan of
    // the label would have no text to find.
    panel.form.Label1()->setText(QStringLiteral("2"));  // the marker must not show either
    QWidget* const widget = Control(panel.form, control);
    QVERIFY(widget != nullptr);
    const QImage image = widget->grab().toImage();
    // Inside the bevel, left of any caption.
    QCOMPARE(image.pixelColor(5, image.height() / 2), expected);
    if (control == QLatin1String("Label1")) {
        // Goes through the whole middle line of the label, where one pixel in another colour would
        // give the marker away.
        for (int x = 0; x < image.width(); ++x) {
            QCOMPARE(image.pixelColor(x, image.height() / 2), expected);
        }
    }
}

void Form1LayoutTest::fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<qreal>("pointSize");
    // True when the control has been given a font itself, false when it takes the window's font.
    QTest::addColumn<bool>("ownFont");
    // At 96 dpi, 8.25 points are 11 pixels and 9 points are 12, as a point is 1/72 inch.
    QTest::newRow("Form1 8.25 point") << QStringLiteral("Form1") << 8.25 << true;
    for (int i = 0; i < 40; ++i) {
        QTest::addRow("Command1(%d) 9 point", i) << SlotName(i) << 9.0 << true;
    }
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
    // This is the family that was asked for. It stays in the QFont even when the system has no
    // such font.
    QCOMPARE(font.family(), QStringLiteral("ＭＳ Ｐゴシック"));
    QCOMPARE(font.pointSizeF(), pointSize);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
    QVERIFY(!font.underline());
    QVERIFY(!font.strikeOut());
    // Qt sets WA_SetFont when setFont() is called on the widget. For Command2 it must be clear, so
    // that the size of 8.25 comes from the window and follows it if it changes.
    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), ownFont);
    // The name is not installed here: its proportional substitute stands in, under its
    // English or (with a Japanese locale) its Japanese name.
    const QString used = QFontInfo(font).family();
    QVERIFY2(used == QStringLiteral("IPAPGothic") || used == QStringLiteral("IPA Pゴシック"),
             qPrintable(used));
}

void Form1LayoutTest::captions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slot 0 from the file") << SlotName(0) << QStringLiteral("売上集計");
    QTest::newRow("slot 3 from the file") << SlotName(3) << QStringLiteral("売上");
    QTest::newRow("slot 7 from the file") << SlotName(7) << QStringLiteral("議事録");
    QTest::newRow("slot 8 from the file") << SlotName(8) << QStringLiteral("週報");
    QTest::newRow("slot 39 from the file") << SlotName(39) << QStringLiteral("calc");
    QTest::newRow("empty slot") << SlotName(1) << QString();
    QTest::newRow("Command2 empty") << QStringLiteral("Command2") << QString();
    QTest::newRow("Command3 閉じる") << QStringLiteral("Command3") << QStringLiteral("閉じる");
    QTest::newRow("Label1 marker of normal mode") << QStringLiteral("Label1") << QString();
    // The box's own text is "Check1". The longer name that a screen reader reads is checked by the
    // keyboard tests.
    QTest::newRow("Check1") << QStringLiteral("Check1") << QStringLiteral("Check1");
}

void Form1LayoutTest::captions() {
    QFETCH(QString, control);
    QFETCH(QString, expected);
    TestPanel& panel = *panel_;
    QWidget* const widget = Control(panel.form, control);
    QVERIFY(widget != nullptr);
    // The slots, Command2, Command3 and the check box are all QAbstractButtons, which leaves
    // Label1 for the other branch. The table may name only buttons and labels, since the result of
    // the second cast is used without a check.
    if (auto* const button = qobject_cast<QAbstractButton*>(widget)) {
        QCOMPARE(button->text(), expected);
    } else {
        QCOMPARE(qobject_cast<QLabel*>(widget)->text(), expected);
    }
}

void Form1LayoutTest::focusAndTabOrder() {
    TestPanel& panel = *panel_;
    QVERIFY(QTest::qWaitForWindowActive(&panel.form));
    // Slot 0 has the focus from the start, without a click or a key, and the walk below begins
    // from it.
    QCOMPARE(QApplication::focusWidget(), panel.form.Command1(0));

    QStringList expected;
    // Starts at 1 because slot 0 already has the focus; it comes last in the list, where the walk
    // returns to it. That makes 39 slots, three other controls and slot 0 again: 43 steps.
    for (int i = 1; i < 40; ++i) {
        expected << SlotName(i);
    }
    expected << QStringLiteral("Command2") << QStringLiteral("Command3") << QStringLiteral("Check1")
             << SlotName(0);
    QStringList visited;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        // Each Tab goes to the control that has the focus at that moment, so one wrong step in the
        // order shows in all the names after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    // The label is not in the list above: it must take the focus neither by Tab nor by a click.
    QCOMPARE(panel.form.Label1()->focusPolicy(), Qt::NoFocus);
}

void Form1LayoutTest::noDefaultButton() {
    TestPanel& panel = *panel_;
    const auto buttons = panel.form.findChildren<QPushButton*>();
    // The 40 slots, Command2 and Command3. The check box is not a QPushButton and is not counted.
    QCOMPARE(buttons.size(), 42);
    for (const QPushButton* button : buttons) {
        // A default button would answer Return while another control has the focus. autoDefault is
        // checked as well, because with it a button can become the default by taking the focus.
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
}

void Form1LayoutTest::dropSettings_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("acceptsDrops");
    for (int i = 0; i < 40; ++i) {
        QTest::addRow("Command1(%d) accepts drops", i) << SlotName(i) << true;
    }
    QTest::newRow("Command2 refuses") << QStringLiteral("Command2") << false;
    QTest::newRow("Command3 refuses") << QStringLiteral("Command3") << false;
    QTest::newRow("Label1 refuses") << QStringLiteral("Label1") << false;
    QTest::newRow("Check1 refuses") << QStringLiteral("Check1") << false;
    // The form has to refuse as well: Qt offers a drop that a child does not accept to the child's
    // parents, so otherwise a file dropped on Command2 or on the background would reach the form.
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
    // The list is compared in order, 32 before 16. The extra parentheses keep the commas inside
    // the braces from being read as separate arguments of the macro.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    for (const QSize size : icon.availableSizes()) {
        // The ratio of 1.0 asks for the picture in plain pixels, so the size check below also
        // holds when the tests run with a scale factor.
        const QImage image = icon.pixmap(size, 1.0).toImage();
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // transparent around the drawing
        // Collects each colour that occurs in the picture. Comparing sets demands that all four
        // occur at both sizes and that no others do, so smoothed edges with in-between colours
        // would fail.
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
    // Qt reads the variable when the application starts, so another scale needs another run of the
    // program with the variable set. Without it the scale is 1.
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(panel.form.devicePixelRatioF(), scale);
    const QPixmap shot = panel.form.grab();
    // The picture is measured in device pixels. At scale 2 it is 1010 by 592, while the form's own
    // size, checked next, stays 505 by 296.
    QCOMPARE(shot.size(), QSize(505, 296) * scale);
    QCOMPARE(panel.form.size(), QSize(505, 296));
    // Slot 0's face fills its button at the scaled size, bevel aside.
    const QImage image = shot.toImage();
    // Slot 0 in device pixels: at scale 2 it starts at 32, 16 and measures 178 by 50.
    const QRect slot = QRect(QPoint(16, 8) * scale, QSize(89, 25) * scale);
    // Three layout pixels in from the left edge, past the bevel: x = 32 + 6 = 38 at scale 2.
    QCOMPARE(image.pixelColor(slot.left() + int(3 * scale), slot.center().y()),
             QColor(192, 192, 255));
    // One device pixel to the left of the slot the form's green must show, so the button neither
    // starts too early nor spills over its edge.
    QCOMPARE(image.pixelColor(slot.left() - 1, slot.center().y()), QColor(192, 255, 192));
}

// This defines a main() of its own, as the keyboard tests do, so the two files have to be built as
// separate programs.
QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
