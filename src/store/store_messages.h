#pragma once

#include <string>
#include <string_view>

namespace brennik::messages {

// The store's messages, each one wording with placeholders.

// The settings file at path could not be read, for reason.
std::u16string CannotRead(std::u16string_view path, std::u16string_view reason);

// A text meant for the settings file at path holds a character code page 932 lacks.
std::u16string CannotStoreText(std::u16string_view path, std::u16string_view text);

// A text meant for the settings file at path holds a quotation mark.
std::u16string CannotStoreQuote(std::u16string_view path, std::u16string_view text);

// The missing settings file could not be created; failure is the writer's message.
std::u16string CannotCreate(std::u16string_view failure);

// A dropped file whose path holds a character code page 932 lacks.
std::u16string CannotRegisterText(std::u16string_view droppedPath);

// A dropped file whose path holds a quotation mark.
std::u16string CannotRegisterQuote(std::u16string_view droppedPath);

}  // namespace brennik::messages
