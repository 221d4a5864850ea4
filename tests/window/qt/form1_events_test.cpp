// What Qt adds to the behaviour layer: the control under the pointer at a slot drag's
// release, the drag cursor, closing from the frame, and an ended window. (The keyboard:
// form1_keyboard_test.)
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "support/sample_records.h"
#include "test_panel.h"
#include "window/qt/colour_button.h"
#include "window/qt/slot_button.h"

using brennik::test::Captions;
using brennik::test::CentreInWindow;
using brennik::test::ClickCommand2;
using brennik::test::Doc;
using brennik::test::DragSlot;
using brennik::test::NotepadOn;
using brennik::test::PressAndRelease;
using brennik::test::QBytes;
using brennik::test::SampleRecords;
using brennik::test::SettingsBytes;
using brennik::test::SlotRecords;
using brennik::test::StartShown;
using brennik::test::TestPanel;

namespace {

enum class Place { Label1, Command2, Command3, Check1, Background, OutsideWindow };

// Gives the release point in the form's window coordinates. The last two places have no control to
// take a centre from, so they use fixed points.
QPoint PointOf(const brennik::Form1& form, Place place) {
    switch (place) {
        case Place::Label1:
            return CentreInWindow(form, *form.Label1());
        case Place::Command2:
            return CentreInWindow(form, *form.Command2());
        case Place::Command3:
            return CentreInWindow(form, *form.Command3());
        case Place::Check1:
            return CentreInWindow(form, *form.Check1());
        case Place::Background:
            return QPoint(5, 5);  // the margin left of slot 0
        case Place::OutsideWindow:
            // A negative x lies left of the window, so no control of the form is under the
            // release.
            return QPoint(-40, 120);
    }
    return {};
}

// A plain click on slot button index, through the window's real mouse handling.
void ClickSlot(TestPanel& panel, int index) {
    // The click goes to the window rather than to the button, so Qt finds the control under the
    // point itself. The form must have been shown first, as it has no window handle before that.
    QTest::mouseClick(panel.form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      CentreInWindow(panel.form, *panel.form.Command1(index)));
}

// A failed QCOMPARE in here returns from this helper alone. The calling test is marked as failed
// but runs on.
void EnterEditMode(TestPanel& panel) {
    ClickCommand2(panel);
    QCOMPARE(panel.form.Label1()->text(), QStringLiteral("2"));
}

}  // namespace

Q_DECLARE_METATYPE(Place)

class Form1EventsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void normalModeRelease_data();
    void normalModeRelease();
    void stayOpenKeepsTheWindow();
    void aFailedOpenIsReportedAndThePanelStays();
    void releaseOverOtherControls_data();
    void releaseOverOtherControls();
    void pressShowsTheDragCursor();
    void closingFromTheFrameSavesNothing();
    void endedWindowTakesNoInput();
    void endedWindowTakesNoDropOrKey();

private:
    brennik::test::SettingsFolder folder_;
};

void Form1EventsTest::init() {
    folder_.WriteRecords(SampleRecords());
}

void Form1EventsTest::normalModeRelease_data() {
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("released");
    QTest::addColumn<QString>("opened");
    QTest::newRow("click on a slot with a caption opens it") << 5 << 5 << "/srv/docs/memo.txt";
    // The pressed and released slots differ, so this row tells which of them decides what opens.
    QTest::newRow("press on 3, release on 7 opens 7") << 3 << 7 << "/srv/docs/minutes.txt";
    QTest::newRow("press on an empty slot, release on 5 opens 5") << 0 << 5 << "/srv/docs/memo.txt";
}

void Form1EventsTest::normalModeRelease() {
    QFETCH(int, pressed);
    QFETCH(int, released);
    QFETCH(QString, opened);
    TestPanel panel(folder_);
    StartShown(panel);
    // In edit mode the same drag would swap the two slots; the captions kept here show that normal
    // mode moves nothing.
    const auto before = Captions(panel.form);
    DragSlot(panel, pressed, released);
    QVERIFY(!panel.form.Command1(pressed)->Dragging());
    // The slot under the pointer at the release opens.
    QCOMPARE(panel.client.calls(), NotepadOn(opened.toStdU16String()));
    QVERIFY(panel.form.Ended());  // the stay-open box is clear
    QVERIFY(!panel.form.isVisible());
    QCOMPARE(Captions(panel.form), before);
    QVERIFY(panel.messages.messages.empty());
}

void Form1EventsTest::stayOpenKeepsTheWindow() {
    TestPanel panel(folder_);
    StartShown(panel);
    // The box has to be set before the click, because with the box clear a successful open ends
    // the panel.
    panel.form.Check1()->setChecked(true);
    ClickSlot(panel, 3);
    QCOMPARE(panel.client.calls(), NotepadOn(Doc(u"sales.txt")));
    QVERIFY(!panel.form.Ended());
    QVERIFY(panel.form.isVisible());
    QCOMPARE(panel.form.Command1(3)->text(), QStringLiteral("売上"));
}

// A route that fails: the message box gets what failed, over the window, and the panel stays
// although the stay-open box is clear.
void Form1EventsTest::aFailedOpenIsReportedAndThePanelStays() {
    TestPanel panel(folder_);
    StartShown(panel);
    // Makes the fake client fail for this one name. The attempt is still recorded, so the calls
    // compared below are the same as for a successful open.
    panel.client.FailName(u"Notepad.exe", u"見つかりません。");
    ClickSlot(panel, 5);
    QCOMPARE(panel.client.calls(), NotepadOn(Doc(u"memo.txt")));
    QCOMPARE(panel.messages.messages.size(), std::size_t{1});
    // The failure text handed in ends with "。", but in the message it stands inside the brackets
    // without it: "見つかりません）。".
    QCOMPARE(QString::fromStdU16String(panel.messages.messages.front()),
             QStringLiteral("「/srv/docs/memo.txt」を開けませんでした（"
                            "デスクトップの既定のアプリで開く操作: 見つかりません）。"));
    // The message must be given this form as its window.
    QCOMPARE(panel.messages.windows.front(), &panel.form);
    QVERIFY(!panel.form.Check1()->isChecked());
    QVERIFY(!panel.form.Ended());
    QVERIFY(panel.form.isVisible());
    // Ending the form disables it, as endedWindowTakesNoInput checks, so a panel that stays has to
    // be enabled still.
    QVERIFY(panel.form.isEnabled());
    QCOMPARE(panel.form.Command1(5)->text(), QStringLiteral("メモ"));
}

void Form1EventsTest::releaseOverOtherControls_data() {
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<Place>("place");
    QTest::addColumn<bool>("clears");
    // Six places in two modes make twelve rows. The discard area passes edit as the last column
    // too, because a release there clears the slot in edit mode and does nothing in normal mode.
    for (const bool edit : {false, true}) {
        const char* const mode = edit ? "edit mode" : "normal mode";
        QTest::addRow("%s: discard area", mode) << edit << Place::Label1 << edit;
        QTest::addRow("%s: Command2", mode) << edit << Place::Command2 << false;
        QTest::addRow("%s: Command3", mode) << edit << Place::Command3 << false;
        QTest::addRow("%s: Check1", mode) << edit << Place::Check1 << false;
        QTest::addRow("%s: window background", mode) << edit << Place::Background << false;
        QTest::addRow("%s: outside the window", mode) << edit << Place::OutsideWindow << false;
    }
}

void Form1EventsTest::releaseOverOtherControls() {
    QFETCH(bool, editMode);
    QFETCH(Place, place);
    QFETCH(bool, clears);
    TestPanel panel(folder_);
    StartShown(panel);
    if (editMode) {
        EnterEditMode(panel);
    }
    // Read after the switch to edit mode, so the later comparison shows what the release did and
    // not the switch.
    const QString marker = panel.form.Label1()->text();
    const QString command2 = panel.form.Command2()->text();
    auto expected = Captions(panel.form);
    if (clears) {
        expected[5].clear();
    }
    // The file is expected to stay the same even when the slot is cleared: that changes the
    // arrangement on screen and is not written by the release.
    const QByteArray file = QBytes(folder_.Bytes());

    PressAndRelease(panel.form, CentreInWindow(panel.form, *panel.form.Command1(5)),
                    PointOf(panel.form, place));

    QCOMPARE(Captions(panel.form), expected);
    // A release over a button must not act as a click on it. Command2 would change the marker,
    // Check1 would become checked and Command3 would end the form.
    QCOMPARE(panel.form.Label1()->text(), marker);
    QCOMPARE(panel.form.Command2()->text(), command2);
    QVERIFY(!panel.form.Check1()->isChecked());
    QVERIFY(!panel.form.Ended());
    QVERIFY(panel.client.calls().empty());
    QCOMPARE(QBytes(folder_.Bytes()), file);
    QVERIFY(!panel.form.Command1(5)->Dragging());
}

void Form1EventsTest::pressShowsTheDragCursor() {
    TestPanel panel(folder_);
    StartShown(panel);
    QWindow* const window = panel.form.windowHandle();
    const QPoint slot = CentreInWindow(panel.form, *panel.form.Command1(3));
    // Press, move and release are sent one by one here, so that the state in the middle of the
    // drag can be looked at.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, slot);
    QVERIFY(panel.form.Command1(3)->Dragging());
    // Has to come before the next line, which reads the shape through this pointer.
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    QTest::mouseMove(window, CentreInWindow(panel.form, *panel.form.Command1(20)));
    QVERIFY(panel.client.calls().empty());  // nothing reacts while the drag passes over
    // Released over the background, so the drag ends without opening a slot.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!panel.form.Command1(3)->Dragging());
    // The override cursor belongs to the whole application. One left behind would stay on after
    // the drag and into the tests that follow.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void Form1EventsTest::closingFromTheFrameSavesNothing() {
    TestPanel panel(folder_);
    StartShown(panel);
    EnterEditMode(panel);
    // Swaps slots 3 and 7 on screen, which gives the close something unsaved to lose.
    DragSlot(panel, 3, 7);
    QCOMPARE(panel.form.Command1(7)->text(), QStringLiteral("売上"));
    const QByteArray file = QBytes(folder_.Bytes());
    QVERIFY(panel.form.close());
    QCOMPARE(QBytes(folder_.Bytes()), file);

    // A second panel on the same folder shows what a new start would read. Both captions are back
    // in their old slots, so the swap was dropped.
    TestPanel next(folder_);
    next.form.Start();
    QCOMPARE(next.form.Command1(3)->text(), QStringLiteral("売上"));
    QCOMPARE(next.form.Command1(7)->text(), QStringLiteral("議事録"));
}

void Form1EventsTest::endedWindowTakesNoInput() {
    TestPanel panel(folder_);
    StartShown(panel);
    QTest::mouseClick(panel.form.Command3(), Qt::LeftButton);
    QVERIFY(panel.form.Ended());
    QVERIFY(!panel.form.isVisible());
    QVERIFY(!panel.form.isEnabled());
    SlotRecords changed = SampleRecords();
    // The file gets a record that the ended panel has never read. Were one of the clicks below to
    // save, the panel's older records would overwrite it and the byte comparison would fail.
    changed[0] = {u"後から", u"/srv/docs/later.txt"};
    folder_.WriteRecords(changed);
    ClickCommand2(panel);
    QCOMPARE(panel.form.Label1()->text(), QString());
    QTest::mouseClick(panel.form.Command3(), Qt::LeftButton);
    QTest::mouseClick(panel.form.Command1(5), Qt::LeftButton);
    QCOMPARE(QBytes(folder_.Bytes()), QBytes(SettingsBytes(changed)));
    QVERIFY(panel.client.calls().empty());
}

// Ended in edit mode: a file dropped afterwards is not registered, the keys press nothing.
void Form1EventsTest::endedWindowTakesNoDropOrKey() {
    TestPanel panel(folder_);
    StartShown(panel);
    EnterEditMode(panel);
    // Saves and ends without leaving edit mode. The mode would still allow a drop, so the refusal
    // below comes from the form having ended.
    QTest::mouseClick(panel.form.Command3(), Qt::LeftButton);
    QVERIFY(panel.form.Ended());
    // Read after Command3 has done its own saving, so a later difference could come only from the
    // drop or the keys.
    const QByteArray saved = QBytes(folder_.Bytes());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/srv/docs/later.txt"))});
    QCOMPARE(brennik::test::DropOn(*panel.form.Command1(12), data, Qt::CopyAction),
             Qt::IgnoreAction);
    // Space presses a button that takes keys. Here it would switch the mode or save again, which
    // the marker and the file would show.
    QTest::keyClick(panel.form.Command2(), Qt::Key_Space);
    QTest::keyClick(panel.form.Command3(), Qt::Key_Space);
    QCOMPARE(panel.form.Command1(12)->text(), QString());
    QCOMPARE(panel.form.Label1()->text(), QStringLiteral("2"));
    QCOMPARE(QBytes(folder_.Bytes()), saved);
    QVERIFY(panel.messages.messages.empty());
}

QTEST_MAIN(Form1EventsTest)
#include "form1_events_test.moc"
