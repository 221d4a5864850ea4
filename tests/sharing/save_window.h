#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace brennik::sharing {

// Marks in a signals folder through which a panel holds the moment between a save's read
// and its replacement open for an editor, and the run's start and end are told.

// A panel in that moment: puts up "open.<moment>" (a name used once) and waits until an
// editor has taken it and is done, or until limit has passed.
void HoldOpenForEditors(const std::filesystem::path& signals, const std::string& moment,
                        std::chrono::milliseconds limit);

// An editor: takes one of the moments that panels hold open, if any (only one editor gets
// each), and says when it is done with it.
std::optional<std::string> TakeOpenMoment(const std::filesystem::path& signals);
void EndMoment(const std::filesystem::path& signals, const std::string& moment);

// The run's marks: "loaded.<panel>" when a panel has loaded the file, "go" when every panel
// has (so that no panel's first load meets another's first save), "stop" when the panels
// are done.
std::filesystem::path LoadedMark(const std::filesystem::path& signals, int panel);
std::filesystem::path GoMark(const std::filesystem::path& signals);
std::filesystem::path StopMark(const std::filesystem::path& signals);
void PutMark(const std::filesystem::path& mark);
// Waits until mark exists, or limit has passed; whether it exists.
bool AwaitMark(const std::filesystem::path& mark, std::chrono::milliseconds limit);

// A short pause between two looks at a mark.
void Pause();

}  // namespace brennik::sharing
