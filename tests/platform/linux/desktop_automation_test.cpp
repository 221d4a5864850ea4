// The Linux desktop client against a recording xdg-open placed first on PATH and real
// executable files, in a temporary folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "launcher/launch_slot.h"
#include "platform/automation.h"
#include "platform/native_path.h"
#include "platform/poll_waiter.h"

namespace brennik::test {
namespace {

namespace fs = std::filesystem;

// On Linux a path holds narrow text, so building one from UTF-16 does the conversion. The two
// helpers lean on this instead of a converter of their own.
std::string Utf8(const std::u16string& text) {
    return fs::path(text).string();
}
std::u16string Utf16(const std::string& text) {
    return fs::path(text).u16string();
}

// One run of a recording script: its arguments, its process id and its session.
struct Invocation {
    std::vector<std::string> arguments;
    // Kept as the text the script printed, so it compares directly with sid and with what
    // Children() returns.
    std::string pid;
    std::string sid;
};

// The stream is a temporary that closes at the end of its statement. That matters because Linux
// refuses to execute a file that is still open for writing.
void WriteScript(const fs::path& file, const std::string& body) {
    std::ofstream(file) << "#!/bin/sh\n" << body;
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

// Bounded wait for a file that a started process makes.
bool AppearsSoon(const fs::path& file) {
    // 1000 rounds of 20 ms give up after about 20 seconds; a file that is already there costs no
    // sleep.
    for (int i = 0; i < 1000 && !fs::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fs::exists(file);
}

// True when this process has no child left, running or unreaped.
bool NoChildLeft() {
    int status = 0;
    // waitpid gives 0 while a child still runs and a process id when it collects an ended one, and
    // both answer false. Only -1 with ECHILD means that no child exists.
    return waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

// The process ids of this process's children, running or unreaped.
std::vector<std::string> Children() {
    std::vector<std::string> children;
    // The kernel lists children under the thread that started them, so the lists of all threads
    // are joined.
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream list(task.path() / "children");
        std::string pid;
        while (list >> pid) {
            children.push_back(pid);
        }
    }
    return children;
}

class DesktopAutomation : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in this string, so the folder's real name is known
        // only after the call.
        std::string pattern = (fs::temp_directory_path() / "brennik-desktop-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "bin");
        fs::create_directories(dir_ / "work");
        WriteScript(dir_ / "bin" / "xdg-open", RecordingBody("opener"));
        const char* path = std::getenv("PATH");
        // Copied before SetPath, since setenv may invalidate the pointer that getenv returned. An
        // unset PATH is kept as empty text.
        oldPath_ = path ? path : "";
        // The old PATH stays behind the new entry because the recording script itself needs cut,
        // cat, sleep and touch.
        SetPath((dir_ / "bin").string() + ":" + oldPath_);
        oldFolder_ = fs::current_path();
        // Relative names given to Launch resolve here, and a command smuggled in through a file
        // name would leave its files here.
        fs::current_path(dir_ / "work");
        client_ = platform::CreateSystemAutomationClient(waiter_);
    }

    void TearDown() override {
        // The process leaves the folder before it is removed.
        fs::current_path(oldFolder_);
        SetPath(oldPath_);
        fs::create_directories(dir_);
        Touch("opener.go");  // lets a held opener go before the folder goes
        // With an error code the removal does not throw, for instance when a script that is just
        // ending still adds a file.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    static void SetPath(const std::string& value) { setenv("PATH", value.c_str(), 1); }

    // A script that logs its arguments, process and session under name.log; waits for
    // name.go when name.hold exists; sleeps the seconds in name.slow; exits with the code
    // in name.exit.
    std::string RecordingBody(const std::string& name) const {
        // Single quotes keep the shell from reading anything in the path; they hold as long as the
        // path has no single quote itself.
        const std::string d = "'" + dir_.string() + "'";
        // The log comes first, so a held or slow run can be read while it is still going. The
        // session is field 6 of the stat line cut at blanks, which is right only while the
        // script's name, field 2, has no blank; the test with such a name leaves sid alone. A held
        // script gives up after 1000 sleeps of 0.02 seconds, about 20 seconds, marks name.timedout
        // and exits with 9, so a failed test cannot leave it waiting for good.
        return "dir=" + d + "\n" +
               "sid=$(cut -d' ' -f6 /proc/$$/stat)\n"
               "{ printf 'argc=%s pid=%s sid=%s\\n' \"$#\" \"$$\" \"$sid\"\n"
               "  printf '[%s]\\n' \"$0\"\n"
               "  for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } >> \"$dir/" +
               name +
               ".log\"\n"
               "if [ -e \"$dir/" +
               name +
               ".hold\" ]; then\n"
               "  i=0; while [ ! -e \"$dir/" +
               name +
               ".go\" ]; do\n"
               "    i=$((i+1)); [ $i -gt 1000 ] && { touch \"$dir/" +
               name +
               ".timedout\"; exit 9; }\n"
               "    sleep 0.02; done\n"
               "  touch \"$dir/" +
               name +
               ".done\"\n"
               "fi\n"
               "if [ -e \"$dir/" +
               name +
               ".slow\" ]; then\n"
               "  sleep \"$(cat \"$dir/" +
               name + ".slow\")\"; touch \"$dir/" + name +
               ".finished\"\n"
               "fi\n"
               "code=0; [ -e \"$dir/" +
               name + ".exit\" ] && code=$(cat \"$dir/" + name +
               ".exit\")\n"
               "exit $code\n";
    }

    // Empty content is enough for hold and go, whose mere existence counts; slow and exit are read
    // for their number.
    void Touch(const std::string& name, const std::string& content = "") const {
        std::ofstream(dir_ / name) << content;
    }

    // The runs recorded in name.log; arguments[0] is the script's own $0.
    std::vector<Invocation> Runs(const std::string& name) const {
        // A script that never ran has no log, and the loop then yields an empty list, which tests
        // use to show that nothing was started.
        std::ifstream in(dir_ / (name + ".log"));
        std::vector<Invocation> runs;
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("argc=", 0) == 0) {
                std::istringstream fields(line);
                std::string argc, pid, sid;
                fields >> argc >> pid >> sid;
                // Each field loses its four-character label: from "argc=1 pid=71 sid=71" the run
                // keeps "71" and "71".
                runs.push_back({{}, pid.substr(4), sid.substr(4)});
            } else if (!runs.empty() && line.size() >= 2) {
                // Drops the brackets the script printed, so "[./-x.txt]" becomes "./-x.txt" and
                // "[]" an empty argument. The size check above keeps the subtraction from wrapping
                // round. The log is read by lines, so an argument with a line break would not come
                // back whole.
                runs.back().arguments.push_back(line.substr(1, line.size() - 2));
            }
        }
        return runs;
    }

    // The single argument of the one recorded opener run.
    std::string OnlyOpenerArgument() const {
        const auto runs = Runs("opener");
        // Two entries are the script's own name and the one argument. ADD_FAILURE does not stop
        // the test, so the caller goes on with an empty text.
        if (runs.size() != 1 || runs[0].arguments.size() != 2) {
            ADD_FAILURE() << "expected one opener run with one argument, got " << runs.size();
            return {};
        }
        return runs[0].arguments[1];
    }

    // Bounded wait until every child has ended and the waiter's watches have reaped it, as
    // the window's event loop would.
    bool ReapedSoon() { return ReapedSoonBy(waiter_); }
    // Takes the waiter as a parameter because a test may launch through a client built on another
    // waiter than the fixture's.
    static bool ReapedSoonBy(platform::PollWaiter& waiter) {
        for (int i = 0; i < 1000 && !NoChildLeft(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            waiter.RunReady();
        }
        return NoChildLeft();
    }

    // Runs LaunchSlot on path.
    Status Launch(const std::u16string& path) { return LaunchSlot(path, *client_); }

    fs::path dir_;
    std::string oldPath_;
    fs::path oldFolder_;
    // Declared before client_, which is created with a reference to it, so it is destroyed after
    // the client.
    platform::PollWaiter waiter_;
    std::unique_ptr<platform::AutomationClient> client_;
};

// The name becomes the last part of the test's name, so it must be unique in its table and made of
// letters, digits or underscores.
struct OpenerCase {
    const char* name;
    std::u16string fileName;
};

// GoogleTest finds this by the type of its argument and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const OpenerCase& row, std::ostream* out) {
    *out << row.name;
}

class EveryOpenerRoute : public DesktopAutomation,
                         public ::testing::WithParamInterface<OpenerCase> {};

// Files that are not executable all go to the opener.
const OpenerCase kOpenerRoutes[] = {
    {"Spreadsheet", u"予算 2024.XLS"}, {"Document", u"お知らせ 案.doc"},
    {"Program", u"古い ツール.exe"},   {"WebPage", u"社内 ページ.html"},
    {"Text", u"メモ 一覧.txt"},        {"Fallback", u"報告 書.pdf"},
};

// Both the folder and the file name hold a blank, so any splitting on the way would change the
// count of arguments or the text compared.
TEST_P(EveryOpenerRoute, PathWithBlanksAndJapaneseArrivesAsOneArgument) {
    std::filesystem::create_directory(dir_ / "My Files");
    const std::u16string path = Utf16((dir_ / "My Files").string()) + u"/" + GetParam().fileName;
    // The file has to exist, as an absolute path to nothing is refused before the opener runs. It
    // gets no execute permission, which is why even the .exe row goes to the opener.
    std::ofstream(platform::NativePath(path)) << "";
    const Status opened = Launch(path);
    EXPECT_TRUE(opened.ok()) << Utf8(opened.message());
    EXPECT_EQ(OnlyOpenerArgument(), Utf8(path));
}

TEST_P(EveryOpenerRoute, NonZeroExitOfTheOpenerIsAFailureAndTheProgramStays) {
    // The script ends with this code at once, within the time in which a launch still listens for
    // a verdict.
    Touch("opener.exit", "3");
    const std::u16string path = Utf16((dir_ / "work").string()) + u"/" + GetParam().fileName;
    std::ofstream(platform::NativePath(path)) << "";
    const Status opened = Launch(path);
    ASSERT_FALSE(opened.ok());
    EXPECT_NE(Utf8(opened.message()).find("終了コード 3"), std::string::npos)
        << Utf8(opened.message());
}

// An absolute path to nothing opens nothing, whatever the route: the panel says so plainly.
TEST_P(EveryOpenerRoute, MissingTargetIsToldBeforeTheOpenerRuns) {
    const std::u16string path =
        Utf16((dir_ / "ない フォルダ").string()) + u"/" + GetParam().fileName;
    const Status opened = Launch(path);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.kind(), ErrorKind::NotFound);
    EXPECT_EQ(opened.message(),
              u"ファイルまたはフォルダーが見つからないため、「" + path + u"」を開けませんでした。");
    // No log means the refusal came before any process was started.
    EXPECT_TRUE(Runs("opener").empty());
}

TEST_P(EveryOpenerRoute, MissingOpenerIsAFailure) {
    // "work" holds no xdg-open. PATH changes after SetUp has made the client, so this also
    // requires the search to happen at launch.
    SetPath((dir_ / "work").string());
    // A relative name is not refused for being absent, so this launch gets as far as looking for
    // the opener.
    const Status opened = Launch(u"x " + GetParam().fileName);
    ASSERT_FALSE(opened.ok());
    EXPECT_NE(Utf8(opened.message()).find("xdg-open が PATH"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Routes, EveryOpenerRoute, ::testing::ValuesIn(kOpenerRoutes),
                         [](const auto& row) { return std::string(row.param.name); });

// A relative name that begins with a dash is handed on with "./" in front. Without it xdg-open
// would take "-x.txt" for an option, and so would /bin/sh, which receives the script's path as its
// first argument, with "-run.exe".
TEST_F(DesktopAutomation, PathBeginningWithADashCannotReadAsAnOption) {
    Launch(u"-x.txt");
    EXPECT_EQ(OnlyOpenerArgument(), "./-x.txt");

    WriteScript(dir_ / "work" / "-run.exe", RecordingBody("program"));
    const Status opened = Launch(u"-run.exe");
    EXPECT_TRUE(opened.ok());
    ASSERT_TRUE(AppearsSoon(dir_ / "program.log"));
    const auto runs = Runs("program");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].arguments, std::vector<std::string>{"./-run.exe"});
}

// The name combines five ways to make a shell run a second command: a semicolon, a pipe, both
// forms of command substitution and &&. It goes through the opener and then through the program
// route, and must arrive unchanged in both.
TEST_F(DesktopAutomation, ShellCharactersRunNothing) {
    const std::string tricky = "a; touch pwned1 | $(touch pwned2) `touch pwned3` && touch pwned4";
    Launch(Utf16(tricky + ".pdf"));
    EXPECT_EQ(OnlyOpenerArgument(), tricky + ".pdf");

    WriteScript(dir_ / "work" / (tricky + ".exe"), RecordingBody("program"));
    const Status opened = Launch(Utf16(tricky + ".exe"));
    EXPECT_TRUE(opened.ok());
    ASSERT_TRUE(AppearsSoon(dir_ / "program.log"));
    ASSERT_EQ(Runs("program").size(), 1u);
    EXPECT_EQ(Runs("program")[0].arguments, std::vector<std::string>{tricky + ".exe"});
    // The touch commands name relative files, which would appear in the current folder.
    for (const char* name : {"pwned1", "pwned2", "pwned3", "pwned4"}) {
        EXPECT_FALSE(fs::exists(dir_ / "work" / name)) << name;
    }
}

TEST_F(DesktopAutomation, ProgramRouteReturnsWithoutWaitingInASessionOfItsOwn) {
    // The capital extension also checks that the program route does not depend on letter case.
    WriteScript(dir_ / "Tool.EXE", RecordingBody("program"));
    Touch("program.hold");
    const Status opened = Launch(Utf16((dir_ / "Tool.EXE").string()));
    EXPECT_TRUE(opened.ok());
    // The program waits for this file: had LaunchSlot waited for the program, it would
    // have given up by now.
    EXPECT_FALSE(fs::exists(dir_ / "program.timedout"));
    ASSERT_TRUE(AppearsSoon(dir_ / "program.log"));
    const auto runs = Runs("program");
    ASSERT_EQ(runs.size(), 1u);
    // A process leads its own session exactly when the two numbers are equal. The program is then
    // not tied to the session of the panel that started it.
    EXPECT_EQ(runs[0].sid, runs[0].pid) << "not the leader of a session of its own";
    // The program must be the sole child; a helper process left to wait for it would be a second
    // entry.
    EXPECT_EQ(Children(), std::vector<std::string>{runs[0].pid}) << "a watcher was left";
    Touch("program.go");
    ASSERT_TRUE(AppearsSoon(dir_ / "program.done"));
    EXPECT_TRUE(ReapedSoon()) << "the ended program was left a zombie";
}

// Only Notepad with a file to open stands for the opener: a program route whose path is
// just that name starts the program found there.
TEST_F(DesktopAutomation, ProgramNamedLikeNotepadIsStartedAsAProgram) {
    WriteScript(dir_ / "work" / "Notepad.exe", RecordingBody("program"));
    const Status opened = Launch(u"Notepad.exe");
    EXPECT_TRUE(opened.ok()) << Utf8(opened.message());
    ASSERT_TRUE(AppearsSoon(dir_ / "program.log"));
    const auto runs = Runs("program");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].arguments, std::vector<std::string>{"Notepad.exe"});
    EXPECT_TRUE(Runs("opener").empty());
}

// The held opener would wait about 20 seconds for opener.go, far beyond the verdict time of at
// most 2 seconds. Launch returning while opener.done is absent therefore shows that it stopped
// waiting, and counted the silence as success.
TEST_F(DesktopAutomation, OpenerStillRunningAfterTheVerdictTimeCountsAsHandedOver) {
    Touch("opener.hold");
    const Status opened = Launch(u"book.xls");
    EXPECT_TRUE(opened.ok());
    EXPECT_FALSE(fs::exists(dir_ / "opener.done"));
    const auto runs = Runs("opener");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].sid, runs[0].pid);
    EXPECT_EQ(Children(), std::vector<std::string>{runs[0].pid}) << "a watcher was left";
    Touch("opener.go");
    ASSERT_TRUE(AppearsSoon(dir_ / "opener.done"));
    EXPECT_TRUE(ReapedSoon()) << "the ended opener was left a zombie";
}

TEST_F(DesktopAutomation, StartedProgramsHaveDefaultSignalsAndNoneBlocked) {
    const fs::path signals = dir_ / "signals";
    // With exec, grep takes the place of the shell, so the status it reads is that of the very
    // process that was started.
    WriteScript(dir_ / "work" / "tool.exe",
                "exec grep -E '^Sig(Ign|Blk)' /proc/self/status > '" + signals.string() + "'\n");
    // What the caller ignores or blocks must not carry over into what it starts.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    // An ignored signal and a blocked one both survive exec, so they reach the new program unless
    // the launcher resets them. SIGINT stands for the first kind and SIGUSR1 for the second.
    sigaction(SIGINT, &ignore, &previous);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    sigset_t previousMask;
    pthread_sigmask(SIG_BLOCK, &blocked, &previousMask);
    const Status opened = Launch(u"tool.exe");
    // Both settings are put back before the first check, because a failed ASSERT leaves the test
    // at once.
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    sigaction(SIGINT, &previous, nullptr);

    EXPECT_TRUE(opened.ok());
    // Waiting for the end of the process makes sure that its output is complete before it is read.
    ASSERT_TRUE(ReapedSoon());
    std::ifstream in(signals);
    std::ostringstream recorded;
    recorded << in.rdbuf();
    // posix_spawn of glibc leaves the C library's own two signals (32 and 33) ignored; a
    // program cannot name them, and the C library of the started program takes them over.
    EXPECT_EQ(recorded.str(), "SigBlk:\t0000000000000000\nSigIgn:\t0000000180000000\n");
}

// A waiter that notes the waits and watches asked of it and leaves the waiting to a
// PollWaiter.
class NotingWaiter final : public platform::Waiter {
public:
    struct Wait {
        bool processDescriptor;
        // The time left when the wait began; empty when the caller set no deadline.
        std::optional<std::chrono::milliseconds> deadlineIn;
    };

    bool WaitReadable(int fd, Deadline deadline) override {
        std::optional<std::chrono::milliseconds> in;
        if (deadline) {
            in = std::chrono::duration_cast<std::chrono::milliseconds>(
                *deadline - std::chrono::steady_clock::now());
        }
        // Noted before the wait is passed on, so the entry shows the time as it was asked for and
        // the descriptor while it is still open.
        waits.push_back({IsProcessDescriptor(fd), in});
        return inner.WaitReadable(fd, deadline);
    }
    void Watch(int fd, std::function<void()> whenReadable) override {
        watches.push_back(IsProcessDescriptor(fd));
        inner.Watch(fd, std::move(whenReadable));
    }
    void Unwatch(int fd) override { inner.Unwatch(fd); }
    // Runs the call at once on the same thread; the count is there to show that a launch does not
    // take this way.
    void RunBlocking(const std::function<void()>& call) override {
        ++blockingCalls;
        call();
    }

    std::vector<Wait> waits;
    std::vector<bool> watches;
    int blockingCalls = 0;
    // Public so that a test can let its watches run after the launch.
    platform::PollWaiter inner;

private:
    // Linux names the target of a process descriptor's link in /proc/self/fd this way. A link that
    // cannot be read gives an empty path and so answers false.
    static bool IsProcessDescriptor(int fd) {
        std::error_code error;
        const fs::path target = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
        return target == "anon_inode:[pidfd]";
    }
};

struct WaitCase {
    const char* name;
    const char* fileName;
    // True makes the file an executable script in "work" that is run itself; false leaves it
    // absent, and its name goes to the recording opener.
    bool executable;
    bool waits;     // Launch waits once, through the process's descriptor
    bool deadline;  // the wait has the verdict time as its deadline
    bool watched;   // the process is watched on until it ends
};

void PrintTo(const WaitCase& row, std::ostream* out) {
    *out << row.name;
}

class WaitThroughTheWaiter : public DesktopAutomation,
                             public ::testing::WithParamInterface<WaitCase> {};

// A wait longer than a frame is one call of the waiter with the process's descriptor, never
// a loop of sleeps: the window's waiter goes on painting meanwhile.
TEST_P(WaitThroughTheWaiter, OnceWithTheProcessDescriptor) {
    const WaitCase& row = GetParam();
    if (row.executable) {
        WriteScript(dir_ / "work" / row.fileName, RecordingBody("program"));
    }
    // A tenth of a second keeps the process alive when the wait begins, yet ends it well inside
    // the verdict time.
    Touch(row.executable ? "program.slow" : "opener.slow", "0.1");
    NotingWaiter noting;
    // A second client is needed, as the fixture's own reports to waiter_ and nothing would be
    // noted.
    const auto client = platform::CreateSystemAutomationClient(noting);
    const Status opened = LaunchSlot(Utf16(row.fileName), *client);
    EXPECT_TRUE(opened.ok());
    ASSERT_EQ(noting.waits.size(), row.waits ? 1u : 0u);
    if (row.waits) {
        EXPECT_TRUE(noting.waits[0].processDescriptor);
        ASSERT_EQ(noting.waits[0].deadlineIn.has_value(), row.deadline);
        if (row.deadline) {
            // The expected time is 2 seconds, less whatever passes between setting the deadline
            // and the call. The lower bound allows half a second for that.
            EXPECT_GT(*noting.waits[0].deadlineIn, std::chrono::milliseconds(1500));
            EXPECT_LE(*noting.waits[0].deadlineIn, std::chrono::milliseconds(2000));
        }
    }
    // Compares the number of watches and their kind together: one watch on some other descriptor
    // would be a false entry and fail.
    EXPECT_EQ(noting.watches, std::vector<bool>(row.watched ? 1 : 0, true));
    EXPECT_EQ(noting.blockingCalls, 0);
    EXPECT_TRUE(ReapedSoonBy(noting.inner));
}

// The first two rows expect no watch because their opener ends within the verdict time; one that
// outlasts it is the case of the held opener above. The file without a known extension is waited
// for without a deadline, whether it is opened or run.
const WaitCase kWaits[] = {
    {"SpreadsheetForTheVerdict", "book.xls", false, true, true, false},
    {"TextForTheVerdict", "memo.txt", false, true, true, false},
    {"FallbackOpenerUntilItEnds", "report.pdf", false, true, false, false},
    {"FallbackProgramUntilItEnds", "tool.sh", true, true, false, false},
    {"ProgramNotWaitedForButWatched", "tool.exe", true, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Routes, WaitThroughTheWaiter, ::testing::ValuesIn(kWaits),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DesktopAutomation, FallbackWaitsForTheOpenerToEnd) {
    // Longer than the routes that hand a file over wait for a verdict.
    Touch("opener.slow", "3");
    // The opener sleeps 3 seconds against a verdict time of 2, so a launch that used the deadline
    // here would return before opener.finished exists.
    const Status opened = Launch(u"report.pdf");
    EXPECT_TRUE(opened.ok());
    EXPECT_TRUE(fs::exists(dir_ / "opener.finished")) << "Run returned before the opener ended";
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(DesktopAutomation, FallbackStartsAnExecutableAndWaitsWhateverItsExitCode) {
    WriteScript(dir_ / "work" / "tool.sh", RecordingBody("program"));
    Touch("program.slow", "0.3");
    // The same code from xdg-open would be a failure, since there it tells whether the file could
    // be opened.
    Touch("program.exit", "5");
    const Status opened = Launch(u"tool.sh");
    EXPECT_TRUE(opened.ok()) << "the program's own exit code is no failure";
    EXPECT_TRUE(fs::exists(dir_ / "program.finished"));
    EXPECT_TRUE(Runs("opener").empty());
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(DesktopAutomation, FallbackReportsAFailedOpener) {
    Touch("opener.exit", "4");
    const Status opened = Launch(u"memo.odt");
    ASSERT_FALSE(opened.ok());
    // The text in brackets names both starting a program and opening with the default application,
    // because this route can do either.
    EXPECT_EQ(Utf8(opened.message()),
              "「memo.odt」を開けませんでした（"
              "プログラムの起動、またはデスクトップの既定のアプリで開く操作: "
              "xdg-open が終了コード 4 で終了しました（開く操作が失敗しました））。");
}

// A failed opening speaks of what happened on this desktop: the file went to its default
// application through xdg-open, not to Excel, Word, Internet Explorer or Notepad.
TEST_F(DesktopAutomation, AFailedOpeningSpeaksOfTheDesktopsOpener) {
    // The code picks the explanation at the end of the message: 2 is told as a file not found,
    // where 4 in the test above is told as a failed opening.
    Touch("opener.exit", "2");
    for (const char16_t* name : {u"予算.xls", u"手紙.doc", u"index.html", u"メモ.txt"}) {
        const Status opened = Launch(name);
        ASSERT_FALSE(opened.ok()) << Utf8(name);
        const std::string message = Utf8(opened.message());
        EXPECT_EQ(message,
                  "「" + Utf8(name) +
                      "」を開けませんでした（デスクトップの既定のアプリで開く操作: "
                      "xdg-open が終了コード 2 で終了しました（ファイルが見つかりません））。");
        for (const char* other : {"Excel", "Word", "Internet Explorer", "メモ帳", "Notepad"}) {
            EXPECT_EQ(message.find(other), std::string::npos) << message;
        }
    }
}

// A lone surrogate has no UTF-8 form, and a zero character would cut a program argument short,
// leaving just "a". The length 7 is given so that the zero stays inside the second path.
TEST_F(DesktopAutomation, TextTheSystemCannotTakeIsAFailure) {
    for (const std::u16string& path :
         {std::u16string(u"a\xD800.txt"), std::u16string(u"a\0b.pdf", 7)}) {
        const Status opened = Launch(path);
        ASSERT_FALSE(opened.ok());
        // The path itself does not convert to UTF-8: the reason is looked for as it stands.
        EXPECT_NE(opened.message().find(u"渡せない文字"), std::u16string::npos);
    }
    EXPECT_TRUE(Runs("opener").empty());
}

struct StartFailureCase {
    const char* name;
    // The value "not-runnable" is a marker that the test replaces with the full path of a file it
    // makes.
    const char* interpreter;  // what the script's first line names
    const char* reason;
};

void PrintTo(const StartFailureCase& row, std::ostream* out) {
    *out << row.name;
}

class ProgramThatCannotStart : public DesktopAutomation,
                               public ::testing::WithParamInterface<StartFailureCase> {};

TEST_P(ProgramThatCannotStart, IsReportedWithTheReason) {
    const fs::path notRunnable = dir_ / "not-runnable";
    std::ofstream(notRunnable) << "plain text\n";
    const std::string interpreter = std::string(GetParam().interpreter) == "not-runnable"
                                        ? notRunnable.string()
                                        : GetParam().interpreter;
    // The script itself exists and may be executed, so the start fails only when the system turns
    // to the interpreter named in this line. That is either absent or a plain file without execute
    // permission.
    std::ofstream(dir_ / "broken.exe") << "#!" << interpreter << "\n";
    fs::permissions(dir_ / "broken.exe", fs::perms::owner_all);
    const std::u16string path = Utf16((dir_ / "broken.exe").string());

    const Status opened = Launch(path);

    ASSERT_FALSE(opened.ok());
    std::string reason = GetParam().reason;
    // The message goes on with a closing bracket after the reason, so the final full stop is cut
    // off. It takes several bytes in UTF-8, hence the size of the string and not 1.
    reason.resize(reason.size() - std::string("。").size());
    EXPECT_EQ(Utf8(opened.message()),
              "「" + Utf8(path) + "」を開けませんでした（プログラムの起動: 「" + Utf8(path) +
                  "」を起動できませんでした。" + reason + "）。");
    EXPECT_TRUE(Runs("opener").empty());
    // A failed start must not leave an ended child behind either.
    EXPECT_TRUE(NoChildLeft());
}

const StartFailureCase kStartFailures[] = {
    {"MissingInterpreter", "/nonexistent/interpreter",
     "プログラムか、その実行に要るファイルが見つかりません。"},
    {"InterpreterNotExecutable", "not-runnable", "実行する権限がありません。"},
};

INSTANTIATE_TEST_SUITE_P(Errors, ProgramThatCannotStart, ::testing::ValuesIn(kStartFailures),
                         [](const auto& row) { return std::string(row.param.name); });

// The client creates the shell object by name but refuses Excel and an unknown class id. The
// object in turn refuses a property it does not have and a Run whose argument is a number instead
// of text.
TEST_F(DesktopAutomation, StandInsAnswerOnlyTheirOwnMembers) {
    auto& client = *client_;
    EXPECT_FALSE(client.CreateByProgId(u"Excel.Application", u""));
    EXPECT_FALSE(client.CreateByClassId(u"{00000000-0000-0000-0000-000000000000}", u""));
    const auto shell = client.CreateByProgId(u"WScript.Shell", u"");
    ASSERT_TRUE(shell);
    EXPECT_FALSE(client.PutProperty(shell.value(), u"Visible", true, platform::kDefaultLocale));
    EXPECT_FALSE(
        client.CallMethod(shell.value(), u"Run", {std::int32_t{1}}, platform::kDefaultLocale));
    // After this the old handle is used once more with a valid Run call, which would reach the
    // opener if the object were still alive.
    client.Release(shell.value());
    EXPECT_FALSE(client.CallMethod(shell.value(), u"Run", {std::u16string(u"x.pdf")},
                                   platform::kDefaultLocale))
        << "a released object still answered";
    EXPECT_TRUE(Runs("opener").empty());
}

}  // namespace
}  // namespace brennik::test
