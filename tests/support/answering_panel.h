#pragma once

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/status.h"
#include "store/module1.h"
#include "store/store_options.h"
#include "support/settings_file.h"

namespace brennik::test {

// How a panel of a test answers the question of a conflict: always 上書き, always
// 読み直す, or either at random.
enum class Answering { Overwrite, Reread, Either };

// A panel working through the store as Form1Behaviour does: each save or
// drop that meets a conflict is answered and written again until it no longer meets one.
// It keeps what the run's checks need: the questions asked, the records its user put into
// the file (drops written) and those its user took out of it (cleared, dropped over, or
// given up with 上書き in favour of this panel's arrangement).
class AnsweringPanel {
public:
    AnsweringPanel(std::u16string settings, Answering answering, unsigned seed);

    void SetAnswering(Answering answering) { answering_ = answering; }
    // Called after each write has read and merged the file, just before it replaces it.
    void SetBeforeReplace(std::function<void()> call) { options_.beforeReplace = std::move(call); }

    Status Load();
    void Swap(int one, int other);
    void Clear(int slot);
    Status Drop(int slot, const SlotRecord& record);
    Status Save();

    // The records the settings file holds more than once now.
    int DoubledInFile() const;
    const SlotRecord& Shows(int slot) const;

    int asked() const { return asked_; }
    const std::vector<SlotRecord>& added() const { return added_; }
    const std::vector<SlotRecord>& discarded() const { return discarded_; }

private:
    Status Answered(Status written);
    void TakeOut(const SlotRecord& record);
    // 上書き gives up what the file holds on the slots in conflict and this panel's
    // arrangement of them does not.
    void NoteOverwritten();

    std::u16string settings_;
    Answering answering_;
    std::mt19937 random_;
    Module1 table_;
    StoreOptions options_;
    mutable SlotRecord shown_;
    int asked_ = 0;
    std::vector<SlotRecord> added_;
    std::vector<SlotRecord> discarded_;
};

// The records a file holds more than once (empty slots aside).
int DoubledRecords(const Module1& table);

}  // namespace brennik::test
