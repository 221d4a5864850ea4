// Tooltips on the Qt window, as the pointer resting on a control brings them up: a slot shows
// its whole caption and its path, the stay-open box, the mode button and the discard area
// their names; a tooltip follows its slot. A keyboard user sees a slot's tooltip when the
// focus reaches it by the keyboard, and on the context-menu key.
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "support/sample_records.h"
#include "test_panel.h"
#include "window/qt/colour_button.h"
#include "window/qt/slot_button.h"

using brennik::test::ClickCommand2;
using brennik::test::Doc;
using brennik::test::DragSlot;
using brennik::test::SampleRecords;
using brennik::test::StartShown;
using brennik::test::TestPanel;
using brennik::test::With;

namespace {

const QString kLong =
    QStringLiteral("とても長い表示名のファイル 第三四半期 部門別 売上集計 最終版");

QString Path(std::u16string_view name) {
    return QString::fromStdU16String(Doc(name));
}

// What the pointer resting on control brings up; empty when no tooltip shows.
QString Shown(QWidget& control) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        return QStringLiteral("(an earlier tooltip stays)");
    }
    const QPoint centre = control.rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, control.mapToGlobal(centre));
    QCoreApplication::sendEvent(&control, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class Form1ToolTipsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void texts();
    void aSlotsTooltipFollowsIt();
    void theKeyboardShowsTheFocusedSlotsTooltip();

private:
    brennik::test::SettingsFolder folder_;
};

void Form1ToolTipsTest::init() {
    folder_.WriteRecords(With(SampleRecords(), {{9, {kLong.toStdU16String(), Doc(u"long.xls")}}}));
}

void Form1ToolTipsTest::texts() {
    TestPanel panel(folder_);
    StartShown(panel);
    QCOMPARE(Shown(*panel.form.Command1(5)), QStringLiteral("メモ\n") + Path(u"memo.txt"));
    QCOMPARE(Shown(*panel.form.Command1(9)), kLong + QLatin1Char('\n') + Path(u"long.xls"));
    QCOMPARE(Shown(*panel.form.Command1(6)), QString());  // an empty slot has none
    QCOMPARE(Shown(*panel.form.Check1()), QStringLiteral("開いた後もパネルを閉じない"));
    QCOMPARE(Shown(*panel.form.Command2()), QStringLiteral("編集モード"));
    QCOMPARE(Shown(*panel.form.Label1()), QStringLiteral("削除エリア"));
    QCOMPARE(Shown(*panel.form.Command3()), QString());  // 閉じる says it
}

void Form1ToolTipsTest::aSlotsTooltipFollowsIt() {
    TestPanel panel(folder_);
    StartShown(panel);
    ClickCommand2(panel);
    DragSlot(panel, 5, 6);
    QCOMPARE(Shown(*panel.form.Command1(6)), QStringLiteral("メモ\n") + Path(u"memo.txt"));
    QCOMPARE(Shown(*panel.form.Command1(5)), QString());
    DragSlot(panel, 9, 6);
    QCOMPARE(Shown(*panel.form.Command1(6)), kLong + QLatin1Char('\n') + Path(u"long.xls"));
    QCOMPARE(Shown(*panel.form.Command1(9)), QStringLiteral("メモ\n") + Path(u"memo.txt"));
}

namespace {

// The tooltip showing now, after the events of a key have been handled. Keys go to the window,
// which hands them to the focused control, as a keyboard's do.
QString ShownNow() {
    QCoreApplication::processEvents();
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

void Form1ToolTipsTest::theKeyboardShowsTheFocusedSlotsTooltip() {
    TestPanel panel(folder_);
    StartShown(panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel.form));
    panel.form.Command1(4)->setFocus(Qt::MouseFocusReason);
    QToolTip::hideText();
    QCOMPARE(ShownNow(), QString());  // a click's focus shows nothing more than the pointer does
    QTest::keyClick(panel.form.windowHandle(), Qt::Key_Down);
    QVERIFY(panel.form.Command1(5)->hasFocus());
    QCOMPARE(ShownNow(), QStringLiteral("メモ\n") + Path(u"memo.txt"));
    QTest::keyClick(panel.form.windowHandle(), Qt::Key_Down);
    QCOMPARE(ShownNow(), QString());  // an empty slot has none
    QToolTip::hideText();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    panel.form.Command1(5)->setFocus(Qt::MouseFocusReason);
    QCoreApplication::sendEvent(panel.form.Command1(5), &menuKey);
    QCOMPARE(ShownNow(), QStringLiteral("メモ\n") + Path(u"memo.txt"));
    QTest::keyClick(panel.form.windowHandle(), Qt::Key_Tab);
    QVERIFY(!panel.form.Command1(5)->hasFocus());
    QVERIFY(!QToolTip::isVisible() ||
            QToolTip::text() != QStringLiteral("メモ\n") + Path(u"memo.txt"));
}

QTEST_MAIN(Form1ToolTipsTest)
#include "form1_tooltips_test.moc"
