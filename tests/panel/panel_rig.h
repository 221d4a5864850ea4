#pragma once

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

}  // namespace brennik::test
