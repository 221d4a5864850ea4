#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "store/module1.h"
#include "support/given_answers.h"
#include "support/recording_automation.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"
#include "window/win32/accessible_texts.h"
#include "window/win32/form1.h"
#include "window/win32/message_sink.h"
#include "window/win32/ole_session.h"

namespace brennik::test {

// The messages the window shows and the questions it asks, recorded instead of shown; each
// question takes the next of the answers given beforehand, or with none left its default (a
// box closed unanswered).
class RecordedMessages final : public win32::MessageSink {
public:
    void Warn(HWND window, const std::u16string& message) override;
    int Ask(HWND window, const panel::Question& question) override;
    std::vector<std::u16string> messages;
    std::vector<panel::Question> questions;
    std::vector<HWND> askedOver;  // the window each question was asked over
    GivenAnswers answers;
};

// What the window tells screen readers, recorded: the last name and description each
// control was given.
class RecordedTexts final : public win32::AccessibleTexts {
public:
    void SetName(HWND control, std::u16string_view name) override;
    void SetDescription(HWND control, std::u16string_view description) override;
    std::map<HWND, std::u16string> names;
    std::map<HWND, std::u16string> descriptions;
};

// The Win32 Form1, started over a settings file of its own in a temporary folder, with the
// recording automation client and OLE on the thread, and every message handled that the
// start left waiting.
class StartedPanel {
public:
    explicit StartedPanel(const SlotRecords& records = {});
    StartedPanel(const StartedPanel&) = delete;
    StartedPanel& operator=(const StartedPanel&) = delete;
    ~StartedPanel();

    win32::Form1& form() { return *form_; }
    RecordingAutomationClient& client() { return client_; }
    const std::vector<std::u16string>& messages() const { return messages_.messages; }
    const std::vector<panel::Question>& questions() const { return messages_.questions; }
    const std::vector<HWND>& askedOver() const { return messages_.askedOver; }
    GivenAnswers& answers() { return messages_.answers; }
    const RecordedTexts& accessible() const { return accessible_; }
    // The settings file as it is now.
    std::string FileBytes() const;
    // Marks the settings file read-only, or writable.
    void SetReadOnly(bool readOnly) const;

    // Handles every message waiting in the thread's queue, the panel's keys first.
    void Pump();
    // A key pressed and released on the focused control, through the message loop's path.
    void PressKey(WPARAM key);
    // The same for a system key (F10, or a key with Alt).
    void PressSystemKey(WPARAM key);
    // The primary mouse button pressed at press and released at release, both in the
    // window's client coordinates; the messages go to the control under the press, which
    // holds the capture from then on.
    void Drag(POINT press, POINT release);

private:
    void Send(HWND target, UINT message, WPARAM wParam, LPARAM lParam);

    win32::OleSession ole_;
    TempFolder folder_;
    std::u16string settingsPath_;
    Module1 table_;
    RecordingAutomationClient client_;
    RecordedMessages messages_;
    RecordedTexts accessible_;
    std::unique_ptr<win32::Form1> form_;
};

// A key (Ctrl, Shift) held for the keys a test presses, as the thread's keyboard state says.
class KeyHeld {
public:
    explicit KeyHeld(BYTE key);
    KeyHeld(const KeyHeld&) = delete;
    KeyHeld& operator=(const KeyHeld&) = delete;
    ~KeyHeld();

private:
    BYTE saved_[256] = {};
};

// The DPI the tests expect the window at: BRENNIK_TEST_DPI, or 96.
int ExpectedDpi();

// A window's text and its class's name.
std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);

// A control's rectangle in its window's client coordinates.
RECT ClientRectOf(HWND control);
// The centre of a rectangle.
POINT CentreOf(const RECT& area);

}  // namespace brennik::test
