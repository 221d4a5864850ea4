#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brennik::test {

// The orders a test gives the stand-in programs, for as long as the object lives: the log
// file they write to (in a folder of the test's own), and what is to fail.
class StandInOrders {
public:
    explicit StandInOrders(const std::filesystem::path& log);
    StandInOrders(const StandInOrders&) = delete;
    StandInOrders& operator=(const StandInOrders&) = delete;
    ~StandInOrders();

    // "<object>" or "<object>.<member>"; empty: nothing fails.
    void Fail(std::u16string_view subject);
    void ProbeSleep(unsigned long milliseconds);
    // Writes a line of the test's own into the log, between the stand-ins' lines.
    void Note(std::u16string_view line) const;

    // The log's lines so far.
    std::vector<std::u16string> Lines() const;
    // The lines of the COM stand-ins, without the probe's and without the interface
    // queries that marshalling makes on its own.
    std::vector<std::u16string> CallLines() const;
    // Waits until a line equal to line has been written; false after timeout.
    bool WaitForLine(std::u16string_view line, std::chrono::milliseconds timeout) const;

private:
    std::filesystem::path log_;
};

// True when lines hold one equal to line.
bool HasLine(const std::vector<std::u16string>& lines, std::u16string_view line);

// True when the stand-in server is what the prefix starts for Excel.
bool StandInsRegistered();

// The folder of this test program (where the stand-ins and the probe are built).
std::filesystem::path ProgramFolder();

}  // namespace brennik::test
