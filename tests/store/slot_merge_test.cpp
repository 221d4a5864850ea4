// The rule of a write that meets changes another panel or program made to the file since
// this panel read it: one table of cases, each what the file held when the panel read it,
// what it holds now and what the panel shows, and then the slots in conflict and the slots
// written with either answer. Every case, and a run of random edits, keeps the rule's
// promise: no record twice, none lost that both sides still hold, nothing one side added
// lost outside a conflict, and changes to different slots never asked about.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "store/slot_merge.h"

namespace brennik {
namespace {

// Slots as letters, slot 0 first: a letter is a record of its own ("a" with the path
// "/a.txt"), "_" an empty slot. Slots after the letters hold records of their own that
// nobody changes.
SlotContent ContentOf(char letter) {
    if (letter == '_') {
        return {};
    }
    const std::u16string name(1, static_cast<char16_t>(letter));
    return {name, u"/" + name + u".txt"};
}

SlotContent Untouched(std::size_t slot) {
    const std::string digits = std::to_string(slot);
    const std::u16string name = u"既定" + std::u16string(digits.begin(), digits.end());
    return {name, name + u".txt"};
}

SlotContent SlotOf(std::string_view letters, std::size_t slot) {
    return slot < letters.size() ? ContentOf(letters[slot]) : Untouched(slot);
}

// Flags as "x" (set) and "-" (not); after the string, not set.
SlotSet FlagsOf(std::string_view flags) {
    SlotSet set{};
    for (std::size_t s = 0; s < flags.size(); ++s) {
        set[s] = flags[s] == 'x';
    }
    return set;
}

SlotSet Everywhere() {
    SlotSet set;
    set.fill(true);
    return set;
}

using Contents = std::array<SlotContent, kSlotCount>;

Contents Written(const SlotSidesTable& sides, const SlotSet& fromPanel) {
    Contents written;
    for (std::size_t s = 0; s < kSlotCount; ++s) {
        written[s] = fromPanel[s] ? sides[s].Panel() : sides[s].file;
    }
    return written;
}

Contents FileSide(const SlotSidesTable& sides) {
    Contents contents;
    std::ranges::transform(sides, contents.begin(), [](const SlotSides& s) { return s.file; });
    return contents;
}

Contents PanelSide(const SlotSidesTable& sides) {
    Contents contents;
    std::ranges::transform(sides, contents.begin(), [](const SlotSides& s) { return s.Panel(); });
    return contents;
}

Contents BaseSide(const SlotSidesTable& sides) {
    Contents contents;
    std::ranges::transform(sides, contents.begin(), [](const SlotSides& s) { return s.base; });
    return contents;
}

std::string Name(const SlotContent& content) {
    std::string name;
    for (const char16_t c : content.caption) {
        name += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return name;
}

int CountOf(const Contents& contents, const SlotContent& record) {
    return static_cast<int>(std::ranges::count(contents, record));
}

bool Holds(const Contents& contents, const SlotContent& record) {
    return CountOf(contents, record) > 0;
}

// The promise, for sides whose base, file and panel each hold every record at most once.
void ExpectPromiseKept(const SlotSidesTable& sides, const SlotMerge& merge, ConflictAnswer answer) {
    const SlotSet fromPanel = merge.FromPanel(answer);
    const Contents written = Written(sides, fromPanel);
    const Contents base = BaseSide(sides);
    const Contents file = FileSide(sides);
    const Contents panel = PanelSide(sides);
    const char* answered = answer == ConflictAnswer::Overwrite ? "上書き" : "読み直す";
    for (std::size_t s = 0; s < kSlotCount; ++s) {
        const SlotContent& record = written[s];
        if (!record.Empty()) {
            EXPECT_EQ(CountOf(written, record), 1) << answered << ": " << Name(record) << " twice";
        }
    }
    for (const Contents* side : {&file, &panel}) {
        for (std::size_t s = 0; s < kSlotCount; ++s) {
            const SlotContent& record = (*side)[s];
            if (record.Empty()) {
                continue;
            }
            if (Holds(file, record) && Holds(panel, record)) {
                EXPECT_TRUE(Holds(written, record))
                    << answered << ": " << Name(record) << ", held by both sides, lost";
            }
            // A record the file gained outside the conflict (another hand's drop), or one the
            // panel gained on a slot it writes (this panel's drop), stays.
            const bool gained = !Holds(base, record);
            const bool fileGained = side == &file && !merge.conflict[s] && !fromPanel[s];
            const bool panelGained = side == &panel && fromPanel[s];
            if (gained && (fileGained || panelGained)) {
                EXPECT_TRUE(Holds(written, record))
                    << answered << ": " << Name(record) << ", added on one side, lost";
            }
        }
    }
}

struct MergeCase {
    const char* name;
    std::string_view base;     // the file as the panel last read it
    std::string_view file;     // the file now
    std::string_view shown;    // what the panel shows
    std::string_view changed;  // the slots the user changed in the panel
    std::string_view writing;  // the slots the write takes from the panel; empty: all (a save)
    std::string_view conflict;
    std::string_view overwritten;  // the file after 上書き
    std::string_view reread;       // the file after 読み直す
};

void PrintTo(const MergeCase& row, std::ostream* out) {
    *out << row.name;
}

SlotSidesTable SidesOf(const MergeCase& row) {
    SlotSidesTable sides;
    const SlotSet changed = FlagsOf(row.changed);
    for (std::size_t s = 0; s < kSlotCount; ++s) {
        sides[s] = {SlotOf(row.base, s), SlotOf(row.file, s), SlotOf(row.shown, s), changed[s]};
    }
    return sides;
}

std::string Letters(const Contents& contents, std::size_t count) {
    std::string letters;
    for (std::size_t s = 0; s < count; ++s) {
        letters += contents[s].Empty() ? "_" : Name(contents[s]);
    }
    return letters;
}

std::string Flags(const SlotSet& set, std::size_t count) {
    std::string flags;
    for (std::size_t s = 0; s < count; ++s) {
        flags += set[s] ? 'x' : '-';
    }
    return flags;
}

class MergeRule : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeRule, AsksAboutTheLinkedSlotsBothChangedAndMergesTheRest) {
    const MergeCase& row = GetParam();
    const SlotSidesTable sides = SidesOf(row);
    const SlotSet writing = row.writing.empty() ? Everywhere() : FlagsOf(row.writing);
    const SlotMerge merge = MergeSlots(sides, writing);
    const std::size_t shown = row.base.size();

    EXPECT_EQ(Flags(merge.conflict, shown), std::string(row.conflict));
    EXPECT_EQ(merge.HasConflict(), row.conflict.find('x') != std::string_view::npos);
    for (std::size_t s = shown; s < kSlotCount; ++s) {
        EXPECT_FALSE(merge.conflict[s]) << "slot " << s;
    }
    const Contents overwritten = Written(sides, merge.FromPanel(ConflictAnswer::Overwrite));
    const Contents reread = Written(sides, merge.FromPanel(ConflictAnswer::Reread));
    EXPECT_EQ(Letters(overwritten, shown), std::string(row.overwritten));
    EXPECT_EQ(Letters(reread, shown), std::string(row.reread));
    for (std::size_t s = shown; s < kSlotCount; ++s) {
        EXPECT_EQ(overwritten[s], Untouched(s)) << "slot " << s;
        EXPECT_EQ(reread[s], Untouched(s)) << "slot " << s;
    }
    ExpectPromiseKept(sides, merge, ConflictAnswer::Overwrite);
    ExpectPromiseKept(sides, merge, ConflictAnswer::Reread);
}

// name, base, file now, panel shows, changed in panel, written from the panel (empty: a
// save), in conflict, after 上書き, after 読み直す.
const MergeCase kCases[] = {
    // Another panel swapped 0 and 1 and saved; this one, still showing a b c, swapped 1 and
    // 2. Writing only its own two slots would give b c b: a gone, b twice.
    {"swaps_sharing_a_slot", "abc", "bac", "acb", "-xx", "", "xxx", "acb", "bac"},
    {"a_chain_of_swaps_is_one_conflict", "abcd", "badc", "acbd", "-xx-", "", "xxxx", "acbd",
     "badc"},
    {"clear_against_swap", "abcd", "ab_d", "abdc", "--xx", "", "--xx", "abdc", "ab_d"},
    {"swap_against_clear", "abcd", "abdc", "ab_d", "--x-", "", "--xx", "ab_d", "abdc"},
    {"drop_in_the_file_against_swap", "abcd", "abxd", "abdc", "--xx", "", "--xx", "abdc", "abxd"},
    {"drop_of_this_panel_against_a_swap_in_the_file", "abcd", "abdc", "abxd", "--x-", "--x-",
     "--xx", "abxd", "abdc"},
    {"drops_on_one_slot", "abc", "axc", "ayc", "-x-", "-x-", "-x-", "ayc", "axc"},
    {"one_record_moved_two_ways", "a__", "_a_", "__a", "x-x", "", "xxx", "__a", "_a_"},
    // This panel swapped 1 and 2 (not yet saved) and dropped x where c then showed.
    {"a_drop_reaches_a_pending_swap", "abcd", "bacd", "axbd", "-xx-", "-x--", "xxx-", "axbd",
     "bacd"},
    {"a_drop_in_conflict_writes_no_pending_change", "abcd", "xbcd", "ybdc", "x-xx", "x---", "x---",
     "ybcd", "xbcd"},
    // Both sides put one record in different places (the same file dropped twice, or a
    // record another panel took out brought back by two answers of 上書き): it would be there
    // twice.
    {"one_file_dropped_on_two_slots", "abc_", "azc_", "abcz", "---x", "---x", "-x-x", "abcz",
     "azc_"},
    // Nothing to ask: the two sides changed different slots, or alike.
    {"swaps_of_different_slots", "abcd", "bacd", "abdc", "--xx", "", "----", "badc", "badc"},
    {"clear_beside_a_swap", "abcd", "a_cd", "abdc", "--xx", "", "----", "a_dc", "a_dc"},
    {"the_same_swap_on_both_sides", "abc", "bac", "bac", "xx-", "", "---", "bac", "bac"},
    {"both_cleared_one_slot", "abc", "a_c", "a_c", "-x-", "", "---", "a_c", "a_c"},
    {"swapped_and_back_takes_the_file", "abc", "xbc", "abc", "xx-", "", "---", "xbc", "xbc"},
    {"the_file_changed_a_slot_the_panel_left", "abc", "abz", "bac", "xx-", "", "---", "baz", "baz"},
    {"empty_slots_link_nothing", "ab_d", "_b_d", "_bd_", "x-xx", "", "----", "_bd_", "_bd_"},
    {"a_slot_shown_out_of_date_is_not_written", "abc", "azc", "aqc", "---", "", "---", "azc",
     "azc"},
    // This panel moved c from slot 2 to the empty slot 3, then dropped x on slot 2: c goes
    // along, or the file would lose it until the save.
    {"a_drop_takes_along_the_swap_that_moved_the_record", "abc_", "abc_", "abxc", "--xx", "--x-",
     "----", "abxc", "abxc"},
    {"a_drop_leaves_a_pending_conflict_for_the_save", "abcdef", "bacdef", "acbdxf", "-xx-x-",
     "----x-", "------", "bacdxf", "bacdxf"},
};

INSTANTIATE_TEST_SUITE_P(Store, MergeRule, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MergeCase>& row) {
                             return std::string(row.param.name);
                         });

// Random edits as two hands make them, each on its own copy of one base: swaps, clears,
// drops of new files, and drops of the one file "z" that either hand may put somewhere (as
// two users drop the same file, or two panels' 上書き bring back a record another took out).
class Hand {
public:
    Hand(std::string letters, char firstDrop) : letters_(std::move(letters)), next_(firstDrop) {}

    void Edit(std::mt19937& random) {
        std::uniform_int_distribution<std::size_t> slot(0, letters_.size() - 1);
        const std::size_t one = slot(random);
        const std::size_t other = slot(random);
        switch (std::uniform_int_distribution<int>(0, 4)(random)) {
            case 0:
                letters_[one] = '_';
                changed_[one] = true;
                break;
            case 1:
                Drop(random);
                break;
            case 2:
                if (letters_.find(kShared) == std::string::npos) {
                    letters_[one] = kShared;
                    changed_[one] = true;
                }
                break;
            default:
                std::swap(letters_[one], letters_[other]);
                changed_[one] = changed_[other] = true;
                break;
        }
    }

    // A new file dropped on a slot; which one.
    std::size_t Drop(std::mt19937& random) {
        const std::size_t slot =
            std::uniform_int_distribution<std::size_t>(0, letters_.size() - 1)(random);
        letters_[slot] = next_++;
        changed_[slot] = true;
        return slot;
    }

    const std::string& Letters() const { return letters_; }
    bool Changed(std::size_t slot) const { return changed_[slot]; }
    bool HoldsTheSharedFile() const { return letters_.find(kShared) != std::string::npos; }

    static constexpr char kShared = 'z';

private:
    std::string letters_;
    char next_;
    SlotSet changed_{};
};

TEST(MergeRuleRandom, KeepsThePromiseWhateverTheEditsAndTheAnswer) {
    std::mt19937 random(24);
    const std::string base = "abcdef__";
    for (int run = 0; run < 10000; ++run) {
        Hand other(base, 'm');
        Hand panel(base, 's');
        const int otherEdits = std::uniform_int_distribution<int>(0, 3)(random);
        const int panelEdits = std::uniform_int_distribution<int>(0, 3)(random);
        for (int e = 0; e < otherEdits; ++e) {
            other.Edit(random);
        }
        for (int e = 0; e < panelEdits; ++e) {
            panel.Edit(random);
        }
        // A drop writes its own slot at once, the panel's other changes still pending.
        SlotSet writing = Everywhere();
        const bool drop = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        if (drop) {
            writing = {};
            writing[panel.Drop(random)] = true;
        }
        SlotSidesTable sides;
        for (std::size_t s = 0; s < kSlotCount; ++s) {
            sides[s] = {SlotOf(base, s), SlotOf(other.Letters(), s), SlotOf(panel.Letters(), s),
                        s < base.size() && panel.Changed(s)};
        }
        const SlotMerge merge = MergeSlots(sides, writing);
        SCOPED_TRACE("base " + base + ", file " + other.Letters() + ", panel " + panel.Letters() +
                     (drop ? ", a drop" : ""));
        ExpectPromiseKept(sides, merge, ConflictAnswer::Overwrite);
        ExpectPromiseKept(sides, merge, ConflictAnswer::Reread);
        bool overlap = false;
        for (std::size_t s = 0; s < kSlotCount; ++s) {
            overlap = overlap || (sides[s].PanelChanged() && sides[s].FileChanged());
        }
        if (!overlap && !(other.HoldsTheSharedFile() && panel.HoldsTheSharedFile())) {
            EXPECT_FALSE(merge.HasConflict()) << "changes to different slots asked about";
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace brennik
