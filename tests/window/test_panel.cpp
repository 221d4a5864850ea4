/*
 * Puts a panel on a settings file with a client that starts nothing, and drives it by mouse and
 * drop events. Each call the form makes on LoggingClient becomes one line in calls_, in call
 * order, and is answered with success, so that no call stops the form with an error. Tests then
 * look through those lines with Calls or Mentions. StartShown comes before the mouse helpers,
 * which need the native window.
 */
#include "test_panel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "colour_button.h"
#include "slot_button.h"

namespace brennik::test {
namespace {

// Only text is written out; an object, or whatever else a Value holds, becomes "-".
std::u16string Describe(const platform::Value& value) {
    if (const auto* text = std::get_if<std::u16string>(&value)) {
        return *text;
    }
    return u"-";
}

}  // namespace

platform::ObjectRef LoggingClient::NewObject() {
    // Counts up before use, so the first reference is 1 and successive objects get different
    // numbers.
    return platform::ObjectRef{++lastObject_};
}

Result<platform::ObjectRef> LoggingClient::CreateByClassId(const std::u16string& clsid,
                                                           const std::u16string& /*iid*/) {
    calls_.push_back(u"CreateByClassId " + clsid);
    return NewObject();
}

Result<platform::ObjectRef> LoggingClient::CreateByProgId(const std::u16string& progId,
                                                          const std::u16string& /*iid*/) {
    calls_.push_back(u"CreateByProgId " + progId);
    return NewObject();
}

Result<platform::Value> LoggingClient::GetProperty(platform::ObjectRef /*object*/,
                                                   const std::u16string& name,
                                                   platform::Locale /*locale*/) {
    calls_.push_back(u"GetProperty " + name);
    // A property reads as a fresh object, whatever its name, so a caller can go on calling through
    // it.
    return platform::Value(NewObject());
}

Status LoggingClient::PutProperty(platform::ObjectRef /*object*/, const std::u16string& name,
                                  const platform::Value& value, platform::Locale /*locale*/) {
    calls_.push_back(u"PutProperty " + name + u" " + Describe(value));
    return Status::Ok();
}

Result<platform::Value> LoggingClient::CallMethod(platform::ObjectRef /*object*/,
                                                  const std::u16string& name,
                                                  const std::vector<platform::Value>& arguments,
                                                  platform::Locale /*locale*/) {
    // Arguments follow the name, parted by spaces: Open with the text a.txt and an object gives
    // "CallMethod Open a.txt -".
    std::u16string call = u"CallMethod " + name;
    for (const platform::Value& argument : arguments) {
        call += u" " + Describe(argument);
    }
    calls_.push_back(call);
    return platform::Value(NewObject());
}

void LoggingClient::Release(platform::ObjectRef /*object*/) {
    calls_.push_back(u"Release");
}

void LoggingClient::SetBusyErrorSwitch(bool on) {
    calls_.push_back(on ? u"SetBusyErrorSwitch on" : u"SetBusyErrorSwitch off");
}

void LoggingClient::SetBusyTimeout(std::int32_t /*milliseconds*/) {
    calls_.push_back(u"SetBusyTimeout");
}

Status LoggingClient::StartProcess(const platform::ProcessStart& start) {
    // A start without an argument ends in "-", which sets it apart from one with an empty
    // argument.
    calls_.push_back(u"StartProcess " + start.program + u" " + start.argument.value_or(u"-"));
    return Status::Ok();
}

bool LoggingClient::Mentions(const std::u16string& text) const {
    // Searches the whole line, so text also matches a method's name or part of a longer argument.
    return std::any_of(calls_.begin(), calls_.end(), [&text](const std::u16string& call) {
        return call.find(text) != std::u16string::npos;
    });
}

// form is declared last in TestPanel, so the table, client and messages it is handed exist before
// it and outlast it.
TestPanel::TestPanel(const TestFolder& folder)
    : form(table, client, messages, folder.SettingsPath()) {}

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
    QWindow* const window = form.windowHandle();
    // Sent to the window rather than to a button, so Qt itself finds the widget under each point.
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
    // No drop follows a refused enter, just as a real drag would end there.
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

}  // namespace brennik::test
