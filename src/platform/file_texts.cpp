/*
 * Holds the Japanese messages for files that cannot be read, written, locked or examined. Some are
 * whole messages that name the file; others are bare reasons without a name, which can fill the
 * reason parameter of the first kind. The functions only build text and touch no file.
 */
#include "platform/file_texts.h"

#include "platform/status.h"

namespace brennik::platform {

std::u16string CannotWriteText(std::u16string_view path, std::u16string_view reason) {
    return FormatText(u"ファイル「%1」に書き込めません。\n%2", {path, reason});
}

// The reason follows the folder sentence on the same line, so it has to be a full sentence of its
// own.
std::u16string CannotWriteInFolderText(std::u16string_view path, std::u16string_view folder,
                                       std::u16string_view reason) {
    return FormatText(
        u"ファイル「%1」に書き込めません。\nフォルダー「%2」に新しいファイルを作れません。%3",
        {path, folder, reason});
}

// Says that the file belongs to another user and is left alone because rewriting would change its
// owner.
std::u16string OwnerNotKeptText(std::u16string_view path) {
    return FormatText(
        u"ファイル「%1」に書き込めません。\nこのファイルはほかのユーザーのものです。書き換えると"
        u"持ち主が変わってしまうため、書き換えません。",
        {path});
}

std::u16string FolderMissingText(std::u16string_view path, std::u16string_view folder) {
    return CannotWriteInFolderText(path, folder, u"フォルダーが見つかりません。");
}

std::u16string ReadOnlyText(std::u16string_view path) {
    return FormatText(
        u"ファイル「%1」に書き込めません。\nこのファイルは読み取り専用に設定されているため、"
        u"書き換えません。",
        {path});
}

std::u16string ChangedSinceReadText(std::u16string_view path) {
    return FormatText(
        u"ファイル「%1」に書き込めません。\n読み込んだあとで、ほかのプログラムがこのファイルを"
        u"変更しました。",
        {path});
}

std::u16string AppearedMeanwhileText(std::u16string_view path) {
    return FormatText(
        u"ファイル「%1」を作成できません。\n作成している間に、同じ名前のファイルができました。",
        {path});
}

// Used where no computer is named; SavedOnAnotherComputerText is the counterpart that names one.
std::u16string LockedByAnotherPanelText(std::u16string_view path) {
    return FormatText(
        u"ファイル「%1」に書き込めません。\nほかのパネルがこのファイルを保存中です。"
        u"しばらくしてからもう一度お試しください。",
        {path});
}

std::u16string CannotLockText(std::u16string_view path, std::u16string_view reason) {
    return FormatText(
        u"ファイル「%1」に書き込めません。\n保存中の印となるロック ファイルを開けません。%2",
        {path, reason});
}

std::u16string SavedOnAnotherComputerText(std::u16string_view path, std::string_view computer) {
    // Widens byte by byte, which is right only for ASCII: a multibyte character would come out as
    // several wrong ones.
    const std::u16string name(computer.begin(), computer.end());  // ASCII (ThisComputer)
    return FormatText(
        u"ファイル「%1」に書き込めません。\nコンピューター「%2」のパネルがこのファイルを保存中"
        u"です。しばらくしてからもう一度お試しください。",
        {path, name});
}

// Says that the save took so long that a panel on another computer removed the lock mark, and asks
// the user to try again.
std::u16string LockBrokenText(std::u16string_view path) {
    return FormatText(
        u"ファイル「%1」に書き込めません。\n保存に時間がかかったため、ほかのコンピューターの"
        u"パネルが保存中の印を解除しました。もう一度お試しください。",
        {path});
}

std::u16string ForeignLockFileText(std::u16string_view path, std::u16string_view lockFile,
                                   bool dangling) {
    // Both wordings take the same two values in the same order, so one argument list serves
    // either. They differ in the cause named, a link without a target or something that is a link
    // or folder, and both ask the user to delete it before trying again.
    return FormatText(dangling ? u"ファイル「%1」に書き込めません。\n保存中の印となるロック "
                                 u"ファイル「%2」が、リンク先のないリンクになっています。この"
                                 u"リンクを削除してから、もう一度お試しください。"
                               : u"ファイル「%1」に書き込めません。\n保存中の印となるロック "
                                 u"ファイル「%2」が、通常のファイルではありません（リンクまたは"
                                 u"フォルダーです）。これを削除してから、もう一度お試しください。",
                      {path, lockFile});
}

std::u16string CannotExamineText(std::u16string_view path, std::u16string_view reason) {
    return FormatText(u"ファイル「%1」を調べられません。\n%2", {path, reason});
}

// A bare reason: it covers pipes, devices and sockets, while folders have their own text below.
std::u16string NotARegularFileText() {
    return u"通常のファイルではありません（名前付きパイプ、デバイスまたはソケットです）。";
}

std::u16string FolderInPlaceOfFileText() {
    return u"ファイルではなくフォルダーです。";
}

std::u16string OpenInAnotherProgramText() {
    return u"ファイルはほかのプログラムが使用中です。";
}

std::u16string DanglingLinkText(std::u16string_view target) {
    return FormatText(u"このファイルはリンクですが、リンク先「%1」がありません。", {target});
}

// For a dangling link when there is no target to name.
std::u16string DanglingLinkUnnamedText() {
    return u"このファイルはリンクですが、リンク先がありません。";
}

}  // namespace brennik::platform
