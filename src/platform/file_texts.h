#pragma once

#include <string>
#include <string_view>

namespace brennik::platform {

// The wordings of the file operations of both backends, each with placeholders.

// The file at path could not be written, for reason.
std::u16string CannotWriteText(std::u16string_view path, std::u16string_view reason);

// The file at path could not be written because its folder cannot take a new file.
std::u16string CannotWriteInFolderText(std::u16string_view path, std::u16string_view folder,
                                       std::u16string_view reason);

// Replacing the file at path would take it from its owner.
std::u16string OwnerNotKeptText(std::u16string_view path);

// Reasons, to follow a message that names the file.
std::u16string NotARegularFileText();
std::u16string DanglingLinkText(std::u16string_view target);
std::u16string DanglingLinkUnnamedText();

}  // namespace brennik::platform
