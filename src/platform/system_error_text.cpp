/*
 * Turns errno values into a kind the program can branch on and a Japanese sentence the user can
 * read. The two switches are separate, and the sentences draw finer distinctions than the kinds
 * do, so a newly handled value may need a case in both.
 */
#include "platform/system_error_text.h"

#include <cerrno>
#include <string>

#include "platform/status.h"
#include "platform/text/ascii_text.h"

namespace brennik::platform {

ErrorKind KindOfErrno(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
        // ENOTDIR means that a part on the way is not a folder, so the path cannot lead to a file,
        // much as with ENOENT.
        case ENOTDIR:
            return ErrorKind::NotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return ErrorKind::Denied;
        case EISDIR:
            return ErrorKind::NotAFile;
        // EBUSY and EEXIST also end here, although DescribeErrno words them: this function does
        // not return InUse or AlreadyExists.
        default:
            return ErrorKind::Other;
    }
}

std::u16string DescribeErrno(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
            return u"ファイルまたはフォルダーが見つかりません。";
        case EACCES:
        case EPERM:
            return u"アクセスが拒否されました。";
        case ENOSPC:
            return u"ディスクの空き領域が足りません。";
#ifdef EDQUOT
        case EDQUOT:
            return u"ディスクの使用量の上限を超えました。";
#endif
        case EFBIG:
            return u"ファイルが大きすぎます。";
        case EROFS:
            return u"読み取り専用の場所です。";
        case EISDIR:
            return u"ファイルではなくフォルダーです。";
        case ENOTDIR:
            return u"パスの途中にフォルダーではないものがあります。";
        case ENAMETOOLONG:
            return u"パスが長すぎます。";
        case EIO:
            return u"入出力エラーが発生しました。";
        case EMFILE:
        case ENFILE:
            return u"開いているファイルが多すぎます。";
        case EBUSY:
#ifdef ETXTBSY
        case ETXTBSY:
#endif
            return u"ファイルは使用中です。";
        case EEXIST:
            return u"同じ名前のファイルがすでにあります。";
        case EXDEV:
            return u"別のドライブへは移動できません。";
        case EINVAL:
            return u"パスまたは引数が正しくありません。";
        default: {
            // The list holds only a view of the temporary numeral, which lives until the end of
            // this full expression, after FormatText has copied it.
            return FormatText(u"システムエラーが発生しました（エラー番号 %1）。",
                              {platform::DecimalText(errnoValue)});
        }
    }
}

}  // namespace brennik::platform
