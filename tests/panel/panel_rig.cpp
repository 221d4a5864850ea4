#include "panel_rig.h"

#include <utility>

#include "support/fake_drop.h"
#include "support/sample_records.h"

namespace brennik::test {

// behaviour is declared last in the struct, so the members passed to it are already built.
PanelRig::PanelRig(const SlotRecords& records) : behaviour(table, client, view, settings.path()) {
    settings.WriteRecords(records);
    settings.Remember();
}

void Command2(PanelRig& rig) {
    rig.behaviour.Command2_Click();
}

void Command3(PanelRig& rig) {
    rig.behaviour.Command3_Click();
}

void Swap3And7(PanelRig& rig) {
    rig.behaviour.SlotDragReleased(3, panel::ReleaseTarget::Slot(7));
}

void Block(PanelRig& rig) {
    rig.settings.Block();
}

Step Swap(int source, int target) {
    return [=](PanelRig& rig) {
        rig.behaviour.SlotDragReleased(
            static_cast<std::int16_t>(source),
            panel::ReleaseTarget::Slot(static_cast<std::int16_t>(target)));
    };
}

Step Clear(int slot) {
    return [=](PanelRig& rig) {
        rig.behaviour.SlotDragReleased(static_cast<std::int16_t>(slot),
                                       panel::ReleaseTarget::DiscardArea());
    };
}

Step Drop(int slot, std::u16string name) {
    return [name = std::move(name), slot](PanelRig& rig) {
        rig.behaviour.Command1_OLEDragDrop(static_cast<std::int16_t>(slot),
                                           FakeDrop(true, {Doc(name)}));
    };
}

Captions CaptionsShown(const FakeView& view) {
    Captions shown;
    for (int i = 0; i < kSlotCount; ++i) {
        if (!view.command1[static_cast<std::size_t>(i)].empty()) {
            shown[i] = view.command1[static_cast<std::size_t>(i)];
        }
    }
    return shown;
}

}  // namespace brennik::test
