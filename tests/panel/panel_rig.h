#pragma once

#include <functional>
#include <map>
#include <string>

#include "fake_view.h"
#include "panel/form1_behaviour.h"
#include "store/module1.h"
#include "support/recording_automation.h"
#include "support/settings_folder.h"

namespace brennik::test {

// The behaviour layer over a fake view, the recording automation client and a settings
// file of its own in a temporary folder.
struct PanelRig {
    // Writes records as the settings file and remembers it, so that a save shows
    // (settings.Rewritten()) even where it leaves the bytes as they were.
    explicit PanelRig(const SlotRecords& records);

    SettingsFolder settings;
    Module1 table;
    RecordingAutomationClient client;
    FakeView view;
    panel::Form1Behaviour behaviour;
};

// A step of a table's row, made on the rig, and the steps the tables share: a click on the
// mode button, a click on 閉じる, slot 3 dragged onto slot 7, a folder put in the settings
// file's place; a slot dragged onto another, onto the discard area, and a file of the
// documents folder dropped on a slot.
using Step = std::function<void(PanelRig&)>;
void Command2(PanelRig& rig);
void Command3(PanelRig& rig);
void Swap3And7(PanelRig& rig);
void Block(PanelRig& rig);
Step Swap(int source, int target);
Step Clear(int slot);
Step Drop(int slot, std::u16string name);

// Slot index -> caption, for the slots that show one on the view.
using Captions = std::map<int, std::u16string>;
Captions CaptionsShown(const FakeView& view);

}  // namespace brennik::test
