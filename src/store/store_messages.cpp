#include "store_messages.h"

#include "status.h"

namespace brennik::messages {

std::u16string CannotRead(std::u16string_view path, std::u16string_view reason) {
    return FormatText(u"設定ファイル「%1」を読み込めません。\n%2", {path, reason});
}

std::u16string CannotStoreText(std::u16string_view path, std::u16string_view text) {
    return FormatText(
        u"設定ファイル「%1」に書き込めません。\n「%2」には、設定ファイルの文字コード"
        u"（シフト JIS）で表せない文字があります。",
        {path, text});
}

std::u16string CannotStoreQuote(std::u16string_view path, std::u16string_view text) {
    return FormatText(
        u"設定ファイル「%1」に書き込めません。\n「%2」には、設定ファイルに書けない引用符（\"）"
        u"があります。",
        {path, text});
}

std::u16string CannotCreate(std::u16string_view failure) {
    return FormatText(
        u"設定ファイルがないため新しく作ろうとしましたが、作れませんでした。ボタンは空のまま"
        u"です。\n%1",
        {failure});
}

std::u16string CannotRegisterText(std::u16string_view droppedPath) {
    return FormatText(
        u"「%1」は登録できません。\nパスに、設定ファイルの文字コード（シフト JIS）で表せない"
        u"文字があります。",
        {droppedPath});
}

std::u16string CannotRegisterQuote(std::u16string_view droppedPath) {
    return FormatText(
        u"「%1」は登録できません。\nパスに、設定ファイルに書けない引用符（\"）があります。",
        {droppedPath});
}

}  // namespace brennik::messages
