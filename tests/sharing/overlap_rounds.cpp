// A panel of a random overlap run: every panel of the run swaps, clears and drops on the same
// few slots, often on a view another panel's save has made out of date, so that their saves
// meet each other's changes and ask (see sharing_runs.h).
#include <random>
#include <string>
#include <thread>

#include "sharing/save_window.h"
#include "sharing/sharing_rounds.h"
#include "sharing/sharing_runs.h"
#include "sharing/started_rounds.h"
#include "support/answering_panel.h"

namespace brennik::sharing {
namespace {

constexpr std::chrono::milliseconds kMomentLimit{60000};

class OverlapRounds {
public:
    OverlapRounds(const SharedPlace& place, int panel, test::Answering answering, bool editors)
        : panel_(place.settings, answering, static_cast<unsigned>(panel) * 7919u + 1u),
          random_(static_cast<unsigned>(panel) + 24u),
          name_("p" + std::to_string(panel)) {
        if (editors) {
            panel_.SetBeforeReplace([this, &place] { HoldForAnEditor(place); });
        }
    }

    Status Load() { return panel_.Load(); }

    // A load now and then (else the panel goes on from the view its last write left, as a
    // panel does that no notice reached), one or two edits, a moment's pause that lets the
    // others' saves in, a save; the records doubled after each write counted.
    Status Round(int round, RunReport& report) {
        if (Pick(0, 2) == 0) {
            if (Status loaded = panel_.Load(); !loaded) {
                return loaded;
            }
        }
        const int edits = Pick(1, 2);
        for (int edit = 1; edit <= edits; ++edit) {
            if (Status done = Edit(round, edit, report); !done) {
                return done;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(Pick(0, 2)));
        fresh_ = true;
        const Status saved = panel_.Save();
        report.doubled += panel_.DoubledInFile();
        return saved;
    }

    const test::AnsweringPanel& panel() const { return panel_; }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    Status Edit(int round, int edit, RunReport& report) {
        const int slot = Pick(0, kOverlapSlots - 1);
        const int kind = Pick(0, 9);
        if (kind < 6) {
            const int other = (slot + Pick(1, kOverlapSlots - 1)) % kOverlapSlots;
            panel_.Swap(slot, other);
            return Status::Ok();
        }
        if (kind < 8) {
            panel_.Clear(slot);
            return Status::Ok();
        }
        const std::string name = name_ + "-" + std::to_string(round) + "-" + std::to_string(edit);
        fresh_ = true;
        const Status dropped = panel_.Drop(slot, SharedFile(name));
        report.doubled += panel_.DoubledInFile();
        return dropped;
    }

    // The first replacement of a save or drop (not those after an answer or after the file
    // was found changed) waits until an editor has changed the file.
    void HoldForAnEditor(const SharedPlace& place) {
        if (fresh_) {
            fresh_ = false;
            HoldOpenForEditors(place.signals, name_ + "." + std::to_string(++moments_),
                               kMomentLimit);
        }
    }

    test::AnsweringPanel panel_;
    std::mt19937 random_;
    std::string name_;
    bool fresh_ = false;
    int moments_ = 0;
};

}  // namespace

RunReport RunOverlap(const SharedPlace& place, int panel, int rounds, test::Answering answering,
                     bool editors) {
    RunReport report;
    OverlapRounds overlap(place, panel, answering, editors);
    RunStartedRounds(
        place, panel, rounds, [&] { return overlap.Load(); },
        [&](int round) { return overlap.Round(round, report); }, report);
    report.asked = overlap.panel().asked();
    report.added = overlap.panel().added();
    report.discarded = overlap.panel().discarded();
    return report;
}

}  // namespace brennik::sharing
