/*
 * Turns Win32 error codes into a failure kind for the program and a Japanese reason for the user.
 * DescribeWin32Error tries the fixed wordings first, then the system's message with the number
 * added, and last a general sentence with the number alone. KindOfWin32Error works from a list of
 * its own, so a code may have a fixed wording and still be of kind Other, as
 * ERROR_SHARING_VIOLATION is.
 */
#include "platform/windows/win32_error_text.h"

#include <windows.h>

#include <string>

#include "platform/status.h"
#include "platform/text/ascii_text.h"
#include "platform/windows/wide_text.h"

namespace brennik::platform {

namespace {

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
        default:
            // Null sends DescribeWin32Error on to the system's message.
            return nullptr;
    }
}

}  // namespace

ErrorKind KindOfWin32Error(unsigned long code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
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
    // The system allocates the buffer, so no length has to be guessed. Inserts are ignored because
    // no arguments are passed for placeholders such as %1 in a message.
    const DWORD flags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    // With ALLOCATE_BUFFER the function stores a pointer through this parameter, hence the address
    // of buffer and the cast.
    const DWORD length =
        FormatMessageW(flags, nullptr, code, MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN),
                       reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::u16string text;
    // On failure, for instance when Windows has no Japanese text for the code, the length is 0 and
    // the text stays empty.
    if (length != 0 && buffer != nullptr) {
        text = FromWide(std::wstring_view(buffer, length));
    }
    // The buffer must be given back with LocalFree, which accepts null; the text has already been
    // copied out.
    LocalFree(buffer);
    // System messages usually end in a line break, which would split the sentence that
    // DescribeWin32Error builds around the text.
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ')) {
        text.pop_back();
    }
    return text;
}

std::u16string DescribeWin32Error(unsigned long code) {
    if (const char16_t* known = KnownReason(code)) {
        return known;
    }
    // The number goes into both remaining wordings, so a code without a fixed text can still be
    // looked up.
    const std::u16string number = platform::DecimalText(code);
    const std::u16string text = SystemMessageText(code);
    if (text.empty()) {
        return FormatText(u"システムエラーが発生しました（エラー番号 %1）。", {number});
    }
    return FormatText(u"%1（エラー番号 %2）", {text, number});
}

}  // namespace brennik::platform
