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

// The file at path could not be written because its folder does not exist.
std::u16string FolderMissingText(std::u16string_view path, std::u16string_view folder);

// The file at path is marked read-only, so it is not replaced.
std::u16string ReadOnlyText(std::u16string_view path);

// The file at path is no longer the one that was read: another program changed it since.
std::u16string ChangedSinceReadText(std::u16string_view path);

// A file appeared at path while a new one was being made there.
std::u16string AppearedMeanwhileText(std::u16string_view path);

// Another panel holds the lock of the file at path (it is saving it).
std::u16string LockedByAnotherPanelText(std::u16string_view path);

// The lock file beside the file at path could not be opened, for reason.
std::u16string CannotLockText(std::u16string_view path, std::u16string_view reason);

// Another computer's panel is saving the file at path.
std::u16string SavedOnAnotherComputerText(std::u16string_view path, std::string_view computer);

// This panel's lock file of the file at path was broken by another computer's panel (the
// save took too long), so it does not replace the file.
std::u16string LockBrokenText(std::u16string_view path);

// The lock file lockFile of the file at path is no panel's: a link (leading nowhere when
// dangling) or something else that is no file; the user is asked to remove it.
std::u16string ForeignLockFileText(std::u16string_view path, std::u16string_view lockFile,
                                   bool dangling);

// The file at path could not be looked at, for reason.
std::u16string CannotExamineText(std::u16string_view path, std::u16string_view reason);

// Reasons, to follow a message that names the file.
std::u16string NotARegularFileText();
std::u16string FolderInPlaceOfFileText();
std::u16string OpenInAnotherProgramText();
std::u16string DanglingLinkText(std::u16string_view target);
std::u16string DanglingLinkUnnamedText();

}  // namespace brennik::platform
