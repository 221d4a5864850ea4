#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "support/settings_file.h"

namespace brennik::test {

// A path in the test's documents folder, with the system's separator.
std::u16string Doc(std::u16string_view name);

// The settings file most panel tests start from: slots 3, 5 and 7 hold text files in the
// documents folder, the rest are empty.
SlotRecords SampleRecords();

// records with the given slots changed.
SlotRecords With(SlotRecords records, std::initializer_list<std::pair<int, SlotRecord>> changes);

}  // namespace brennik::test
