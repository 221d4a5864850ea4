#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace brennik::sharing {

// Where a process of a sharing run works: the shared settings file, and the folder of the
// run's marks (see save_window.h).
struct SharedPlace {
    std::u16string settings;
    std::filesystem::path signals;
};

// How a panel's saves hold the moment between their read and their replacement open: for
// a while, or for an editor to change the file meanwhile.
struct Widening {
    std::chrono::milliseconds hold{0};
    bool forEditors = false;
};

// What a process of the run found: how many rounds (a panel's) or edits (an editor's) it
// made, how many times it found its last write lost, and what failed, if anything.
struct RunReport {
    int made = 0;
    int lost = 0;
    std::string failure;  // UTF-8; empty when nothing failed
};

// Panel `panel` loads the file and, once "go" is up, works `rounds` rounds on its slots as
// sharing_rounds.h says, through the store as the panel does. In each save, under the
// panels' lock and before the moment it holds open, and once more after its last round, it
// reads the file and counts it lost when the file no longer holds what the panel wrote last.
RunReport RunPanel(const SharedPlace& place, int panel, int rounds, const Widening& widening);

// An editor changes its slot in every moment a panel holds open, until "stop" is up: the
// in-place one truncates the file and writes it again, as Notepad does; the other writes a
// file of its own beside it and renames it over the settings file. Before each edit it
// counts its last edit lost when the file no longer holds it. With late above zero it lets
// the panel go on at once and edits that long after, while the panel's save goes on (the
// moment between the panel's last check and its replacement, measured by
// bench/editor-window.sh).
enum class EditorKind { InPlace, RenameOver };
RunReport RunEditor(const SharedPlace& place, EditorKind kind,
                    std::chrono::microseconds late = std::chrono::microseconds::zero());

}  // namespace brennik::sharing
