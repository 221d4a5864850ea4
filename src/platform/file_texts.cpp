#include "platform/file_texts.h"

#include "platform/status.h"

namespace brennik::platform {

std::u16string CannotWriteText(std::u16string_view path, std::u16string_view reason) {
    return FormatText(u"ファイル「%1」に書き込めません。\n%2", {path, reason});
}

std::u16string CannotWriteInFolderText(std::u16string_view path, std::u16string_view folder,
                                       std::u16string_view reason) {
    return FormatText(
        u"ファイル「%1」に書き込めません。\nフォルダー「%2」に新しいファイルを作れません。%3",
        {path, folder, reason});
}

std::u16string OwnerNotKeptText(std::u16string_view path) {
    return FormatText(
        u"ファイル「%1」に書き込めません。\nこのファイルはほかのユーザーのものです。書き換えると"
        u"持ち主が変わってしまうため、書き換えません。",
        {path});
}

std::u16string NotARegularFileText() {
    return u"通常のファイルではありません（名前付きパイプ、デバイスまたはソケットです）。";
}

std::u16string DanglingLinkText(std::u16string_view target) {
    return FormatText(u"このファイルはリンクですが、リンク先「%1」がありません。", {target});
}

std::u16string DanglingLinkUnnamedText() {
    return u"このファイルはリンクですが、リンク先がありません。";
}

}  // namespace brennik::platform
