/*
 * Runs a Form1 under QtTest and acts on it as a user would, with clicks, drags and drops. A
 * TestPanel is built first, then StartShown shows its window; PressAndRelease, and DragSlot
 * through it, need that window. What the form did is read back from messages, client and Captions.
 * Points are turned into window coordinates by CentreInWindow before they are used.
 */
#include "test_panel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTest>
#include <QWindow>

#include "support/expected_calls.h"
#include "window/qt/colour_button.h"
#include "window/qt/slot_button.h"

namespace brennik::test {

// Both lists grow together, so askedOver[i] is the window questions[i] was asked over.
int RecordingMessages::Ask(QWidget& window, const panel::Question& question) {
    askedOver.push_back(&window);
    questions.push_back(question);
    return answers.Next(question.defaultChoice);
}

TestPanel::TestPanel(const SettingsFolder& folder) : TestPanel(folder.path()) {}

// table, client and messages are declared before form, so they exist before it is built and
// outlast it.
TestPanel::TestPanel(const std::u16string& settingsPath)
    : form(table, client, messages, settingsPath) {}

void StartShown(TestPanel& panel) {
    panel.form.Start();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.form));
}

void ClickCommand2(TestPanel& panel) {
    QTest::mouseClick(panel.form.Command2(), Qt::LeftButton);
}

QPoint CentreInWindow(const Form1& form, const QWidget& widget) {
    return widget.mapTo(&form, widget.rect().center());
}

void PressAndRelease(Form1& form, QPoint from, QPoint to) {
    // Null until the native window exists, so the form must have been started.
    QWindow* const window = form.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
}

void DragSlot(TestPanel& panel, int from, int to) {
    PressAndRelease(panel.form, CentreInWindow(panel.form, *panel.form.Command1(from)),
                    CentreInWindow(panel.form, *panel.form.Command1(to)));
}

Qt::DropAction DropOn(QWidget& widget, const QMimeData& data, Qt::DropActions offered) {
    const QPointF point = QRectF(widget.rect()).center();
    QDragEnterEvent enter(point.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &enter);
    // A widget that refuses the enter gets no drop, as in a real drag.
    if (!enter.isAccepted()) {
        return Qt::IgnoreAction;
    }
    QDropEvent drop(point, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

std::vector<std::u16string> Captions(const Form1& form) {
    std::vector<std::u16string> captions;
    for (int i = 0; i < kSlotCount; ++i) {
        captions.push_back(form.Command1(i)->text().toStdU16String());
    }
    return captions;
}

std::vector<RecordedCall> NotepadOn(const std::u16string& path) {
    return {Start(u"Notepad.exe", path)};
}

QByteArray QBytes(const std::string& bytes) {
    return QByteArray::fromStdString(bytes);
}

char* toString(const std::vector<RecordedCall>& calls) {
    std::string text;
    for (const RecordedCall& call : calls) {
        text += "\n  " + Describe(call);
    }
    // QtTest frees the text with delete[], so it has to be a qstrdup copy, not text's own buffer.
    return qstrdup(calls.empty() ? "(no calls)" : text.c_str());
}

}  // namespace brennik::test
