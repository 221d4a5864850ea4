// A panel of a sharing run: the store's drop, swap and save on a file that other processes
// change at the same time.
#include <string>
#include <thread>

#include "sharing/save_window.h"
#include "sharing/sharing_rounds.h"
#include "sharing/sharing_runs.h"
#include "sharing/started_rounds.h"
#include "store/slots.h"
#include "support/fake_drop.h"

namespace brennik::sharing {
namespace {

constexpr std::chrono::milliseconds kRunLimit{60000};
// The panels here save without pause, far more often than people do; a panel's wait for the
// others' lock, fair to none, can then pass the store's few seconds (seen under Wine), which
// would be reported as "in use", not lost. The run measures what is lost: it waits longer.
constexpr std::chrono::milliseconds kLockWait{30000};

bool Shows(const Module1& table, int slot, const test::SlotRecord& record) {
    const auto at = static_cast<std::size_t>(slot);
    return table.ShownCaption[at] == record.caption && table.ShownPath[at] == record.path;
}

// One panel's operations. Each takes the store's options from Next(): at the first look
// before the replacement (under the panels' lock, the file just read) the panel reads the
// file itself and checks that its own last write is there, then holds the moment open as
// the widening says. A look again after a change was found is neither checked nor held.
class PanelRounds {
public:
    PanelRounds(const SharedPlace& place, int panel, const Widening& widening, RunReport& report)
        : place_(place), panel_(panel), widening_(widening), report_(report) {
        options_.lockWait = kLockWait;
        options_.beforeReplace = [this] {
            if (fresh_) {
                fresh_ = false;
                CheckLastWrite();
                Widen();
            }
        };
    }

    Status Load() { return LoadSlots(table_, place_.settings); }

    Status Round(int round) {
        const auto first = static_cast<std::int16_t>(FirstSlotOf(panel_));
        const test::FakeDrop drop(true, {DroppedRecord(panel_, round).path});
        if (Status dropped = RegisterDroppedFile(table_, first, drop, Next()); !dropped) {
            return dropped;
        }
        written_.first = DroppedRecord(panel_, round);
        SwapSlots(table_, first, static_cast<std::int16_t>(first + 1));
        if (Status saved = SaveSlots(table_, Next()); !saved) {
            return saved;
        }
        written_ = PanelSlotsAfter(panel_, round);
        return Status::Ok();
    }

    // After the last round: the last write checked once more.
    void CheckLastWrite() {
        Module1 reader;
        const int first = FirstSlotOf(panel_);
        if (!LoadSlots(reader, place_.settings).ok() || !Shows(reader, first, written_.first) ||
            !Shows(reader, first + 1, written_.second)) {
            ++report_.lost;
        }
    }

private:
    const StoreOptions& Next() {
        fresh_ = true;
        return options_;
    }

    void Widen() {
        if (widening_.forEditors) {
            const std::string moment = std::to_string(panel_) + "." + std::to_string(++moments_);
            HoldOpenForEditors(place_.signals, moment, kRunLimit);
        } else if (widening_.hold.count() > 0) {
            std::this_thread::sleep_for(widening_.hold);
        }
    }

    const SharedPlace& place_;
    const int panel_;
    const Widening widening_;
    RunReport& report_;
    Module1 table_;
    StoreOptions options_;
    bool fresh_ = false;
    int moments_ = 0;
    PanelSlots written_ = PanelSlotsAfter(panel_, 0);
};

}  // namespace

RunReport RunPanel(const SharedPlace& place, int panel, int rounds, const Widening& widening) {
    RunReport report;
    PanelRounds panelRounds(place, panel, widening, report);
    RunStartedRounds(
        place, panel, rounds, [&] { return panelRounds.Load(); },
        [&](int round) { return panelRounds.Round(round); }, report);
    if (report.failure.empty()) {
        panelRounds.CheckLastWrite();
    }
    return report;
}

}  // namespace brennik::sharing
