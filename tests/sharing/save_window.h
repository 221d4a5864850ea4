#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace brennik::sharing {

// Marks in a signals folder through which a panel holds the moment between a save's read
// and its replacement open for an editor, and the run's start and end are told.

// A panel in that moment: puts up "open.<panel>" and waits until an editor has taken it
// (renamed it "busy.<panel>") and is done with it (removed it), or until limit has passed.
void HoldOpenForEditors(const std::filesystem::path& signals, int panel,
                        std::chrono::milliseconds limit);

// An editor: takes a moment some panel holds open; the mark to remove when done, or nothing
// when no panel holds one now.
std::optional<std::filesystem::path> TakeOpenMoment(const std::filesystem::path& signals);
void EndMoment(const std::filesystem::path& taken);

// The run's marks: "go" when every process has started, "stop" when the panels are done.
std::filesystem::path GoMark(const std::filesystem::path& signals);
std::filesystem::path StopMark(const std::filesystem::path& signals);
void PutMark(const std::filesystem::path& mark);
// Waits until mark exists, or limit has passed; whether it exists.
bool AwaitMark(const std::filesystem::path& mark, std::chrono::milliseconds limit);

// A short pause between two looks at a mark.
void Pause();

}  // namespace brennik::sharing
