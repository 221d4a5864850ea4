#include "panel/question.h"

#include "platform/status.h"

namespace brennik::panel {

// The save's own message says what failed and why; the question follows it on its own line.
Question CloseWithoutSavingQuestion(std::u16string_view failure) {
    return {.message = FormatText(
                u"%1\n\nボタンの変更を保存できませんでした。保存せずに閉じますか？", {failure}),
            .choices = {u"はい", u"いいえ"},
            .defaultChoice = kKeepOpen};
}

Question ConflictQuestion() {
    return {.message = u"ほかのパネルかプログラムが同じボタンを変更しました。",
            .choices = {u"上書き", u"読み直す"},
            .defaultChoice = kReread};
}

}  // namespace brennik::panel
