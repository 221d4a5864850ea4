#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "store/module1.h"

namespace brennik::test {

// What a settings file (as loaded into file) lost and doubled of the records that edits put
// into it: made, each record's caption with its path (what the file started with, and every
// drop written since); takenOut, the captions of those a user took out (cleared, dropped
// over, answered 上書き over). Each record made and not taken out must be held, by exactly
// one slot, with its own path; no record more than once.
struct RecordCheck {
    std::vector<std::u16string> lost;
    std::vector<std::u16string> doubled;  // one entry for each slot beyond the first
    std::vector<std::u16string> wrongPath;
};
RecordCheck CheckRecords(const Module1& file, const std::map<std::u16string, std::u16string>& made,
                         const std::set<std::u16string>& takenOut);

}  // namespace brennik::test
