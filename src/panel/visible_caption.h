#pragma once

#include <string>
#include <string_view>

namespace brennik::panel {

// The caption as a slot button shows it: each control character (below a blank but tab,
// DEL, and U+0080 to U+009F) as U+FFFD, the mark every font draws for a character it
// cannot show. The slot table keeps the character itself, so that a swap moves it as the
// file held it.
std::u16string VisibleCaption(std::u16string_view caption);

}  // namespace brennik::panel
