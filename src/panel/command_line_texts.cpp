/*
 * Builds the Japanese texts for help and refusals by filling numbered placeholders. The reason
 * functions each give one sentence without a line break, which RefusalText puts after the
 * program's name and closes with a pointer to --help.
 */
#include "panel/command_line_texts.h"

#include "platform/status.h"

namespace brennik::panel {

std::u16string UsageText(std::u16string_view program, std::u16string_view settingsRule,
                         std::u16string_view settingsFile) {
    // The option list is fixed text, so a change to the options the reader accepts must be
    // repeated here. settingsRule has to end its own last line for the break after %2 to leave a
    // blank line.
    return FormatText(
        u"使い方: %1 [オプション]\n"
        u"よく使うファイルやプログラムを 40 個のボタンに登録して開くショートカットパネルです。\n"
        u"\n"
        u"オプション:\n"
        u"  --settings <ファイル>  このファイルを設定ファイルとして使います。\n"
        u"  -h, --help             この説明と、この実行で使う設定ファイルを表示して終わります。\n"
        u"  -v, --version          版を表示して終わります。\n"
        u"\n"
        u"%2"
        u"\n"
        u"この実行で使う設定ファイル: %3\n",
        {program, settingsRule, settingsFile});
}

std::u16string RefusalText(std::u16string_view program, std::u16string_view reason) {
    return FormatText(u"%1: %2\n使い方は「%1 --help」で表示されます。\n", {program, reason});
}

std::u16string UnknownOptionReason(std::u16string_view written) {
    return FormatText(u"知らないオプション「%1」です。", {written});
}

std::u16string ExtraArgumentReason(std::u16string_view argument) {
    return FormatText(u"余分な引数「%1」があります。", {argument});
}

std::u16string MissingFileNameReason(std::u16string_view written) {
    return FormatText(u"%1 の後にファイル名がありません。", {written});
}

std::u16string MissingValueReason(std::u16string_view written) {
    return FormatText(u"オプション「%1」の後に値がありません。", {written});
}

std::u16string UnexpectedValueReason(std::u16string_view written) {
    return FormatText(u"オプション「%1」は値を取りません。", {written});
}

}  // namespace brennik::panel
