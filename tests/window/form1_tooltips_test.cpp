// Tooltips on the Qt window: a slot shows its whole caption and its path, the stay-open box,
// the mode button and the discard area their names; a tooltip follows its slot.
#include <QCheckBox>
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

}  // namespace

class Form1ToolTipsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void texts();
    void aSlotsTooltipFollowsIt();
    void hoveringShowsTheWholeCaption();

private:
    brennik::test::SettingsFolder folder_;
};

void Form1ToolTipsTest::init() {
    folder_.WriteRecords(With(SampleRecords(), {{9, {kLong.toStdU16String(), Doc(u"long.xls")}}}));
}

void Form1ToolTipsTest::texts() {
    TestPanel panel(folder_);
    StartShown(panel);
    QCOMPARE(panel.form.Command1(5)->toolTip(), QStringLiteral("メモ\n") + Path(u"memo.txt"));
    QCOMPARE(panel.form.Command1(9)->toolTip(), kLong + QLatin1Char('\n') + Path(u"long.xls"));
    QCOMPARE(panel.form.Command1(6)->toolTip(), QString());  // an empty slot has none
    QCOMPARE(panel.form.Check1()->toolTip(), QStringLiteral("開いた後もパネルを閉じない"));
    QCOMPARE(panel.form.Command2()->toolTip(), QStringLiteral("編集モード"));
    QCOMPARE(panel.form.Label1()->toolTip(), QStringLiteral("削除エリア"));
    QCOMPARE(panel.form.Command3()->toolTip(), QString());  // 閉じる says it
}

void Form1ToolTipsTest::aSlotsTooltipFollowsIt() {
    TestPanel panel(folder_);
    StartShown(panel);
    ClickCommand2(panel);
    DragSlot(panel, 5, 6);
    QCOMPARE(panel.form.Command1(6)->toolTip(), QStringLiteral("メモ\n") + Path(u"memo.txt"));
    QCOMPARE(panel.form.Command1(5)->toolTip(), QString());
    DragSlot(panel, 9, 6);
    QCOMPARE(panel.form.Command1(6)->toolTip(), kLong + QLatin1Char('\n') + Path(u"long.xls"));
    QCOMPARE(panel.form.Command1(9)->toolTip(), QStringLiteral("メモ\n") + Path(u"memo.txt"));
}

// What the pointer resting on the slot brings up: the caption the button cuts, whole.
void Form1ToolTipsTest::hoveringShowsTheWholeCaption() {
    TestPanel panel(folder_);
    StartShown(panel);
    QWidget* const slot = panel.form.Command1(9);
    const QPoint centre = slot->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, slot->mapToGlobal(centre));
    QCoreApplication::sendEvent(slot, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), kLong + QLatin1Char('\n') + Path(u"long.xls"));
    QToolTip::hideText();
}

QTEST_MAIN(Form1ToolTipsTest)
#include "form1_tooltips_test.moc"
