// The keyboard and assistive technologies on the Qt window: Space, Return and the press
// action open the focused slot as a click does; in edit mode Ctrl+arrows, Delete and Ctrl+V
// make the mouse's gestures; the names, descriptions and states a screen reader reads.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "support/sample_records.h"
#include "test_panel.h"
#include "window/qt/colour_button.h"
#include "window/qt/slot_button.h"

using brennik::test::Captions;
using brennik::test::ClickCommand2;
using brennik::test::Doc;
using brennik::test::NotepadOn;
using brennik::test::QBytes;
using brennik::test::SampleRecords;
using brennik::test::SettingsBytes;
using brennik::test::SlotRecords;
using brennik::test::StartShown;
using brennik::test::TestPanel;
using brennik::test::With;

namespace {

// The sample slots and one whose caption holds a mnemonic's "&".
SlotRecords KeyboardRecords() {
    // Slot 9 gets "R&D", in which Qt would read Alt+D as a shortcut.
    // aMnemonicInACaptionOpensNothing needs that caption, and pasteRegistersTheCopiedFile builds
    // its expected file from these same records.
    return With(SampleRecords(), {{9, {u"R&D", Doc(u"research.txt")}}});
}

// The panel shown and active, with the focus on slot button index.
void FocusSlot(TestPanel& panel, int index) {
    // A QVERIFY that fails in here returns from this helper and not from the test that called it;
    // the test is marked as failed but its next lines still run.
    StartShown(panel);
    // hasFocus() is true only in the active window, so the focus can be set and checked once the
    // window system has activated the form.
    QVERIFY(QTest::qWaitForWindowActive(&panel.form));
    panel.form.Command1(index)->setFocus();
    QVERIFY(panel.form.Command1(index)->hasFocus());
}

// Asks each of the 40 slots in turn and gives -1 when none has the focus, for example when it is
// on Command2. Comparing with a slot number therefore also shows that the focus stayed in the
// grid.
int FocusedSlot(const TestPanel& panel) {
    for (int i = 0; i < 40; ++i) {
        if (panel.form.Command1(i)->hasFocus()) {
            return i;
        }
    }
    return -1;
}

// Qt keeps the interface in its own cache and owns it, so callers must not delete it.
QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

QString Said(QWidget* widget, QAccessible::Text what) {
    return Accessible(widget)->text(what);
}

}  // namespace

// Qt Test runs the private slots as tests, with init() before each test and before each row of a
// table. A function ending in _data fills the table for the test of the same name, and the test
// reads its row with QFETCH. Most tests build a local TestPanel on folder_, send keys to a slot,
// then compare the calls recorded by the panel's client, the captions, the focus and the bytes of
// the settings file.
class Form1KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pressOpensTheFocusedSlot_data();
    void pressOpensTheFocusedSlot();
    void pressOnAnEmptySlotOpensNothing();
    void heldReturnOpensOnce_data();
    void heldReturnOpensOnce();
    void spaceTwiceInADoubleClickOpensOnce();
    void aMnemonicInACaptionOpensNothing();
    void pressActionOfAnAssistiveTechnologyOpens();
    void editKeys_data();
    void editKeys();
    void editKeysDoNothingInNormalMode_data();
    void editKeysDoNothingInNormalMode();
    void plainArrowsMoveTheFocusThroughTheGrid_data();
    void plainArrowsMoveTheFocusThroughTheGrid();
    void arrowsWithShiftDoNothing();
    void focusMarkShowsOnTheControlReachedWithTab_data();
    void focusMarkShowsOnTheControlReachedWithTab();
    void pasteRegistersTheCopiedFile();
    void pastedTextChangesNothing();
    void namesStatesAndDescriptions();
    void slotsOfAnUnreadFileAreDescribed();
    void theModeStateDoesNotShow();

private:
    // Shared by the tests of this class. The panels are locals of the test functions, so the
    // folder outlives each of them.
    brennik::test::SettingsFolder folder_;
};

// Writes the records afresh before each row, so a swap, a Delete or a paste saved by one row is
// not seen by the next.
void Form1KeyboardTest::init() {
    folder_.WriteRecords(KeyboardRecords());
}

void Form1KeyboardTest::pressOpensTheFocusedSlot_data() {
    // Keys travel through the table as int and are cast back to Qt::Key in the test. The type
    // given to QFETCH must be exactly the column's type, or the test aborts.
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

void Form1KeyboardTest::pressOpensTheFocusedSlot() {
    QFETCH(int, key);
    TestPanel panel(folder_);
    FocusSlot(panel, 5);
    QTest::keyClick(panel.form.Command1(5), static_cast<Qt::Key>(key));
    // The whole list of calls is compared, so opening the slot twice, or opening another one as
    // well, fails too.
    QCOMPARE(panel.client.calls(), NotepadOn(Doc(u"memo.txt")));
    QVERIFY(panel.form.Ended());  // the stay-open box is clear
}

// Return held down on a slot, with the stay-open box ticked, opens it once: the repeats come
// flagged by Qt, or (as X11 repeats a key, and Qt does not always see it) as a release and a
// press at one moment. A press a second later, after a real release, opens again.
void Form1KeyboardTest::heldReturnOpensOnce_data() {
    QTest::addColumn<bool>("flagged");
    QTest::newRow("repeats flagged by Qt") << true;
    QTest::newRow("release and press at one moment") << false;
}

void Form1KeyboardTest::heldReturnOpensOnce() {
    QFETCH(bool, flagged);
    TestPanel panel(folder_);
    FocusSlot(panel, 5);
    panel.form.Check1()->setChecked(true);
    QWidget* const slot = panel.form.Command1(5);
    // Builds the events by hand because the test needs to choose the auto-repeat flag and the
    // timestamp itself, in milliseconds. sendEvent delivers before it returns, so the event can
    // live on the stack.
    const auto send = [slot](QEvent::Type type, bool repeat, quint64 time) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(time);
        QApplication::sendEvent(slot, &event);
    };
    send(QEvent::KeyPress, false, 10000);
    // Runs from 10600 to 11960 in steps of 40, which makes 35 pairs of a release and a press with
    // the same timestamp. In the unflagged row that equal time is what tells a repeat from a real
    // release.
    for (quint64 time = 10600; time < 12000; time += 40) {
        send(QEvent::KeyRelease, flagged, time);
        send(QEvent::KeyPress, flagged, time);
    }
    // The real release comes 50 ms after the last repeated press and has no press at its own
    // moment, so it ends the hold.
    send(QEvent::KeyRelease, false, 12010);
    QCOMPARE(panel.client.calls(), NotepadOn(Doc(u"memo.txt")));
    // This press comes 990 ms after the real release and must count as a new one.
    send(QEvent::KeyPress, false, 13000);
    send(QEvent::KeyRelease, false, 13080);
    // One opening adds a fixed number of calls, so twice that number means the slot was opened
    // exactly once more.
    QCOMPARE(panel.client.calls().size(), 2 * NotepadOn(Doc(u"memo.txt")).size());
    QVERIFY(!panel.form.Ended());
}

// Space pressed twice as quick as a double click, with the stay-open box ticked, opens once;
// once more a while later, again.
void Form1KeyboardTest::spaceTwiceInADoubleClickOpensOnce() {
    TestPanel panel(folder_);
    FocusSlot(panel, 5);
    panel.form.Check1()->setChecked(true);
    QWidget* const slot = panel.form.Command1(5);
    // One tap is a press at the given time and a release 60 ms later, neither flagged as a repeat,
    // so only the timing can tell the taps apart.
    const auto tap = [slot](quint64 time) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            event.setTimestamp(time + (type == QEvent::KeyRelease ? 60 : 0));
            QApplication::sendEvent(slot, &event);
        }
    };
    tap(20000);
    // The second press is 150 ms after the first and 90 ms after its release, so it falls inside a
    // double click.
    tap(20150);
    QCOMPARE(panel.client.calls(), NotepadOn(Doc(u"memo.txt")));
    // This tap starts 1850 ms after the previous one, too late to belong to the same double click.
    tap(22000);
    QCOMPARE(panel.client.calls().size(), 2 * NotepadOn(Doc(u"memo.txt")).size());
}

void Form1KeyboardTest::pressOnAnEmptySlotOpensNothing() {
    TestPanel panel(folder_);
    FocusSlot(panel, 6);
    QTest::keyClick(panel.form.Command1(6), Qt::Key_Space);
    QVERIFY(panel.client.calls().empty());
    // The stay-open box is clear here, so a slot that opened something would also have ended the
    // panel. An empty slot must leave it open.
    QVERIFY(!panel.form.Ended());
}

// Only the focused slot answers keys: Alt with the letter after a "&" of a caption does not
// click that slot.
void Form1KeyboardTest::aMnemonicInACaptionOpensNothing() {
    TestPanel panel(folder_);
    // The focus is on slot 6, which is empty. If anything opens, it was the shortcut of slot 9 and
    // not the focused slot answering the key.
    FocusSlot(panel, 6);
    // Through the window, as the system delivers keys: shortcuts are looked up on the way.
    QTest::keyClick(panel.form.windowHandle(), Qt::Key_D, Qt::AltModifier);
    QVERIFY(!panel.form.Command1(9)->isDown());  // a shortcut's click shows it held down first
    QTest::qWait(300);                           // and clicks a tenth of a second later
    QVERIFY(panel.client.calls().empty());
    QVERIFY(!panel.form.Ended());
}

void Form1KeyboardTest::pressActionOfAnAssistiveTechnologyOpens() {
    TestPanel panel(folder_);
    // The slot is not given the focus, since an assistive technology can press a button that does
    // not have it.
    StartShown(panel);
    panel.form.Check1()->setChecked(true);
    QAccessibleActionInterface* const actions =
        Accessible(panel.form.Command1(7))->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press may take effect only after doAction() has returned, so this keeps the event loop
    // running and polls until the first call arrives.
    QTRY_VERIFY(!panel.client.calls().empty());
    QCOMPARE(panel.client.calls(), NotepadOn(Doc(u"minutes.txt")));
    QVERIFY(!panel.form.Ended());  // the stay-open box is ticked
}

void Form1KeyboardTest::editKeys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // -1 means that the caption is gone from the grid, as after Delete. When to equals from, the
    // key must change nothing.
    QTest::addColumn<int>("to");  // the slot that shows from's caption afterwards
    QTest::addColumn<int>("focus");
    const int ctrl = Qt::ControlModifier;
    // Slots are numbered down the columns, eight to a column. Up and Down therefore change the
    // number by 1, and Left and Right by 8, as from 5 to 13 below.
    QTest::newRow("Ctrl+Down from 3 swaps with 4") << 3 << int(Qt::Key_Down) << ctrl << 4 << 4;
    QTest::newRow("Ctrl+Up from 7 swaps with 6") << 7 << int(Qt::Key_Up) << ctrl << 6 << 6;
    QTest::newRow("Ctrl+Right from 5 swaps with 13") << 5 << int(Qt::Key_Right) << ctrl << 13 << 13;
    // Slot 3 is in the first column, and 3 - 8 is no slot, so the key must leave caption, focus
    // and file alone.
    QTest::newRow("Ctrl+Left at the left edge stays") << 3 << int(Qt::Key_Left) << ctrl << 3 << 3;
    // Qt adds KeypadModifier to arrows typed on the keypad, so a check for exactly ControlModifier
    // would miss this key.
    QTest::newRow("Ctrl+Down on the keypad")
        << 3 << int(Qt::Key_Down) << int(Qt::ControlModifier | Qt::KeypadModifier) << 4 << 4;
    QTest::newRow("Delete clears") << 5 << int(Qt::Key_Delete) << 0 << -1 << 5;
}

void Form1KeyboardTest::editKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    QFETCH(int, focus);
    TestPanel panel(folder_);
    FocusSlot(panel, from);
    ClickCommand2(panel);
    // The focus is set again so that the row does not depend on where the click on the mode button
    // left it.
    panel.form.Command1(from)->setFocus();
    // Both captions and the file are read before the key is sent, as they are what a swap is
    // measured against.
    const QString caption = panel.form.Command1(from)->text();
    const QString other = to >= 0 ? panel.form.Command1(to)->text() : QString();
    const QByteArray file = QBytes(folder_.Bytes());

    QTest::keyClick(panel.form.Command1(from), static_cast<Qt::Key>(key),
                    Qt::KeyboardModifiers(modifiers));

    if (to >= 0) {
        // A swap must show in both slots. When to equals from, caption and other are the same
        // text, and the two lines together ask that nothing changed.
        QCOMPARE(panel.form.Command1(to)->text(), caption);
        QCOMPARE(panel.form.Command1(from)->text(), other);
    } else {
        QCOMPARE(panel.form.Command1(from)->text(), QString());
    }
    QCOMPARE(FocusedSlot(panel), focus);
    QCOMPARE(QBytes(folder_.Bytes()), file);  // reaches the file when edit mode is left
    QVERIFY(panel.client.calls().empty());
    // The second click leaves edit mode, which is when a swap or a Delete is saved.
    ClickCommand2(panel);
    // The file must differ exactly when the row moves or clears something: 3 to 4 and 5 to -1
    // expect a change, 3 to 3 expects the same bytes.
    QCOMPARE(QBytes(folder_.Bytes()) != file, to != from);
}

void Form1KeyboardTest::editKeysDoNothingInNormalMode_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("focus");
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << int(Qt::ControlModifier) << 3;
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << 3;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << 3;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << 3;
    // A plain arrow moves the focus, as it did before.
    QTest::newRow("Down without Ctrl") << int(Qt::Key_Down) << 0 << 4;
}

void Form1KeyboardTest::editKeysDoNothingInNormalMode() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, focus);
    // The clipboard holds a file in each row, so that Ctrl+V would have something to register if
    // normal mode let it through. setMimeData takes ownership of the object, so it is not deleted
    // here.
    auto* const copied = new QMimeData;
    copied->setUrls({QUrl::fromLocalFile(QStringLiteral("/srv/docs/report.xls"))});
    QGuiApplication::clipboard()->setMimeData(copied);
    TestPanel panel(folder_);
    FocusSlot(panel, 3);
    const auto before = Captions(panel.form);
    const QByteArray file = QBytes(folder_.Bytes());
    QTest::keyClick(panel.form.Command1(3), static_cast<Qt::Key>(key),
                    Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Captions(panel.form), before);
    QCOMPARE(FocusedSlot(panel), focus);
    QCOMPARE(QBytes(folder_.Bytes()), file);
    QVERIFY(panel.client.calls().empty());
}

void Form1KeyboardTest::plainArrowsMoveTheFocusThroughTheGrid_data() {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("focus");
    // Each of the eight moves is listed once for each mode, which gives 16 rows with the same
    // expected focus in both.
    for (const bool edit : {false, true}) {
        const char* const mode = edit ? "edit mode" : "normal mode";
        // Starts a row named after the mode and fills its first column. The caller streams from,
        // key and focus after it, in the order in which the columns were added.
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", mode, what) << edit;
        };
        row("Right from 3 to 11") << 3 << int(Qt::Key_Right) << 11;
        row("Left from 11 to 3") << 11 << int(Qt::Key_Left) << 3;
        row("Down from 3 to 4") << 3 << int(Qt::Key_Down) << 4;
        row("Up from 4 to 3") << 4 << int(Qt::Key_Up) << 3;
        // Slot 7 ends the first column and slot 8 starts the second. The numbers are neighbours
        // but the places are not, so neither Down from 7 nor Up from 8 may cross over.
        row("Down at the bottom of a column stays") << 7 << int(Qt::Key_Down) << 7;
        row("Up at the top of a column stays") << 8 << int(Qt::Key_Up) << 8;
        // The last column holds 32 to 39, and 35 + 8 would be past the end of the grid.
        row("Right in the last column stays") << 35 << int(Qt::Key_Right) << 35;
        row("Left in the first column stays") << 5 << int(Qt::Key_Left) << 5;
    }
}

// An arrow with Shift, or with Ctrl and Shift, does nothing in either mode, as on Windows.
void Form1KeyboardTest::arrowsWithShiftDoNothing() {
    TestPanel panel(folder_);
    FocusSlot(panel, 3);
    const auto before = Captions(panel.form);
    const QByteArray file = QBytes(folder_.Bytes());
    // Both modes share one panel. Normal mode has to come first, because the second pass clicks
    // into edit mode and does not leave it again.
    for (const bool edit : {false, true}) {
        if (edit) {
            ClickCommand2(panel);
            panel.form.Command1(3)->setFocus();
        }
        QTest::keyClick(panel.form.Command1(3), Qt::Key_Down, Qt::ShiftModifier);
        // If Shift were ignored, this would count as Ctrl+Right and swap slots 3 and 11 in edit
        // mode, and the captions would show it.
        QTest::keyClick(panel.form.Command1(3), Qt::Key_Right,
                        Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(FocusedSlot(panel), 3);
        QCOMPARE(Captions(panel.form), before);
    }
    QCOMPARE(QBytes(folder_.Bytes()), file);
    QVERIFY(panel.client.calls().empty());
}

// The grid's rule, as on Windows: a plain arrow moves the focus to the neighbouring slot
// and changes nothing, in either mode.
void Form1KeyboardTest::plainArrowsMoveTheFocusThroughTheGrid() {
    QFETCH(bool, edit);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, focus);
    TestPanel panel(folder_);
    FocusSlot(panel, from);
    // In edit mode the same arrows with Ctrl swap slots, so here the captions and the file must
    // stay equal while only the focus moves.
    if (edit) {
        ClickCommand2(panel);
        panel.form.Command1(from)->setFocus();
    }
    const auto before = Captions(panel.form);
    const QByteArray file = QBytes(folder_.Bytes());
    QTest::keyClick(panel.form.Command1(from), static_cast<Qt::Key>(key));
    QCOMPARE(FocusedSlot(panel), focus);
    QCOMPARE(Captions(panel.form), before);
    QCOMPARE(QBytes(folder_.Bytes()), file);
    QVERIFY(panel.client.calls().empty());
}

void Form1KeyboardTest::focusMarkShowsOnTheControlReachedWithTab_data() {
    // Both columns hold object names, which the test looks up with findChild. The rows include the
    // step from the last slot out of the grid to Command2.
    QTest::addColumn<QString>("before");  // the control before it in the tab order
    QTest::addColumn<QString>("control");
    QTest::newRow("slot 5") << "Command1_4"
                            << "Command1_5";
    QTest::newRow("Command2") << "Command1_39"
                              << "Command2";
    QTest::newRow("Command3") << "Command2"
                              << "Command3";
    QTest::newRow("Check1") << "Command3"
                            << "Check1";
}

// Every control that takes the focus shows a mark while it has it, reached with the keyboard.
void Form1KeyboardTest::focusMarkShowsOnTheControlReachedWithTab() {
    QFETCH(QString, before);
    QFETCH(QString, control);
    TestPanel panel(folder_);
    StartShown(panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel.form));
    auto* const first = panel.form.findChild<QWidget*>(before);
    auto* const target = panel.form.findChild<QWidget*>(control);
    QVERIFY(first != nullptr && target != nullptr);
    // Qt can show the focus mark only once the focus has moved by keyboard, so the test starts on
    // the control before the target and reaches the target with a real Tab.
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(target->hasFocus());
    const QImage focused = target->grab().toImage();
    // Between the two pictures the focus moves on and nothing else is done to the control, so a
    // difference between them is the mark.
    QTest::keyClick(target, Qt::Key_Tab);
    QVERIFY(!target->hasFocus());
    QVERIFY(target->grab().toImage() != focused);
}

void Form1KeyboardTest::pasteRegistersTheCopiedFile() {
    // Two files are copied, and only the first may be registered: the slot's caption is its name
    // without the extension, and its target is the full path.
    auto* const copied = new QMimeData;
    copied->setUrls({QUrl::fromLocalFile(QStringLiteral("/srv/docs/報告 2026.xls")),
                     QUrl::fromLocalFile(QStringLiteral("/srv/docs/second.txt"))});
    QGuiApplication::clipboard()->setMimeData(copied);
    TestPanel panel(folder_);
    FocusSlot(panel, 12);
    ClickCommand2(panel);
    panel.form.Command1(12)->setFocus();
    QTest::keyClick(panel.form.Command1(12), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(panel.form.Command1(12)->text(), QStringLiteral("報告 2026"));
    SlotRecords expected = KeyboardRecords();
    expected[12] = {u"報告 2026", u"/srv/docs/報告 2026.xls"};
    // Edit mode has not been left yet. Unlike a swap or a Delete, which editKeys() finds in the
    // file only afterwards, a paste is saved at once.
    QCOMPARE(QBytes(folder_.Bytes()), QBytes(SettingsBytes(expected)));
}

void Form1KeyboardTest::pastedTextChangesNothing() {
    auto* const copied = new QMimeData;
    // The text looks like a path, but the clipboard holds it as plain text without a URL, and only
    // copied files may be registered.
    copied->setText(QStringLiteral("/srv/docs/report.xls"));
    QGuiApplication::clipboard()->setMimeData(copied);
    TestPanel panel(folder_);
    FocusSlot(panel, 12);
    ClickCommand2(panel);
    const QByteArray file = QBytes(folder_.Bytes());
    QTest::keyClick(panel.form.Command1(12), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(panel.form.Command1(12)->text(), QString());
    QCOMPARE(QBytes(folder_.Bytes()), file);
}

void Form1KeyboardTest::namesStatesAndDescriptions() {
    TestPanel panel(folder_);
    StartShown(panel);
    // The name read out is not the box's own caption, which is the plain text "Check1".
    QCOMPARE(Said(panel.form.Check1(), QAccessible::Name),
             QStringLiteral("開いた後もパネルを閉じない"));
    QCOMPARE(Said(panel.form.Command3(), QAccessible::Name), QStringLiteral("閉じる"));
    QCOMPARE(Said(panel.form.Command1(5), QAccessible::Name), QStringLiteral("メモ"));
    const QString memo = QString::fromStdU16String(Doc(u"memo.txt"));
    // Column and row are counted from 1. Slot 5 is in column 5 / 8 + 1 = 1 and row 5 % 8 + 1 = 6;
    // slot 39 gives column 5 and row 8.
    QCOMPARE(Said(panel.form.Command1(5), QAccessible::Description),
             QStringLiteral("1 列目、6 行目、開く先: ") + memo);
    QCOMPARE(Said(panel.form.Command1(6), QAccessible::Description),
             QStringLiteral("1 列目、7 行目、空き"));
    QCOMPARE(Said(panel.form.Command1(39), QAccessible::Description),
             QStringLiteral("5 列目、8 行目、空き"));
    // Goes through normal mode, edit mode and normal mode again, so the checked state is seen both
    // to come and to go. The last pass leaves the panel in normal mode for the drag below.
    for (const bool edit : {false, true, false}) {
        // Label1 shows "2" in edit mode and nothing in normal mode. The button is clicked only
        // when the mode differs from the wanted one, so the first pass does not click.
        if (edit != (panel.form.Label1()->text() == QStringLiteral("2"))) {
            ClickCommand2(panel);
        }
        QCOMPARE(Said(panel.form.Label1(), QAccessible::Name), QStringLiteral("削除エリア"));
        for (const auto what : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
            QVERIFY2(!Said(panel.form.Label1(), what).contains(QLatin1Char('2')),
                     "the marker is never read out");
        }
        QAccessibleInterface* const mode = Accessible(panel.form.Command2());
        QCOMPARE(mode->text(QAccessible::Name), QStringLiteral("編集モード"));
        QVERIFY(mode->state().checkable);
        // checked is a bit field, and the cast gives QCOMPARE two values of the same type.
        QCOMPARE(bool(mode->state().checked), edit);
    }
    // A slot's description follows what it shows.
    ClickCommand2(panel);
    // Slot 6 was empty, so after the drag the two slots have exchanged both caption and
    // description.
    brennik::test::DragSlot(panel, 5, 6);
    QCOMPARE(Said(panel.form.Command1(5), QAccessible::Description),
             QStringLiteral("1 列目、6 行目、空き"));
    QCOMPARE(Said(panel.form.Command1(6), QAccessible::Name), QStringLiteral("メモ"));
    QCOMPARE(Said(panel.form.Command1(6), QAccessible::Description),
             QStringLiteral("1 列目、7 行目、開く先: ") + memo);
}

// Slots the load does not reach, here because the file cannot be read, are described too.
void Form1KeyboardTest::slotsOfAnUnreadFileAreDescribed() {
    // The file has to be unreadable before the panel starts, because the panel loads its slots
    // then.
    folder_.Block();
    TestPanel panel(folder_);
    StartShown(panel);
    QCOMPARE(Said(panel.form.Command1(0), QAccessible::Description),
             QStringLiteral("1 列目、1 行目、空き"));
    QCOMPARE(Said(panel.form.Command1(39), QAccessible::Description),
             QStringLiteral("5 列目、8 行目、空き"));
}

// The mode button's checked state is for assistive technologies only: it looks as before,
// and a click does not change it by itself.
void Form1KeyboardTest::theModeStateDoesNotShow() {
    TestPanel panel(folder_);
    StartShown(panel);
    ClickCommand2(panel);
    QVERIFY(panel.form.Command2()->isChecked());
    const QImage checked = panel.form.Command2()->grab().toImage();
    // Clears the state by hand without leaving edit mode, so the checked state is the only thing
    // that differs between the two pictures.
    panel.form.Command2()->setChecked(false);
    QCOMPARE(panel.form.Command2()->grab().toImage(), checked);
    // Puts the state back in step with the mode. The next click then has to leave the button
    // unchecked together with normal mode, which the empty label confirms.
    panel.form.Command2()->setChecked(true);
    ClickCommand2(panel);
    QVERIFY(!panel.form.Command2()->isChecked());
    QCOMPARE(panel.form.Label1()->text(), QString());
}

QTEST_MAIN(Form1KeyboardTest)
#include "form1_keyboard_test.moc"
