#pragma once

#include <QPoint>
#include <Qt>
#include <string>
#include <vector>

#include "automation.h"
#include "form1.h"
#include "message_sink.h"
#include "module1.h"
#include "test_folder.h"

class QMimeData;
class QWidget;

namespace brennik::test {

// Keeps every message instead of showing it.
class RecordingMessages final : public MessageSink {
public:
    void Warn(QWidget& window, const std::u16string& message) override {
        windows.push_back(&window);
        messages.push_back(message);
    }
    std::vector<std::u16string> messages;
    std::vector<const QWidget*> windows;  // the window each message was given with
};

// An automation client that succeeds at everything and writes each call as one line.
class LoggingClient final : public platform::AutomationClient {
public:
    Result<platform::ObjectRef> CreateByClassId(const std::u16string& clsid,
                                                const std::u16string& iid) override;
    Result<platform::ObjectRef> CreateByProgId(const std::u16string& progId,
                                               const std::u16string& iid) override;
    Result<platform::Value> GetProperty(platform::ObjectRef object, const std::u16string& name,
                                        platform::Locale locale) override;
    Status PutProperty(platform::ObjectRef object, const std::u16string& name,
                       const platform::Value& value, platform::Locale locale) override;
    Result<platform::Value> CallMethod(platform::ObjectRef object, const std::u16string& name,
                                       const std::vector<platform::Value>& arguments,
                                       platform::Locale locale) override;
    void Release(platform::ObjectRef object) override;
    void SetBusyErrorSwitch(bool on) override;
    void SetBusyTimeout(std::int32_t milliseconds) override;
    Status StartProcess(const platform::ProcessStart& start) override;

    // Whether any call so far carried text as one of its arguments.
    bool Mentions(const std::u16string& text) const;
    const std::vector<std::u16string>& Calls() const { return calls_; }

private:
    platform::ObjectRef NewObject();

    std::vector<std::u16string> calls_;
    std::uint32_t lastObject_ = 0;
};

// A panel with its own slot table, client and message record, on the settings file of
// folder.
struct TestPanel {
    explicit TestPanel(const TestFolder& folder);
    Module1 table;
    LoggingClient client;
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

}  // namespace brennik::test
