#include "platform/windows/win32_error_text.h"

#include <windows.h>

#include <string>

#include "platform/status.h"
#include "platform/text/ascii_text.h"
#include "platform/windows/wide_text.h"

namespace brennik::platform {

namespace {

// ERROR_ELEVATION_REQUIRED, which the headers declare only for newer Windows versions.
constexpr unsigned long kElevationRequired = 740;

// Our own wording for the codes a file operation commonly ends with, so the reason
// reads in Japanese whatever the language of the installed Windows.
const char16_t* KnownReason(unsigned long code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
            return u"ファイルが見つかりません。";
        case ERROR_PATH_NOT_FOUND:
            return u"フォルダーが見つかりません。";
        case ERROR_INVALID_DRIVE:
            return u"ドライブが見つかりません。";
        case ERROR_ACCESS_DENIED:
            return u"アクセスが拒否されました。";
        case ERROR_SHARING_VIOLATION:
            return u"ファイルはほかのプログラムが使用中です。";
        case ERROR_LOCK_VIOLATION:
            return u"ファイルはほかのプログラムによってロックされています。";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return u"ディスクの空き領域が足りません。";
        case ERROR_WRITE_PROTECT:
            return u"ディスクは書き込み禁止です。";
        case ERROR_NOT_READY:
            return u"デバイスの準備ができていません。";
        case ERROR_INVALID_NAME:
            return u"ファイル名、フォルダー名またはボリューム ラベルの構文が正しくありません。";
        case ERROR_FILENAME_EXCED_RANGE:
            return u"パスが長すぎます。";
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return u"同じ名前のファイルがすでにあります。";
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return u"メモリが不足しています。";
        case ERROR_DIRECTORY:
            return u"フォルダー名が正しくありません。";
        case ERROR_NETWORK_ACCESS_DENIED:
            return u"ネットワークへのアクセスが拒否されました。";
        case ERROR_BAD_NETPATH:
            return u"ネットワーク パスが見つかりません。";
        case ERROR_BAD_NET_NAME:
        case ERROR_BAD_DEV_TYPE:  // what Wine answers for a share it cannot reach
            return u"ネットワーク上の共有フォルダーが見つかりません。";
        case ERROR_BAD_EXE_FORMAT:
            return u"有効な Windows のプログラムではありません。";
        case ERROR_EXE_MACHINE_TYPE_MISMATCH:
            return u"この Windows では動かないプログラムです。";
        case ERROR_NO_ASSOCIATION:
            return u"この種類のファイルを開くプログラムが決められていません。";
        case ERROR_DDE_FAIL:
            return u"ファイルを開くプログラムとのやり取りに失敗しました。";
        case kElevationRequired:
            return u"管理者として実行する必要があるプログラムです。";
        case ERROR_CANCELLED:
            return u"操作は取り消されました。";
        case ERROR_INVALID_PARAMETER:
            return u"パラメーターが正しくありません。";
        case ERROR_NOT_SUPPORTED:
            return u"この操作はサポートされていません。";
        default:
            return nullptr;
    }
}

// Whether text holds an insert of FormatMessage ("%1", "%2!d!"), which
// FORMAT_MESSAGE_IGNORE_INSERTS leaves as it stands.
bool HasInserts(std::u16string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'%' && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            return true;
        }
    }
    return false;
}

}  // namespace

ErrorKind KindOfWin32Error(unsigned long code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_BAD_DEV_TYPE:
            return ErrorKind::NotFound;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
        case ERROR_NETWORK_ACCESS_DENIED:
            return ErrorKind::Denied;
        case ERROR_DIRECTORY:
            return ErrorKind::NotAFile;
        default:
            return ErrorKind::Other;
    }
}

std::u16string SystemMessageText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD flags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    const DWORD length =
        FormatMessageW(flags, nullptr, code, MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN),
                       reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::u16string text;
    if (length != 0 && buffer != nullptr) {
        text = FromWide(std::wstring_view(buffer, length));
    }
    LocalFree(buffer);
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ')) {
        text.pop_back();
    }
    // A text with inserts ("%1 は...") would show them unfilled: it is no text for the user.
    return HasInserts(text) ? std::u16string() : text;
}

std::u16string DescribeWin32Error(unsigned long code) {
    if (const char16_t* known = KnownReason(code)) {
        return known;
    }
    // The system's own text where it has one; its number only where there is no text.
    const std::u16string text = SystemMessageText(code);
    if (text.empty()) {
        return FormatText(u"システムエラーが発生しました（エラー番号 %1）。",
                          {platform::DecimalText(code)});
    }
    return text;
}

}  // namespace brennik::platform
