#pragma once

#include <string>
#include <string_view>

namespace brennik::platform {

// A failed COM call's reason in Japanese, without a full stop, for a message: "クラスが登録
// されていません"; the code ("不明なエラーです（エラー番号 0x80041234）") only where no text is
// known.
std::u16string DescribeHresult(long hresult);

// The same for a member that raised an exception (DISP_E_EXCEPTION): the server's own
// description when it gave one, else the reason for the code it gave.
std::u16string DescribeException(long hresult, long serverCode, std::u16string_view description);

}  // namespace brennik::platform
