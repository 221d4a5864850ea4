#pragma once

#include <QByteArray>
#include <QPoint>
#include <Qt>
#include <string>
#include <vector>

#include "store/module1.h"
#include "support/given_answers.h"
#include "support/recording_automation.h"
#include "support/settings_folder.h"
#include "window/qt/form1.h"
#include "window/qt/message_sink.h"

class QMimeData;
class QWidget;

namespace brennik::test {

// Keeps every message and question instead of showing it; each question takes the next of
// the answers given beforehand, or with none left its default (a box closed unanswered).
class RecordingMessages final : public MessageSink {
public:
    void Warn(QWidget& window, const std::u16string& message) override {
        windows.push_back(&window);
        messages.push_back(message);
    }
    int Ask(QWidget& window, const panel::Question& question) override;
    std::vector<std::u16string> messages;
    std::vector<const QWidget*> windows;  // the window each message was given with
    std::vector<panel::Question> questions;
    std::vector<const QWidget*> askedOver;  // the window each question was asked over
    GivenAnswers answers;
};

// A panel with its own slot table, recording automation client and message record, on the
// settings file of folder.
struct TestPanel {
    explicit TestPanel(const SettingsFolder& folder);
    // The same on the settings file at settingsPath.
    explicit TestPanel(const std::u16string& settingsPath);
    Module1 table;
    RecordingAutomationClient client;
    RecordingMessages messages;
    Form1 form;
};

// Starts the panel and waits until its window shows.
void StartShown(TestPanel& panel);
// A mouse click on Command2, the edit-mode switch.
void ClickCommand2(TestPanel& panel);

// Where widget's centre lies in the window's coordinates.
QPoint CentreInWindow(const Form1& form, const QWidget& widget);
// A press of the primary button at from and its release at to, through the window's real
// mouse handling (both points in the window's coordinates).
void PressAndRelease(Form1& form, QPoint from, QPoint to);
// Slot button from pressed and released over slot button to (the same one for a click).
void DragSlot(TestPanel& panel, int from, int to);
// Drags data from another program onto widget and drops it there; returns the action the
// drop was taken as, or IgnoreAction when it was refused.
Qt::DropAction DropOn(QWidget& widget, const QMimeData& data, Qt::DropActions offered);
// The forty captions on the slot buttons.
std::vector<std::u16string> Captions(const Form1& form);

// The calls that open a text file: Notepad started on its path.
std::vector<RecordedCall> NotepadOn(const std::u16string& path);

// Bytes as QtTest compares and prints them.
QByteArray QBytes(const std::string& bytes);

// Recorded calls as QCOMPARE prints them, one line each.
char* toString(const std::vector<RecordedCall>& calls);

}  // namespace brennik::test
