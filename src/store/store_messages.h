#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brennik {

// The store's messages, each one wording with placeholders.

// The settings file at path could not be read, for reason.
std::u16string CannotReadMessage(std::u16string_view path, std::u16string_view reason);

// The file at path goes beyond what is read as settings: a field longer than
// fieldCharacters, or the 40 records beyond its first recordBytes bytes.
std::u16string NotSettingsMessage(std::u16string_view path, std::size_t fieldCharacters,
                                  std::size_t recordBytes);

// A text meant for the settings file at path holds character, which code page 932 lacks.
std::u16string CannotStoreTextMessage(std::u16string_view path, std::u16string_view text,
                                      std::u16string_view character);

// A text meant for the settings file at path holds a quotation mark.
std::u16string CannotStoreQuoteMessage(std::u16string_view path, std::u16string_view text);

// A text meant for the settings file at path is longer than fieldCharacters.
std::u16string CannotStoreLengthMessage(std::u16string_view path, std::size_t fieldCharacters);

// The missing settings file could not be created; failure is the writer's message.
std::u16string CannotCreateMessage(std::u16string_view failure);

// A dropped file whose path holds character, which code page 932 lacks.
std::u16string CannotRegisterTextMessage(std::u16string_view droppedPath,
                                         std::u16string_view character);

// A dropped file whose path holds a quotation mark.
std::u16string CannotRegisterQuoteMessage(std::u16string_view droppedPath);

// A dropped file whose path is longer than fieldCharacters.
std::u16string CannotRegisterLengthMessage(std::u16string_view droppedPath,
                                           std::size_t fieldCharacters);

}  // namespace brennik
