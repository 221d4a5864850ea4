#pragma once

#include <string>
#include <string_view>

namespace brennik::platform {

// The reasons the Linux desktop client gives, in Japanese.

// program could not be started; error is the errno of the attempt.
std::u16string StartFailedText(std::u16string_view program, int error);
// The opener xdg-open ended with a wait status that means failure.
std::u16string OpenerEndedBadlyText(int waitStatus);
std::u16string OpenerMissingText();
std::u16string UnusableTextText();
std::u16string UnknownComponentText(std::u16string_view identifier);
std::u16string UnknownMemberText(std::u16string_view member);
std::u16string BadArgumentsText(std::u16string_view member);
std::u16string NotAProgramText(std::u16string_view program);

}  // namespace brennik::platform
