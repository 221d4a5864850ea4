#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brennik::panel {

// A question the panel asks the user: a Japanese message and the choices, as their buttons
// say them, in order. The default choice has the focus and answers Return; a box closed
// without a choice (Esc, its close button) answers it too, so it is always the choice that
// loses nothing.
struct Question {
    std::u16string message;
    std::vector<std::u16string> choices;
    int defaultChoice = 0;
};

// 閉じる after a save that failed with the message failure: はい ends without saving, いいえ
// (the default) keeps the panel and its arrangement.
Question CloseWithoutSavingQuestion(std::u16string_view failure);
inline constexpr int kCloseWithoutSaving = 0;
inline constexpr int kKeepOpen = 1;

// A save that meets another panel's or program's change of the same slots: 上書き writes this
// panel's arrangement of them, 読み直す (the default: nothing of the file is lost) drops this
// panel's changes to them and shows the file.
Question ConflictQuestion();
inline constexpr int kOverwrite = 0;
inline constexpr int kReread = 1;

}  // namespace brennik::panel
