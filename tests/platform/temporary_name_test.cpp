/*
 * Checks the names of temporary files, which say who wrote them, and the rule that decides which
 * leftovers may go. One table reads names back into a computer and a process, a round trip joins
 * the writing and the reading side, and a second table combines owner, process state and age. Time
 * and the process query are passed in, so no test waits or needs a real process.
 */
#include "platform/temporary_name.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

namespace brennik {
namespace {

using platform::OwnerOfTemporary;
using platform::TemporaryOwner;

// The part of a name after "<file>.brennik-", and who it says wrote the file.
struct NameRow {
    const char* name;
    // Ends in "<computer>-<process>-<number>.tmp"; the older form lacks the computer.
    std::string rest;
    std::optional<std::string> computer;
    unsigned long process;  // 0: not one of ours
};

void PrintTo(const NameRow& row, std::ostream* out) {
    *out << row.name;
}

class TemporaryNames : public ::testing::TestWithParam<NameRow> {};

TEST_P(TemporaryNames, TellWhoWroteTheFile) {
    const std::optional<TemporaryOwner> owner = OwnerOfTemporary(GetParam().rest);
    // For a refused name the test ends here, so the computer in such a row is not compared.
    ASSERT_EQ(owner.has_value(), GetParam().process != 0);
    if (owner) {
        EXPECT_EQ(owner->computer, GetParam().computer);
        EXPECT_EQ(owner->process, GetParam().process);
    }
}

// A computer's name may hold dashes itself, so the last two dashes are the ones that separate:
// "my-pc.example-4242-17.tmp" gives "my-pc.example" and 4242. With a single dash the name is read
// as the older form, which is why "pc1-4242.tmp" fails: "pc1" is no process number. An empty
// computer is refused, not taken for the older form.
INSTANTIATE_TEST_SUITE_P(
    Table, TemporaryNames,
    ::testing::Values(NameRow{"computer_process_number", "pc1-4242-17.tmp", "pc1", 4242},
                      NameRow{"a_computer_with_dashes_and_dots", "my-pc.example-4242-17.tmp",
                              "my-pc.example", 4242},
                      NameRow{"an_older_name_without_computer", "4242-17.tmp", std::nullopt, 4242},
                      NameRow{"no_number", "pc1-4242.tmp", "pc1", 0},
                      NameRow{"letters_for_a_number", "pc1-4242-x.tmp", std::nullopt, 0},
                      NameRow{"an_empty_computer", "-4242-17.tmp", std::nullopt, 0},
                      NameRow{"a_character_no_name_gets", "p c-4242-17.tmp", std::nullopt, 0},
                      NameRow{"another_ending", "pc1-4242-17.txt", std::nullopt, 0},
                      NameRow{"a_number_too_long", "pc1-12345678901-17.tmp", std::nullopt, 0},
                      NameRow{"nothing_but_the_ending", ".tmp", std::nullopt, 0}),
    [](const ::testing::TestParamInfo<NameRow>& row) { return std::string(row.param.name); });

TEST(TemporaryNames, AreReadBackAsWritten) {
    const std::string computer = platform::TemporaryComputerName("Büro-PC 3");
    // The "ü" is two bytes in UTF-8 and becomes two underscores, the blank one; the dash stays.
    EXPECT_EQ(computer, "B__ro-PC_3");
    const std::optional<TemporaryOwner> owner =
        OwnerOfTemporary(platform::TemporaryNameRest(computer, 77, 123456));
    ASSERT_TRUE(owner.has_value());
    EXPECT_EQ(owner->computer, computer);
    EXPECT_EQ(owner->process, 77u);
    // An empty name would make a file name that is refused when read back, so "pc" stands in; long
    // names are cut to 63 characters.
    EXPECT_EQ(platform::TemporaryComputerName(""), "pc");
    EXPECT_EQ(platform::TemporaryComputerName(std::string(80, 'a')), std::string(63, 'a'));
}

// Whose leftover, how old, and whether a start on computer "here" removes it.
struct StaleRow {
    const char* name;
    std::optional<std::string> computer;
    bool processEnded;
    std::chrono::hours age;
    bool stale;
};

void PrintTo(const StaleRow& row, std::ostream* out) {
    *out << row.name;
}

class StaleTemporary : public ::testing::TestWithParam<StaleRow> {};

TEST_P(StaleTemporary, IsThisComputersOfAnEndedProcessOrADayOld) {
    const StaleRow& row = GetParam();
    // Records whether the process was asked about at all, which the result alone would not show.
    bool asked = false;
    const bool stale = platform::TemporaryIsStale(
        TemporaryOwner{row.computer, 4242}, "here",
        [&](unsigned long process) {
            asked = true;
            EXPECT_EQ(process, 4242u);
            return row.processEnded;
        },
        row.age);
    EXPECT_EQ(stale, row.stale);
    // The process number means nothing on another computer.
    EXPECT_EQ(asked, row.computer == std::optional<std::string>("here"));
}

// On this computer only the process counts: a running one keeps its file even after 30 hours.
// Elsewhere, or with no computer named, only the age counts: 23 hours is too young, exactly 24 is
// enough. A negative age, as from clocks that disagree, is young.
INSTANTIATE_TEST_SUITE_P(
    Table, StaleTemporary,
    ::testing::Values(
        StaleRow{"here_ended", "here", true, std::chrono::hours(0), true},
        StaleRow{"here_running_a_day_old", "here", false, std::chrono::hours(30), false},
        StaleRow{"elsewhere_young", "there", true, std::chrono::hours(23), false},
        StaleRow{"elsewhere_a_day_old", "there", false, std::chrono::hours(24), true},
        StaleRow{"older_name_young", std::nullopt, true, std::chrono::hours(1), false},
        StaleRow{"older_name_a_day_old", std::nullopt, false, std::chrono::hours(25), true},
        StaleRow{"written_in_the_future", "there", true, std::chrono::hours(-30), false}),
    [](const ::testing::TestParamInfo<StaleRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik
