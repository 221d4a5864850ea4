// The questions in the Win32 window: the task dialog over the panel's window (its caption,
// its buttons in order with the question's Japanese labels whatever the system's language, the
// default focused), answered from the keyboard and the mouse by a second thread as a user
// would; and 閉じる on a read-only file, answered beforehand through the message record.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "panel/question.h"
#include "platform/windows/wide_text.h"
#include "started_panel.h"
#include "window/win32/question_box.h"

namespace {

using brennik::panel::Question;
using brennik::test::ClassOf;
using brennik::test::SlotRecords;
using brennik::test::StartedPanel;
using brennik::test::TextOf;

// The question shared by all the Close rows below; its choices are はい (0) and いいえ (1), with いいえ
// the default.
Question CloseQuestion() {
    return brennik::panel::CloseWithoutSavingQuestion(
        u"ファイル「C:\\docs\\設定.txt」に書き込めません。\nこのファイルは読み取り専用に設定されて"
        u"いるため、書き換えません。");
}

// What the dialog showed, as the answering thread found it.
struct Seen {
    // Filled by the answering thread and read by the test only after join, so it needs no lock. If
    // no dialog appears, found stays false and the rest keeps its initial values.
    bool found = false;
    std::wstring caption;
    std::vector<std::wstring> buttons;  // left to right
    std::wstring byDefault;             // the default button's label
    std::wstring focused;               // the label of the button with the focus
    bool showsMessage = false;          // a control of the dialog shows the whole message
    bool labelsFit = true;              // each label fits its button at the dialog's font
};

// The key gestures go to the window that has the focus, CloseBox to the dialog itself, and the
// clicks to the leftmost or rightmost button.
enum class Gesture { Return, Escape, CloseBox, TabAndSpace, ClickFirst, ClickSecond };

// The dialog's visible push buttons, left to right.
std::vector<HWND> ButtonsOf(HWND dialog) {
    std::vector<HWND> buttons;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM found) {
            if (ClassOf(child) == L"Button" && IsWindowVisible(child)) {
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&buttons));
    // EnumChildWindows does not go by position on the screen, so the buttons are sorted by their
    // left edge. The expected labels, ClickFirst and ClickSecond all rely on this order.
    std::ranges::sort(buttons, [](HWND left, HWND right) {
        RECT a{};
        RECT b{};
        GetWindowRect(left, &a);
        GetWindowRect(right, &b);
        return a.left < b.left;
    });
    return buttons;
}

// True only when one child window's text equals the whole message; a message split over several
// controls would not count. The lambda must be captureless to serve as a Windows callback, so its
// state travels through the LPARAM.
bool ShowsText(HWND dialog, const std::wstring& text) {
    struct Search {
        const std::wstring* text;
        bool found;
    } search{&text, false};
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) {
            auto* const s = reinterpret_cast<Search*>(data);
            s->found = s->found || TextOf(child) == *s->text;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool LabelFits(HWND button) {
    const std::wstring label = TextOf(button);
    const HDC dc = GetDC(button);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
    // Measured in the button's own font, as a new device context starts with the system font. The
    // old font is selected back before the context is released.
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, label.c_str(), static_cast<int>(label.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    RECT client{};
    GetClientRect(button, &client);
    // Strictly narrower: a label of 60 pixels in a client area of 60 does not fit.
    return extent.cx < client.right - client.left;
}

// The top-level window of thread that owner owns, once it shows; nullptr after about 10 s.
HWND AwaitOwnedWindow(DWORD thread, HWND owner) {
    struct Search {
        HWND owner;
        HWND found;
    };
    // 1000 attempts, 10 ms apart. Polling is needed because this thread starts before the dialog
    // exists.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        Search search{owner, nullptr};
        EnumThreadWindows(
            thread,
            [](HWND window, LPARAM data) {
                auto* const s = reinterpret_cast<Search*>(data);
                // Ownership tells the dialog from the thread's other windows, and the visibility
                // check keeps it from being examined before it is shown.
                if (GetWindow(window, GW_OWNER) == s->owner && IsWindowVisible(window)) {
                    s->found = window;
                }
                return s->found == nullptr ? TRUE : FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return search.found;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

// GetFocus reports only on the calling thread's own input, so the other thread's focus is read
// through GetGUIThreadInfo. The zeroed structure gives a null handle if that call fails.
HWND FocusOf(DWORD thread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread, &info);
    return info.hwndFocus;
}

// Posted rather than sent, so the keys pass through the dialog's message loop, where Tab, Return
// and Escape get their dialog meaning. The low 1 is the repeat count; on the key-up, the two top
// bits say that the key was down and is being released.
void PostKey(HWND target, WPARAM key) {
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

// On a thread of its own: waits for the dialog that owner owns on thread, notes what it
// shows, then answers it with gesture.
void Answer(DWORD thread, HWND owner, const std::wstring& message, Gesture gesture, Seen& seen) {
    // Everything is noted before the gesture, since the answer closes the dialog and its windows
    // are gone afterwards.
    const HWND dialog = AwaitOwnedWindow(thread, owner);
    if (dialog == nullptr) {
        return;
    }
    seen.found = true;
    seen.caption = TextOf(dialog);
    const std::vector<HWND> buttons = ButtonsOf(dialog);
    for (const HWND button : buttons) {
        seen.buttons.push_back(TextOf(button));
        seen.labelsFit = seen.labelsFit && LabelFits(button);
    }
    const auto defaultId = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    // The high word says whether there is a default button at all; only then is the low word its
    // control ID.
    if (HIWORD(defaultId) == DC_HASDEFID) {
        seen.byDefault = TextOf(GetDlgItem(dialog, LOWORD(defaultId)));
    }
    const HWND focus = FocusOf(thread);
    seen.focused = TextOf(focus);
    seen.showsMessage = ShowsText(dialog, message);
    switch (gesture) {
        case Gesture::Return:
            PostKey(focus, VK_RETURN);
            break;
        case Gesture::Escape:
            PostKey(focus, VK_ESCAPE);
            break;
        case Gesture::CloseBox:
            PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case Gesture::TabAndSpace: {
            PostKey(focus, VK_TAB);
            HWND moved = focus;
            // The posted Tab takes effect later, on the dialog's thread. A Space sent at once
            // could still reach the default button and take いいえ instead of はい. The wait lasts at
            // most about 5 s; if the focus has not moved by then, Space goes to the old button and
            // the row fails on its answer.
            for (int attempt = 0; attempt < 500 && moved == focus; ++attempt) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                moved = FocusOf(thread);
            }
            PostKey(moved, VK_SPACE);
            break;
        }
        case Gesture::ClickFirst:
            // Posted, so that this thread does not wait on the dialog's thread while the click
            // closes the dialog.
            PostMessageW(buttons.front(), BM_CLICK, 0, 0);
            break;
        case Gesture::ClickSecond:
            PostMessageW(buttons.back(), BM_CLICK, 0, 0);
            break;
    }
}

struct AnswerCase {
    const char* name;
    Question question;
    Gesture gesture;
    // The index of the choice taken, counted like buttons from the left: 0 for はい or 上書き, 1 for
    // いいえ or 読み直す.
    int answer;
    std::vector<std::wstring> buttons;
    std::wstring byDefault;
};

void PrintTo(const AnswerCase& row, std::ostream* out) {
    *out << row.name;
}

class TaskDialogQuestion : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(TaskDialogQuestion, ShowsTheChoicesAndReturnsTheOneTaken) {
    const AnswerCase& row = GetParam();
    SlotRecords records;
    StartedPanel panel(records);
    const HWND owner = panel.form().Window();
    const std::wstring message = brennik::platform::ToWide(row.question.message);
    Seen seen;
    // The thread must start first, because AskInTaskDialog returns only once the dialog has been
    // answered. GetCurrentThreadId is evaluated here, so Answer gets the ID of the test's thread,
    // which shows the dialog. std::thread copies its arguments; std::ref lets Answer fill this
    // very seen.
    std::thread answering(Answer, GetCurrentThreadId(), owner, message, row.gesture,
                          std::ref(seen));
    const int answer = brennik::win32::AskInTaskDialog(owner, row.question);
    // Must come before any look at seen: it ends the other thread's writes and keeps seen alive
    // until they are done.
    answering.join();
    ASSERT_TRUE(seen.found) << "no dialog owned by the panel's window";
    EXPECT_EQ(answer, row.answer);
    EXPECT_EQ(seen.caption, L"Brennik");
    EXPECT_EQ(seen.buttons, row.buttons);
    EXPECT_EQ(seen.byDefault, row.byDefault);
    EXPECT_EQ(seen.focused, row.byDefault);
    EXPECT_TRUE(seen.showsMessage);
    EXPECT_TRUE(seen.labelsFit) << "at " << brennik::test::ExpectedDpi() << " dpi";
    // A modal dialog disables its owner while it is open.
    EXPECT_TRUE(IsWindowEnabled(owner)) << "the panel takes input again";
}

const std::vector<std::wstring> kYesNo = {L"はい", L"いいえ"};
const std::vector<std::wstring> kConflict = {L"上書き", L"読み直す"};

INSTANTIATE_TEST_SUITE_P(
    Win32, TaskDialogQuestion,
    ::testing::Values(
        AnswerCase{"CloseReturnTakesNo", CloseQuestion(), Gesture::Return, 1, kYesNo, L"いいえ"},
        AnswerCase{"CloseEscapeTakesNo", CloseQuestion(), Gesture::Escape, 1, kYesNo, L"いいえ"},
        AnswerCase{"CloseBoxTakesNo", CloseQuestion(), Gesture::CloseBox, 1, kYesNo, L"いいえ"},
        AnswerCase{"CloseTabAndSpaceTakeYes", CloseQuestion(), Gesture::TabAndSpace, 0, kYesNo,
                   L"いいえ"},
        AnswerCase{"CloseClickOnYes", CloseQuestion(), Gesture::ClickFirst, 0, kYesNo, L"いいえ"},
        AnswerCase{"CloseClickOnNo", CloseQuestion(), Gesture::ClickSecond, 1, kYesNo, L"いいえ"},
        AnswerCase{"ConflictReturnTakesReread", brennik::panel::ConflictQuestion(), Gesture::Return,
                   1, kConflict, L"読み直す"},
        AnswerCase{"ConflictEscapeTakesReread", brennik::panel::ConflictQuestion(), Gesture::Escape,
                   1, kConflict, L"読み直す"},
        AnswerCase{"ConflictClickOnOverwrite", brennik::panel::ConflictQuestion(),
                   Gesture::ClickFirst, 0, kConflict, L"読み直す"}),
    [](const auto& row) { return std::string(row.param.name); });

// 閉じる after a swap on a read-only file: the question goes to the message sink with the
// panel's window; はい ends the panel, いいえ and no answer keep it with its arrangement.
struct CloseCase {
    const char* name;
    // Choices given in advance, by index. An empty queue stands for a question that gets no
    // answer.
    std::deque<int> answers;
    bool ended;
};

void PrintTo(const CloseCase& row, std::ostream* out) {
    *out << row.name;
}

class Command3Question : public ::testing::TestWithParam<CloseCase> {};

TEST_P(Command3Question, AsksOverThePanelsWindow) {
    const CloseCase& row = GetParam();
    SlotRecords records;
    records[3] = {u"three", u"C:\\docs\\three.txt"};
    records[7] = {u"seven", u"C:\\docs\\seven.txt"};
    StartedPanel panel(records);
    auto& form = panel.form();
    const HWND window = form.Window();
    // Edit mode comes first, as the drag is then a swap of the two slots. The swap leaves an
    // unsaved arrangement, without which 閉じる would ask nothing.
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    panel.Drag(brennik::test::CentreOf(brennik::test::ClientRectOf(form.Command1(3))),
               brennik::test::CentreOf(brennik::test::ClientRectOf(form.Command1(7))));
    ASSERT_EQ(TextOf(form.Command1(7)), L"three");
    panel.SetReadOnly(true);
    // Taken after the swap, so the comparison at the end shows that 閉じる itself wrote nothing,
    // whichever answer was given.
    const std::string before = panel.FileBytes();
    panel.answers() = row.answers;
    SendMessageW(form.Command3(), BM_CLICK, 0, 0);
    panel.Pump();
    // An ASSERT, because front() below needs an element.
    ASSERT_EQ(panel.questions().size(), 1U);
    const Question& asked = panel.questions().front();
    EXPECT_EQ(asked.choices, (std::vector<std::u16string>{u"はい", u"いいえ"}));
    EXPECT_EQ(asked.defaultChoice, 1);
    EXPECT_TRUE(asked.message.ends_with(u"保存せずに閉じますか？"));
    EXPECT_EQ(panel.askedOver().front(), window);
    EXPECT_TRUE(panel.messages().empty());
    EXPECT_EQ(form.Ended(), row.ended);
    // The window is destroyed exactly when the panel has ended, so its captions are read only in
    // the rows that keep it.
    EXPECT_EQ(IsWindow(window) != FALSE, !row.ended);
    if (!row.ended) {
        EXPECT_EQ(TextOf(form.Command1(7)), L"three");
        EXPECT_EQ(TextOf(form.Command1(3)), L"seven");
    }
    EXPECT_EQ(panel.FileBytes(), before);
    panel.SetReadOnly(false);
}

INSTANTIATE_TEST_SUITE_P(Win32, Command3Question,
                         ::testing::Values(CloseCase{"YesEnds", {0}, true},
                                           CloseCase{"NoKeepsThePanel", {1}, false},
                                           CloseCase{"UnansweredKeepsThePanel", {}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The counterpart without a swap. The parameterised tests run under the prefix Win32/, so this
// plain test can share their suite's name.
TEST(Command3Question, NothingChangedOnAReadOnlyFileEndsAskingNothing) {
    StartedPanel panel;
    panel.SetReadOnly(true);
    const std::string before = panel.FileBytes();
    SendMessageW(panel.form().Command3(), BM_CLICK, 0, 0);
    panel.Pump();
    EXPECT_TRUE(panel.questions().empty());
    EXPECT_TRUE(panel.messages().empty());
    EXPECT_TRUE(panel.form().Ended());
    EXPECT_EQ(panel.FileBytes(), before);
    panel.SetReadOnly(false);
}

}  // namespace
