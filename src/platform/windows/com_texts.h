#pragma once

#include <string>
#include <string_view>

namespace brennik::platform {

// The reasons the Windows automation client gives, in Japanese. reason is a described
// HRESULT ("0x80040154: クラスが登録されていません") or another reason without its full stop.

std::u16string CreateFailedText(std::u16string_view object, std::u16string_view reason);
std::u16string ProcessStartFailedText(std::u16string_view program, std::u16string_view reason);
std::u16string AssociatedOpenFailedText(std::u16string_view path, std::u16string_view reason);
std::u16string PropertyGetFailedText(std::u16string_view member, std::u16string_view reason);
std::u16string PropertyPutFailedText(std::u16string_view member, std::u16string_view reason);
std::u16string MethodCallFailedText(std::u16string_view member, std::u16string_view reason);
// Why a call on an object that has already been released cannot be made.
std::u16string ReleasedObjectReason();

}  // namespace brennik::platform
