/*
 * Connects the layer to the rig's parts, then writes its settings file.
 */
#include "panel_rig.h"

namespace brennik::test {

// behaviour is declared last in the struct, so the members passed to it are already built.
PanelRig::PanelRig(const SlotRecords& records) : behaviour(table, client, view, settings.path()) {
    settings.WriteRecords(records);
    settings.Remember();
}

}  // namespace brennik::test
