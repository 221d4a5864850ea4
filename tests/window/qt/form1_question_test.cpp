// The questions in the Qt window: the box a question shows (caption, buttons in order, the
// default), answered from the keyboard and the mouse through the real box, and 閉じる on a
// file that cannot be saved, with the answer given beforehand through the message record.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>

#include "panel/question.h"
#include "support/sample_records.h"
#include "test_panel.h"
#include "window/qt/question_box.h"
#include "window/qt/slot_button.h"
#include "window/qt/warning_box.h"

using brennik::panel::Question;
using brennik::test::Captions;
using brennik::test::ClickCommand2;
using brennik::test::DragSlot;
using brennik::test::QBytes;
using brennik::test::SampleRecords;
using brennik::test::StartShown;
using brennik::test::TestPanel;

Q_DECLARE_METATYPE(brennik::panel::Question)

namespace {

// The two questions the panel asks.
Question CloseQuestion() {
    return brennik::panel::CloseWithoutSavingQuestion(
        u"ファイル「/srv/設定.txt」に書き込めません。\nこのファイルは読み取り専用に設定されて"
        u"いるため、書き換えません。");
}

QStringList Texts(const std::vector<std::u16string>& texts) {
    QStringList list;
    for (const std::u16string& text : texts) {
        list << QString::fromStdU16String(text);
    }
    return list;
}

// The box's buttons as they show, left to right.
QList<QAbstractButton*> ShownButtons(const QMessageBox& box) {
    QList<QAbstractButton*> buttons = box.buttons();
    std::ranges::sort(buttons, [&box](const QAbstractButton* left, const QAbstractButton* right) {
        return left->mapTo(&box, QPoint()).x() < right->mapTo(&box, QPoint()).x();
    });
    return buttons;
}

// Whether box shows and has the keyboard: active, its focus on one of its own buttons. Until
// then a key would reach the panel's window, and the box would wait for good.
bool TakesKeys(const QMessageBox& box) {
    const QWidget* const focused = QApplication::focusWidget();
    return box.isVisible() && box.isActiveWindow() && focused != nullptr &&
           box.isAncestorOf(focused);
}

// Runs answer on the question box once it shows over the panel and takes the keyboard (inside
// its own event loop).
void WhenTheBoxShows(const std::function<void(QMessageBox&)>& answer) {
    auto* const poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && TakesKeys(*box)) {
            poll->deleteLater();
            poll->stop();
            answer(*box);
        }
    });
    poll->start(10);
}

}  // namespace

class Form1QuestionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void box_data();
    void box();
    void answers_data();
    void answers();
    void command3Asks_data();
    void command3Asks();
    void command3WithNothingChangedAsksNothing();

private:
    brennik::test::SettingsFolder folder_;
};

void Form1QuestionTest::init() {
    folder_.WriteRecords(SampleRecords());
    folder_.Remember();
}

void Form1QuestionTest::box_data() {
    QTest::addColumn<Question>("question");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("byDefault");
    QTest::newRow("closing without saving")
        << CloseQuestion() << QStringList{"はい", "いいえ"} << "いいえ";
    QTest::newRow("a conflict") << brennik::panel::ConflictQuestion()
                                << QStringList{"上書き", "読み直す"} << "読み直す";
}

// Captioned "Brennik" over the panel's window, the message as the panel words it, the choices
// in order, the default focused and taken by Esc.
void Form1QuestionTest::box() {
    QFETCH(Question, question);
    QFETCH(QStringList, buttons);
    QFETCH(QString, byDefault);
    TestPanel panel(folder_);
    StartShown(panel);
    const std::unique_ptr<QMessageBox> box = brennik::QuestionBox(panel.form, question);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->parentWidget(), &panel.form);
    QVERIFY(box->isModal());
    QCOMPARE(box->windowTitle(), QStringLiteral("Brennik"));
    QCOMPARE(box->text(), QString::fromStdU16String(question.message));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QStringList shown;
    for (const QAbstractButton* button : ShownButtons(*box)) {
        shown << button->text();
    }
    QCOMPARE(shown, buttons);
    QCOMPARE(Texts(question.choices), buttons);
    QVERIFY(box->defaultButton() != nullptr);
    QCOMPARE(box->defaultButton()->text(), byDefault);
    QCOMPARE(box->escapeButton()->text(), byDefault);
    QTRY_VERIFY(box->defaultButton()->hasFocus());
}

enum class Gesture { Return, Escape, CloseBox, TabAndSpace, ClickFirst, ClickSecond };
Q_DECLARE_METATYPE(Gesture)

void Form1QuestionTest::answers_data() {
    QTest::addColumn<Question>("question");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("answer");
    const Question close = CloseQuestion();
    const Question conflict = brennik::panel::ConflictQuestion();
    QTest::newRow("closing: Return takes いいえ") << close << Gesture::Return << 1;
    QTest::newRow("closing: Esc takes いいえ") << close << Gesture::Escape << 1;
    QTest::newRow("closing: the close button takes いいえ") << close << Gesture::CloseBox << 1;
    QTest::newRow("closing: Tab and Space take はい") << close << Gesture::TabAndSpace << 0;
    QTest::newRow("closing: a click on はい") << close << Gesture::ClickFirst << 0;
    QTest::newRow("closing: a click on いいえ") << close << Gesture::ClickSecond << 1;
    QTest::newRow("conflict: Return takes 読み直す") << conflict << Gesture::Return << 1;
    QTest::newRow("conflict: Esc takes 読み直す") << conflict << Gesture::Escape << 1;
    QTest::newRow("conflict: a click on 上書き") << conflict << Gesture::ClickFirst << 0;
}

// The real box, shown modal by the window's message sink and answered as a user would.
void Form1QuestionTest::answers() {
    QFETCH(Question, question);
    QFETCH(Gesture, gesture);
    QFETCH(int, answer);
    TestPanel panel(folder_);
    StartShown(panel);
    bool shown = false;
    WhenTheBoxShows([&shown, gesture](QMessageBox& box) {
        shown = true;
        QWidget* const focused = QApplication::focusWidget();
        const QList<QAbstractButton*> buttons = ShownButtons(box);
        switch (gesture) {
            case Gesture::Return:
                QTest::keyClick(focused, Qt::Key_Return);
                break;
            case Gesture::Escape:
                QTest::keyClick(focused, Qt::Key_Escape);
                break;
            case Gesture::CloseBox:
                box.close();
                break;
            case Gesture::TabAndSpace:
                QTest::keyClick(focused, Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                break;
            case Gesture::ClickFirst:
                QTest::mouseClick(buttons.front(), Qt::LeftButton);
                break;
            case Gesture::ClickSecond:
                QTest::mouseClick(buttons.back(), Qt::LeftButton);
                break;
        }
    });
    brennik::WarningBox messages;
    QCOMPARE(messages.Ask(panel.form, question), answer);
    QVERIFY(shown);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void Form1QuestionTest::command3Asks_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("ended");
    QTest::newRow("はい ends without saving") << QList<int>{0} << true;
    QTest::newRow("いいえ keeps the panel and its arrangement") << QList<int>{1} << false;
    QTest::newRow("closed unanswered keeps the panel") << QList<int>{} << false;
}

// 閉じる after a swap on a read-only file: the question over the panel's window, the file
// untouched whatever the answer.
void Form1QuestionTest::command3Asks() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, ended);
    TestPanel panel(folder_);
    StartShown(panel);
    ClickCommand2(panel);
    DragSlot(panel, 3, 5);
    const std::vector<std::u16string> swapped = Captions(panel.form);
    folder_.SetReadOnly(true);
    const std::string before = folder_.Bytes();
    panel.messages.answers = std::deque<int>(answers.begin(), answers.end());
    QTest::mouseClick(panel.form.Command3(), Qt::LeftButton);
    QCOMPARE(panel.messages.questions.size(), std::size_t{1});
    const Question& asked = panel.messages.questions.front();
    QCOMPARE(Texts(asked.choices), (QStringList{"はい", "いいえ"}));
    QCOMPARE(asked.defaultChoice, 1);
    QVERIFY(asked.message.ends_with(u"保存できませんでした。保存せずに閉じますか？"));
    QCOMPARE(panel.messages.askedOver.front(), &panel.form);
    QVERIFY(panel.messages.messages.empty());
    QCOMPARE(panel.form.Ended(), ended);
    QCOMPARE(panel.form.isVisible(), !ended);
    QVERIFY(Captions(panel.form) == swapped);
    QCOMPARE(QBytes(folder_.Bytes()), QBytes(before));
    QVERIFY(!folder_.Rewritten());
    folder_.SetReadOnly(false);
}

void Form1QuestionTest::command3WithNothingChangedAsksNothing() {
    folder_.SetReadOnly(true);
    TestPanel panel(folder_);
    StartShown(panel);
    QTest::mouseClick(panel.form.Command3(), Qt::LeftButton);
    QVERIFY(panel.messages.questions.empty());
    QVERIFY(panel.messages.messages.empty());
    QVERIFY(panel.form.Ended());
    QVERIFY(!folder_.Rewritten());
    folder_.SetReadOnly(false);
}

QTEST_MAIN(Form1QuestionTest)
#include "form1_question_test.moc"
