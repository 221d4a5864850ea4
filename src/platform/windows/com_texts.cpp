/*
 * Builds the failure sentences by putting a name in %1 and a reason in %2 of a fixed pattern. The
 * reason stands in parentheses and the pattern supplies the final full stop, so a reason that
 * ended in one would show two marks.
 */
#include "platform/windows/com_texts.h"

#include "platform/status.h"

namespace brennik::platform {

std::u16string CreateFailedText(std::u16string_view object, std::u16string_view reason) {
    return FormatText(u"オブジェクト「%1」を作成できませんでした（%2）。", {object, reason});
}

std::u16string ProcessStartFailedText(std::u16string_view program, std::u16string_view reason) {
    return FormatText(u"「%1」を起動できませんでした（%2）。", {program, reason});
}

std::u16string AssociatedOpenFailedText(std::u16string_view path, std::u16string_view reason) {
    return FormatText(u"「%1」を関連付けられたプログラムで開けませんでした（%2）。",
                      {path, reason});
}

std::u16string PropertyGetFailedText(std::u16string_view member, std::u16string_view reason) {
    return FormatText(u"プロパティ「%1」を取得できませんでした（%2）。", {member, reason});
}

std::u16string PropertyPutFailedText(std::u16string_view member, std::u16string_view reason) {
    return FormatText(u"プロパティ「%1」を設定できませんでした（%2）。", {member, reason});
}

std::u16string MethodCallFailedText(std::u16string_view member, std::u16string_view reason) {
    return FormatText(u"メソッド「%1」を呼び出せませんでした（%2）。", {member, reason});
}

// A bare clause without a full stop, because it is passed on as the reason of a failure and is not
// shown as a sentence of its own.
std::u16string ReleasedObjectReason() {
    return u"オブジェクトは解放済みです";
}

}  // namespace brennik::platform
