// Start-up through the Qt window: the window is created hidden, the load reads the settings
// file before it shows; one that cannot be read gives a warning and the window still shows.
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "test_panel.h"
#include "window/qt/colour_button.h"
#include "window/qt/slot_button.h"

using brennik::test::TestPanel;

class Form1StartupTest : public QObject {
    Q_OBJECT
private slots:
    void loadsBeforeShowing();
    void startsInNormalModeEachTime();
    void unreadableFileIsReported();

private:
    brennik::test::SettingsFolder folder_;
};

void Form1StartupTest::loadsBeforeShowing() {
    brennik::test::SlotRecords records{};
    records[5] = {u"週報", u"/srv/docs/weekly.doc"};
    folder_.WriteRecords(records);
    TestPanel panel(folder_);
    QVERIFY(panel.form.Command1(5)->text().isEmpty());  // created with empty captions
    QVERIFY(!panel.form.isVisible());
    panel.form.Start();
    QVERIFY(panel.form.isVisible());
    QCOMPARE(panel.form.Command1(5)->text(), QStringLiteral("週報"));
    QCOMPARE(panel.table.SlotPath[5], u"/srv/docs/weekly.doc");
    QVERIFY(panel.messages.messages.empty());
}

void Form1StartupTest::startsInNormalModeEachTime() {
    folder_.WriteRecords({});
    {
        TestPanel first(folder_);
        first.form.Start();
        first.form.Check1()->setChecked(true);
        QTest::mouseClick(first.form.Command2(), Qt::LeftButton);
        QCOMPARE(first.form.Label1()->text(), QStringLiteral("2"));
    }
    TestPanel second(folder_);
    second.form.Start();
    QVERIFY(!second.form.Check1()->isChecked());
    QCOMPARE(second.form.Label1()->text(), QString());
    QCOMPARE(second.form.Command2()->text(), QString());
}

void Form1StartupTest::unreadableFileIsReported() {
    folder_.Block();
    TestPanel panel(folder_);
    panel.form.Start();
    QVERIFY(panel.form.isVisible());
    QCOMPARE(panel.messages.messages.size(), std::size_t{1});
    QVERIFY(!panel.messages.messages.front().empty());
    QCOMPARE(panel.messages.windows.front(), &panel.form);  // the box belongs to the window
    for (int i = 0; i < 40; ++i) {
        QVERIFY(panel.form.Command1(i)->text().isEmpty());
    }
    folder_.Remove();
}

QTEST_MAIN(Form1StartupTest)
#include "form1_startup_test.moc"
