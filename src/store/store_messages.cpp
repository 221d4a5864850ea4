/*
 * Words the messages that tell the user why the settings file could not be read, written or
 * created. Each function hands FormatText one fixed wording and a list of values, where %1 stands
 * for the first value, %2 for the second and so on, so the order of a list must follow its
 * wording. Numbers become text before they enter a list. No state is kept and no file is looked
 * at: limits come from the caller, but the 40 records are written into the wordings themselves.
 */
#include "store/store_messages.h"

#include "platform/status.h"
#include "platform/text/ascii_text.h"

namespace brennik {
namespace {

// The value must fit a signed 64-bit number, since the cast would turn a larger one negative.
std::u16string Decimal(std::size_t value) {
    return platform::DecimalText(static_cast<std::int64_t>(value));
}

// A number of bytes as the user reads it: whole megabytes where it is one.
std::u16string Size(std::size_t bytes) {
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    // 2097152 gives "2 MB", while 1500000 is no multiple of 1048576 and is told in bytes; 0 counts
    // as a multiple and gives "0 MB".
    if (bytes % kMegabyte == 0) {
        return FormatText(u"%1 MB", {Decimal(bytes / kMegabyte)});
    }
    return FormatText(u"%1 バイト", {Decimal(bytes)});
}

}  // namespace

std::u16string CannotReadMessage(std::u16string_view path, std::u16string_view reason) {
    return FormatText(u"設定ファイル「%1」を読み込めません。\n%2", {path, reason});
}

std::u16string NotSettingsMessage(std::u16string_view path, std::size_t fieldCharacters,
                                  std::size_t recordBytes) {
    return FormatText(
        u"設定ファイル「%1」は、設定として読み込めません。\n%2 文字を超える項目があるか、40 件の"
        u"記録がファイルの最初の %3 に収まっていません。このファイルは保存やファイルの登録で"
        u"上書きしません。",
        {path, Decimal(fieldCharacters), Size(recordBytes)});
}

std::u16string NotSettingsContentMessage(std::u16string_view path) {
    return FormatText(
        u"設定ファイル「%1」は、設定として読み込めません。\n文字でないデータ（NUL）があるか、"
        u"番号・表示名・パスの記録の行が一つもありません。このファイルは保存やファイルの登録で"
        u"上書きしません。",
        {path});
}

// The character comes as a text because one outside the basic plane takes two UTF-16 units.
std::u16string CannotStoreTextMessage(std::u16string_view path, std::u16string_view text,
                                      std::u16string_view character,
                                      std::u16string_view encodingName) {
    return FormatText(
        u"設定ファイル「%1」に書き込めません。\n「%2」の「%3」は、設定ファイルの文字コード"
        u"（%4）で表せません。",
        {path, text, character, encodingName});
}

std::u16string CannotStoreLineEndMessage(std::u16string_view path, std::u16string_view text) {
    return FormatText(
        u"設定ファイル「%1」に書き込めません。\n「%2」には、設定ファイルの一行に書けない改行か"
        u" NUL 文字があります。",
        {path, text});
}

std::u16string CannotStoreLengthMessage(std::u16string_view path, std::u16string_view text,
                                        std::size_t fieldCharacters) {
    return FormatText(
        u"設定ファイル「%1」に書き込めません。\n「%2」は %3 文字を超えていて、書けません。",
        {path, text, Decimal(fieldCharacters)});
}

// Joining records helps because 40 records with one slot named twice name at most 39 slots; a
// record for the slot left out would be the 41st.
std::u16string CannotStoreBeyondMessage(std::u16string_view path) {
    return FormatText(
        u"設定ファイル「%1」に書き込めません。\nファイルの記録が 40 件に達していて、書き足す記録が"
        u"読まれなくなります。同じ番号の記録を一つにしてから、もう一度保存してください。",
        {path});
}

std::u16string CannotCreateMessage(std::u16string_view failure) {
    return FormatText(
        u"設定ファイルがないため新しく作ろうとしましたが、作れませんでした。ボタンは空のまま"
        u"です。\n%1",
        {failure});
}

std::u16string KeptChangingMessage(std::u16string_view path) {
    return FormatText(
        u"設定ファイル「%1」に保存できません。\nほかのプログラムがファイルを書き換え続けて"
        u"います。少し待ってから、もう一度保存してください。",
        {path});
}

std::u16string ConflictMessage() {
    return u"ほかのパネルかプログラムが同じボタンを変更しました。";
}

}  // namespace brennik
