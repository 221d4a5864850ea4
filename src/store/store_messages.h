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

// The file at path holds NUL bytes, which no text holds, or no line that is a record of
// a slot number, caption and path.
std::u16string NotSettingsContentMessage(std::u16string_view path);

// A text meant for the settings file at path (a caption, a path, a dropped file's path)
// holds character, which the file's encoding (encodingName) cannot hold.
std::u16string CannotStoreTextMessage(std::u16string_view path, std::u16string_view text,
                                      std::u16string_view character,
                                      std::u16string_view encodingName);

// A text meant for the settings file at path holds a line end or a NUL, which no record
// of the file can hold.
std::u16string CannotStoreLineEndMessage(std::u16string_view path, std::u16string_view text);

// A text meant for the settings file at path is longer than fieldCharacters.
std::u16string CannotStoreLengthMessage(std::u16string_view path, std::u16string_view text,
                                        std::size_t fieldCharacters);

// A record that a save would add to the settings file at path would not be read, or would
// hide another: the file holds 40 records already, some slot named twice.
std::u16string CannotStoreBeyondMessage(std::u16string_view path);

// The missing settings file could not be created; failure is the writer's message.
std::u16string CannotCreateMessage(std::u16string_view failure);

// Other programs kept rewriting the settings file at path while it was being saved.
std::u16string KeptChangingMessage(std::u16string_view path);

// Another panel or program changed slots that this panel changed too, since it read the
// settings file; the user decides which arrangement of them stands.
std::u16string ConflictMessage();

}  // namespace brennik
