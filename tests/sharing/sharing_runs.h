#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/answering_panel.h"
#include "support/settings_file.h"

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
    // Panels whose edits overlap: the records found twice in the file after one of its
    // writes, the questions it answered, and the records its user put in or took out (see
    // test::AnsweringPanel).
    int doubled = 0;
    int asked = 0;
    std::vector<test::SlotRecord> added;
    std::vector<test::SlotRecord> discarded;
};

// Panel `panel` loads the file, says so, and, once "go" is up, works `rounds` rounds on its slots
// as sharing_rounds.h says, through the store as the panel does. In each save, under the panels'
// lock and before the moment it holds open, and once more after its last round, it reads the file
// and counts it lost when the file no longer holds what the panel wrote last.
RunReport RunPanel(const SharedPlace& place, int panel, int rounds, const Widening& widening);

// A panel that follows steps, each one argument: "load", "swap:A:B", "clear:A", "drop:A:NAME"
// (SharedFile(NAME) on slot A, written at once), "save", "answer:overwrite" or
// "answer:reread" (how the conflicts after it are answered; before any, 読み直す), and the
// marks "put:NAME" and "await:NAME" that order the steps of several such panels.
RunReport RunScript(const SharedPlace& place, const std::vector<std::string>& steps);

// Panel `panel` of a random overlap run: once "go" is up, `rounds` rounds of a load (one round
// in three), one or two random edits (swaps, clears, drops) on the first kOverlapSlots slots,
// which every panel of the run works on, and a save, answering each conflict as told. After
// each write it counts the records the file holds twice. With editors, each save and drop
// holds the moment before its replacement open for an editor.
RunReport RunOverlap(const SharedPlace& place, int panel, int rounds, test::Answering answering,
                     bool editors);

// An editor changes the file in every moment a panel holds open, until "stop" is up: the
// in-place one changes its slot's record, truncates the file and writes it again, as
// Notepad does; the rename-over one writes a file of its own beside it and renames it over
// the settings file; the appending one adds a line at the end (sharing_rounds.h); the one of
// another encoding changes its slot's record and writes the file in place in the other
// encoding than it found (code page 932 as UTF-8, UTF-8 as code page 932). All keep every
// other line as it was. Before each edit it counts its last edit lost when the file no
// longer holds it (an appended line held twice, doubled). With late above zero it lets the
// panel go on at once and edits that long after, while the panel's save goes on (the
// moment between the panel's last check and its replacement, measured by
// bench/editor-window.sh).
enum class EditorKind { InPlace, RenameOver, Append, OtherEncoding };
RunReport RunEditor(const SharedPlace& place, EditorKind kind,
                    std::chrono::microseconds late = std::chrono::microseconds::zero());
inline constexpr EditorKind kEditorKinds[] = {EditorKind::InPlace, EditorKind::RenameOver,
                                              EditorKind::Append, EditorKind::OtherEncoding};
// The slot an editor's records go to.
int EditorSlot(EditorKind kind);
// Its name, as brennik_sharing_process takes it and as its report is labelled.
std::string EditorName(EditorKind kind);

}  // namespace brennik::sharing
