#pragma once

#include <string>

#include "fake_view.h"
#include "form1_behaviour.h"
#include "module1.h"
#include "recording_automation.h"
#include "settings_records.h"
#include "temp_folder.h"

namespace brennik::testing {

// The behaviour layer over a fake view, the recording automation client and a settings
// file of its own in a temporary folder.
struct PanelRig {
    // Writes records as the settings file, in a form the panel never writes (so a save shows).
    explicit PanelRig(const SlotRecords& records);

    std::string FileBytes() const;

    TempFolder folder;
    std::u16string settingsPath;
    Module1 table;
    platform::RecordingAutomationClient client;
    FakeView view;
    panel::Form1Behaviour behaviour;
};

// A path in the test's documents folder, with the system's separator.
std::u16string Doc(std::u16string_view name);

}  // namespace brennik::testing
