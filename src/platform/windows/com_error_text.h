#pragma once

#include <string>
#include <string_view>

namespace brennik::platform {

// A failed COM call's code and its reason in Japanese, for a message:
// "0x80040154: クラスが登録されていません".
std::u16string DescribeHresult(long hresult);

// The same for a member that raised an exception (DISP_E_EXCEPTION): the code the server
// gave and its own description when it gave one.
std::u16string DescribeException(long hresult, long serverCode, std::u16string_view description);

}  // namespace brennik::platform
