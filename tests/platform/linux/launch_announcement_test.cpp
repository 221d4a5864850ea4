// What the Linux desktop client tells the desktop of the programs it starts: each start is
// announced, the started process finds the announcement's entries in its environment instead
// of the launch tokens the panel itself was started with, and a start that fails, or a program
// waited for until it ended, is withdrawn.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/launch_announcer.h"
#include "platform/poll_waiter.h"
#include "support/temp_folder.h"

namespace brennik::test {
namespace {

namespace fs = std::filesystem;

class RecordingAnnouncer final : public platform::LaunchAnnouncer {
public:
    platform::LaunchAnnouncement Announce(const std::string& program,
                                          const std::string& target) override {
        announced.emplace_back(program, target);
        const std::string id = "id-" + std::to_string(announced.size());
        return {{"DESKTOP_STARTUP_ID=" + id}, id};
    }
    void Withdraw(const platform::LaunchAnnouncement& announcement) override {
        withdrawn.push_back(announcement.id);
    }

    std::vector<std::pair<std::string, std::string>> announced;
    std::vector<std::string> withdrawn;
};

void WriteExecutable(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
    fs::permissions(file, fs::perms::owner_all);
}

// How the slot's target is started: the program route (a verdict awaited at most) or the
// script shell's Run waiting for the end.
enum class Route { Program, RunAndWait };

struct AnnouncementCase {
    const char* name;
    Route route;
    const char* target;  // in the folder
    bool opened;         // handed to xdg-open (else started as a program)
    int openerExit;
    bool runs;  // the started process runs and records its tokens
    bool ok;    // the start is reported as a success
    bool withdrawn;
};

void PrintTo(const AnnouncementCase& row, std::ostream* out) {
    *out << row.name;
}

class Announcements : public ::testing::TestWithParam<AnnouncementCase> {
protected:
    void SetUp() override {
        const fs::path bin = folder_.path() / "bin";
        fs::create_directories(bin);
        const std::string tokens = (folder_.path() / "tokens").string();
        WriteExecutable(bin / "xdg-open",
                        "#!/bin/sh\nprintf '%s|%s\\n' \"${DESKTOP_STARTUP_ID-unset}\" "
                        "\"${XDG_ACTIVATION_TOKEN-unset}\" > '" +
                            tokens + "'\nexit " + std::to_string(GetParam().openerExit) + "\n");
        WriteExecutable(folder_.path() / "broken.sh", "#!/nonexistent/interpreter\n");
        WriteExecutable(folder_.path() / "quiet.sh",
                        "#!/bin/sh\nprintf '%s|%s\\n' \"${DESKTOP_STARTUP_ID-unset}\" "
                        "\"${XDG_ACTIVATION_TOKEN-unset}\" > '" +
                            tokens + "'\n");
        std::ofstream(folder_.path() / "報告 書.pdf") << "";
        oldPath_ = getenv("PATH");
        setenv("PATH", (bin.string() + ":" + oldPath_).c_str(), 1);
        // The tokens of the panel's own start.
        setenv("DESKTOP_STARTUP_ID", "the-panels-own_TIME1", 1);
        setenv("XDG_ACTIVATION_TOKEN", "the-panels-own", 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath_.c_str(), 1);
        unsetenv("DESKTOP_STARTUP_ID");
        unsetenv("XDG_ACTIVATION_TOKEN");
    }

    std::string Tokens() const {
        std::string line;
        std::getline(std::ifstream(folder_.path() / "tokens"), line);
        return line;
    }

    TempFolder folder_;
    std::string oldPath_;
};

platform::Status Start(platform::AutomationClient& client, Route route, const fs::path& target) {
    if (route == Route::Program) {
        return client.StartProcess({target.u16string(), {}});
    }
    const auto shell = client.CreateByProgId(u"WScript.Shell", u"");
    if (!shell) {
        return shell.status();
    }
    const auto ran =
        client.CallMethod(shell.value(), u"Run", {target.u16string(), std::int32_t{1}, true},
                          platform::kDefaultLocale);
    client.Release(shell.value());
    return ran.status();
}

TEST_P(Announcements, EachStartIsAnnouncedAndWithdrawnWhenNoWindowWillCome) {
    const AnnouncementCase& row = GetParam();
    platform::PollWaiter waiter;
    RecordingAnnouncer announcer;
    const auto client = platform::CreateDesktopAutomationClient(waiter, announcer);
    const fs::path target = folder_.path() / fs::u8path(row.target);
    const platform::Status started = Start(*client, row.route, target);
    EXPECT_EQ(started.ok(), row.ok);

    ASSERT_EQ(announcer.announced.size(), 1u);
    const fs::path program = row.opened ? folder_.path() / "bin" / "xdg-open" : target;
    EXPECT_EQ(announcer.announced[0].first, program.string());
    EXPECT_EQ(announcer.announced[0].second, target.string());
    EXPECT_EQ(announcer.withdrawn,
              row.withdrawn ? std::vector<std::string>{"id-1"} : std::vector<std::string>{});
    if (row.runs) {
        EXPECT_EQ(Tokens(), "id-1|unset") << "the panel's own tokens are not handed on";
    }
}

const AnnouncementCase kAnnouncements[] = {
    {"OpenerHandsTheFileOver", Route::Program, "報告 書.pdf", true, 0, true, true, false},
    {"OpenerRefusesTheFile", Route::Program, "報告 書.pdf", true, 4, true, false, true},
    {"ProgramCannotStart", Route::Program, "broken.sh", false, 0, false, false, true},
    {"WaitedProgramEndsWell", Route::RunAndWait, "quiet.sh", false, 0, true, true, true},
    {"WaitedOpenerEndsWell", Route::RunAndWait, "報告 書.pdf", true, 0, true, true, true},
};

INSTANTIATE_TEST_SUITE_P(DesktopClient, Announcements, ::testing::ValuesIn(kAnnouncements),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::test
