// The window's waiter: a wait runs the event loop, so the window paints, while the window
// takes no input (clicks, close requests) and nothing is carried out once the wait is over.
// What it does with descriptors and deadlines is the waiters' contract
// (qt_waiter_contract_test).
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <optional>

#include "support/pipe.h"
#include "support/settings_folder.h"
#include "test_panel.h"
#include "window/qt/colour_button.h"
#include "window/qt/qt_waiter.h"
#include "window/qt/slot_button.h"

using brennik::QtWaiter;
using brennik::test::CentreInWindow;
using brennik::test::Pipe;
using brennik::test::StartShown;
using brennik::test::TestPanel;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

namespace {

// Counts the paint events a widget gets.
class PaintCounter final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

void ClickOn(TestPanel& panel, QWidget& control) {
    QTest::mouseClick(panel.form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      CentreInWindow(panel.form, control));
}

}  // namespace

class QtWaiterTest : public QObject {
    Q_OBJECT
private slots:
    void init() { folder_.WriteRecords({}); }

    void inputDuringAWaitIsDropped() {
        TestPanel panel(folder_);
        StartShown(panel);
        panel.form.Command1(4)->setFocus();
        QtWaiter waiter;
        Pipe pipe;
        bool disabledMeanwhile = false;
        bool closedMeanwhile = true;
        QTimer::singleShot(0, [&] {
            disabledMeanwhile = !panel.form.isEnabled();
            ClickOn(panel, *panel.form.Command2());
            closedMeanwhile = panel.form.close();
            pipe.Write();
        });
        QVERIFY(waiter.WaitReadable(pipe.readEnd(), std::nullopt));
        QVERIFY(disabledMeanwhile);
        QVERIFY(!closedMeanwhile);
        // Nothing of it comes back once the wait is over.
        QTest::qWait(50);
        QCOMPARE(panel.form.Label1()->text(), QString());
        QVERIFY(panel.form.isVisible());
        QVERIFY(panel.form.isEnabled());
        QCOMPARE(panel.form.focusWidget(), panel.form.Command1(4));
        // The window takes input again.
        ClickOn(panel, *panel.form.Command2());
        QCOMPARE(panel.form.Label1()->text(), QStringLiteral("2"));
    }

    void windowPaintsDuringAWait() {
        TestPanel panel(folder_);
        StartShown(panel);
        PaintCounter paints;
        panel.form.Command1(9)->installEventFilter(&paints);
        QtWaiter waiter;
        Pipe pipe;
        int paintsBefore = -1;
        QTimer::singleShot(0, [&] {
            paintsBefore = paints.count;
            panel.form.Command1(9)->setText(QStringLiteral("途中"));
        });
        QTimer::singleShot(200, [&] { pipe.Write(); });
        QVERIFY(waiter.WaitReadable(pipe.readEnd(), std::nullopt));
        QVERIFY(paintsBefore >= 0);
        QVERIFY(paints.count > paintsBefore);
    }

    void windowTakesInputAgainAfterTheDeadline() {
        TestPanel panel(folder_);
        StartShown(panel);
        QtWaiter waiter;
        Pipe pipe;
        QVERIFY(!waiter.WaitReadable(pipe.readEnd(), steady_clock::now() + milliseconds(30)));
        QVERIFY(panel.form.isEnabled());
    }

    void blockingCallKeepsTheWindowFromInput() {
        TestPanel panel(folder_);
        StartShown(panel);
        QtWaiter waiter;
        waiter.RunBlocking([&] {
            QVERIFY(!panel.form.isEnabled());
            ClickOn(panel, *panel.form.Command2());
        });
        QVERIFY(panel.form.isEnabled());
        QTest::qWait(50);
        QCOMPARE(panel.form.Label1()->text(), QString());
    }

    // While it waits, and only then, the panel shows the busy pointer over its window, so a
    // click that is dropped does not look merely ignored.
    void aWaitShowsTheBusyPointer() {
        TestPanel panel(folder_);
        StartShown(panel);
        QtWaiter waiter;
        Pipe pipe;
        std::optional<Qt::CursorShape> meanwhile;
        QTimer::singleShot(0, [&] {
            if (const QCursor* shown = QGuiApplication::overrideCursor()) {
                meanwhile = shown->shape();
            }
            pipe.Write();
        });
        QVERIFY(waiter.WaitReadable(pipe.readEnd(), std::nullopt));
        QCOMPARE(meanwhile, std::optional(Qt::BusyCursor));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        meanwhile.reset();
        waiter.RunBlocking([&] {
            if (const QCursor* shown = QGuiApplication::overrideCursor()) {
                meanwhile = shown->shape();
            }
        });
        QCOMPARE(meanwhile, std::optional(Qt::BusyCursor));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

private:
    brennik::test::SettingsFolder folder_;
};

QTEST_MAIN(QtWaiterTest)
#include "qt_waiter_test.moc"
