/*
 * Builds the Japanese messages for failed starts, failed opens and refused automation calls. Two
 * lookup functions turn errno values and xdg-open exit codes into words and return an empty view
 * for values they do not know; the message builders test for that and fall back to the bare
 * number. The other messages are fixed or quote the name the caller passed.
 */
#include "platform/linux/desktop_texts.h"

#include <sys/wait.h>

#include <cerrno>
#include <string>

#include "platform/status.h"
#include "platform/text/ascii_text.h"

namespace brennik::platform {

namespace {

// Each reason is a whole sentence with its own full stop, because StartFailedText appends it after
// a finished sentence.
std::u16string_view StartErrorReason(int error) {
    switch (error) {
        // ENOENT also arises when a script exists but its interpreter does not, so the text speaks
        // of files needed to run the program as well.
        case ENOENT:
        case ENOTDIR:
            return u"プログラムか、その実行に要るファイルが見つかりません。";
        case EACCES:
        case EPERM:
            return u"実行する権限がありません。";
        case ENOEXEC:
            return u"実行できる形式のファイルではありません。";
        case ETXTBSY:
            return u"ファイルが書き込み中のため実行できません。";
        case ENAMETOOLONG:
        case E2BIG:
            return u"パスが長すぎます。";
        case ELOOP:
            return u"シンボリックリンクが多すぎるか、循環しています。";
        case EAGAIN:
        case ENOMEM:
            return u"プロセスを作るための資源が足りません。";
        default:
            return {};
    }
}

// The exit codes xdg-open documents.
std::u16string_view OpenerExitMeaning(int code) {
    // These are fragments without a full stop, as they are placed inside parentheses.
    switch (code) {
        case 1:
            return u"呼び出し方の誤り";
        case 2:
            return u"ファイルが見つかりません";
        case 3:
            return u"開くためのツールが見つかりません";
        case 4:
            return u"開く操作が失敗しました";
        default:
            return {};
    }
}

}  // namespace

std::u16string StartFailedText(std::u16string_view program, int error) {
    const std::u16string_view reason = StartErrorReason(error);
    if (reason.empty()) {
        return FormatText(u"「%1」を起動できませんでした（エラー番号 %2）。",
                          {program, DecimalText(error)});
    }
    return FormatText(u"「%1」を起動できませんでした。%2", {program, reason});
}

std::u16string OpenerEndedBadlyText(int waitStatus) {
    // The signal case must come first: WEXITSTATUS has a meaning only for a process that exited by
    // itself. On Linux a wait status of 9 is signal 9, while 768 (3 * 256) is exit code 3 and gets
    // the text for a missing tool.
    if (WIFSIGNALED(waitStatus)) {
        return FormatText(u"xdg-open がシグナル %1 で終了しました。",
                          {DecimalText(WTERMSIG(waitStatus))});
    }
    const int code = WEXITSTATUS(waitStatus);
    const std::u16string_view meaning = OpenerExitMeaning(code);
    if (meaning.empty()) {
        return FormatText(u"xdg-open が終了コード %1 で終了しました。", {DecimalText(code)});
    }
    return FormatText(u"xdg-open が終了コード %1 で終了しました（%2）。",
                      {DecimalText(code), meaning});
}

std::u16string OpenerMissingText() {
    return u"xdg-open が PATH のどのフォルダーにも見つかりません。";
}

std::u16string UnusableTextText() {
    return u"パスに、システムに渡せない文字（NUL や対になっていないサロゲート）が含まれています。";
}

std::u16string UnknownComponentText(std::u16string_view identifier) {
    return FormatText(u"「%1」はこの環境では使えません。", {identifier});
}

std::u16string UnknownMemberText(std::u16string_view member) {
    return FormatText(u"このオブジェクトには「%1」がありません。", {member});
}

std::u16string BadArgumentsText(std::u16string_view member) {
    return FormatText(u"「%1」に渡された引数が正しくありません。", {member});
}

std::u16string NotAProgramText(std::u16string_view program) {
    return FormatText(u"「%1」は実行できるファイルではありません。", {program});
}

}  // namespace brennik::platform
