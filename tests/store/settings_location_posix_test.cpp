// Where a run finds its settings file, seen by an unprivileged user (root may write every
// folder): a copy of a probe program in a folder of its own reports the file its start-up
// uses and starts as the panel does, with HOME and XDG_CONFIG_HOME of the test's choosing.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

namespace fs = std::filesystem;
using test::kCannotPrepare;
using test::kNobody;
using test::ReadBytes;
using test::WriteBytes;

// Runs a copy of the probe in a child process and checks both the path it reports and the files it
// leaves behind. Each test builds a temporary tree, hands some folders to the unprivileged user,
// keeps the program's folder read-only where the case asks for it, and then calls RunProbe. In the
// table-driven test a LocationCase row describes the set-up, and RunFolders turns its expected
// place into a path. Folder modes are restored right after the child ends, before a skip or a
// failed assertion can leave the test.
enum class Where { Beside, XdgConfig, HomeConfig, Named };
// Relative stands apart from Unset because the variable is present but holds a relative path; the
// table expects both to end in the home folder's .config.
enum class Xdg { Set, Unset, Relative };

struct LocationCase {
    const char* name;
    bool folderWritable;  // the program's folder is the user's to write
    bool fileBeside;      // "設定.txt" is there before the start
    bool named;           // --settings mine.txt, from the current folder
    Xdg xdg;
    Where expected;
};

void PrintTo(const LocationCase& row, std::ostream* out) {
    *out << row.name;
}

// The folders of one run: the program's, the home folder and the current folder.
struct RunFolders {
    fs::path app;
    fs::path home;
    fs::path work;
    fs::path xdg;  // XDG_CONFIG_HOME when it is set: a folder that does not exist yet

    // Only composes a path and never touches the disk, so the test can also ask for the places
    // where nothing may have been created.
    fs::path Expected(Where where) const {
        switch (where) {
            case Where::Beside:
                return app / "設定.txt";
            case Where::XdgConfig:
                return xdg / "brennik" / "設定.txt";
            case Where::HomeConfig:
                return home / ".config" / "brennik" / "設定.txt";
            // Absolute, although the argument is the bare name mine.txt: the report has to show it
            // resolved against the current folder.
            case Where::Named:
                return work / "mine.txt";
        }
        return {};
    }
};

// Changes the owner of this one path, not of what lies below it, so callers name every folder and
// file they hand over. Without root it does nothing and succeeds, since the test's own user then
// runs the probe.
bool GiveToNobody(const fs::path& path) {
    return ::geteuid() != 0 || ::chown(path.c_str(), kNobody, kNobody) == 0;
}

// Starts the probe as an unprivileged user with exactly the environment given; its exit code.
int RunProbe(const fs::path& program, const std::vector<std::string>& arguments,
             const std::vector<std::string>& environment, const fs::path& folder) {
    // The folder is entered before root rights are dropped, so getting there does not depend on
    // what the unprivileged user may open.
    const auto prepare = [&folder] {
        return ::chdir(folder.c_str()) == 0 && (::geteuid() != 0 || test::BecomeNobody());
    };
    return test::ExitCodeInChild(prepare, [&] {
        // The casts only satisfy execve's signature, which takes pointers to non-const characters
        // but does not alter them. The pointers refer to the caller's strings, and argv[0] is the
        // program's path.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        // execve finds the end of both lists by a null pointer.
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& variable : environment) {
            envp.push_back(const_cast<char*>(variable.c_str()));
        }
        envp.push_back(nullptr);
        ::execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails, as it does not return on success; callers turn this code
        // into a skipped test.
        return kCannotPrepare;
    });
}

// The mask drops the file type and keeps the permission bits, so a folder's 040700 becomes 0700. A
// path that cannot be read gives 0, which cannot pass for 0700.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

class SettingsLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocation, StartUpUsesTheFileTheRuleNamesAndCreatesOnlyThat) {
    const LocationCase& row = GetParam();
    const test::TempFolder root;
    // The XDG folder lies inside home, which the unprivileged user is given, so the start-up is
    // able to create it. It is not created here.
    const RunFolders run{root.path() / "プログラム", root.path() / "home", root.path() / "作業",
                         root.path() / "home" / "xdg 設定"};
    fs::create_directories(run.app);
    fs::create_directories(run.home);
    fs::create_directories(run.work);
    const fs::path program = run.app / "brennik";
    // The program is copied so that its own folder is one whose contents and permissions the test
    // decides.
    fs::copy_file(BRENNIK_SETTINGS_PROBE, program);
    const std::string kept = test::NumberedFile();
    if (row.fileBeside) {
        WriteBytes(run.Expected(Where::Beside).u16string(), kept);
    }
    // The root folder is handed over too, because the probe writes report.txt there.
    ASSERT_TRUE(GiveToNobody(run.home) && GiveToNobody(run.work) && GiveToNobody(root.path()));
    // As root, leaving the folder in root's hands is enough to keep the probe from writing to it.
    // Otherwise the user running the test owns it, and the write permission has to be taken away.
    if (row.folderWritable) {
        ASSERT_TRUE(GiveToNobody(run.app));
    } else if (::geteuid() != 0) {
        ::chmod(run.app.c_str(), 0555);
    }

    // The child gets exactly this list, so an XDG_CONFIG_HOME set where the tests run cannot
    // affect the Unset case.
    std::vector<std::string> environment{"HOME=" + run.home.string(), "LC_ALL=C.UTF-8"};
    if (row.xdg == Xdg::Set) {
        environment.push_back("XDG_CONFIG_HOME=" + run.xdg.string());
    } else if (row.xdg == Xdg::Relative) {
        environment.push_back("XDG_CONFIG_HOME=relative/config");
    }
    // The report path is absolute because the probe runs in the work folder, not in the root.
    std::vector<std::string> arguments{(root.path() / "report.txt").string(), "--start"};
    if (row.named) {
        arguments.insert(arguments.end(), {"--settings", "mine.txt"});
    }
    // The mode is reset straight after the run: entries of a folder without write permission
    // cannot be removed, and the checks below may leave the test early.
    const int exit = RunProbe(program, arguments, environment, run.work);
    ::chmod(run.app.c_str(), 0755);
    if (exit == kCannotPrepare) {
        GTEST_SKIP() << "cannot start the probe as an unprivileged user here";
    }
    ASSERT_EQ(exit, 0);

    const fs::path expected = run.Expected(row.expected);
    // The second line reads "ok" only if the start succeeded; otherwise the probe puts the message
    // there.
    EXPECT_EQ(ReadBytes((root.path() / "report.txt").u16string()), expected.string() + "\nok\n");
    const std::string bytes = ReadBytes(expected.u16string());
    // NamedOverFilePresent takes the other branch: a file lies beside the program, but mine.txt is
    // the one expected, and it is new.
    if (row.fileBeside && row.expected == Where::Beside) {
        EXPECT_EQ(bytes, kept) << "the file beside the program is read, not replaced";
    } else {
        EXPECT_EQ(bytes, test::FileOf({}, {})) << "a new file of 40 empty records";
    }
    for (const Where other : {Where::Beside, Where::XdgConfig, Where::HomeConfig, Where::Named}) {
        // A file beside the program is excused when the test itself put it there.
        if (other != row.expected && !(other == Where::Beside && row.fileBeside)) {
            EXPECT_FALSE(fs::exists(run.Expected(other))) << run.Expected(other);
        }
    }
    if (row.expected == Where::XdgConfig || row.expected == Where::HomeConfig) {
        EXPECT_EQ(ModeOf(expected.parent_path()), 0700u) << "the settings folder is the user's";
    }
    // The loop above looks for files only; this also catches an empty .config left behind by a run
    // that should not have touched it.
    EXPECT_EQ(fs::exists(run.home / ".config"), row.expected == Where::HomeConfig);
}

// The three flags are, in order, folderWritable, fileBeside and named. In the third row a file
// already beside the program wins although the folder is read-only and XDG_CONFIG_HOME is set.
const LocationCase kLocations[] = {
    {"WritableFolderNewFile", true, false, false, Xdg::Set, Where::Beside},
    {"WritableFolderFilePresent", true, true, false, Xdg::Set, Where::Beside},
    {"ReadOnlyFolderFilePresent", false, true, false, Xdg::Set, Where::Beside},
    {"ReadOnlyFolderNoFileXdgSet", false, false, false, Xdg::Set, Where::XdgConfig},
    {"ReadOnlyFolderNoFileXdgUnset", false, false, false, Xdg::Unset, Where::HomeConfig},
    {"ReadOnlyFolderNoFileXdgRelative", false, false, false, Xdg::Relative, Where::HomeConfig},
    {"NamedOverFilePresent", true, true, true, Xdg::Set, Where::Named},
    {"NamedFromReadOnlyFolder", false, false, true, Xdg::Unset, Where::Named},
};

INSTANTIATE_TEST_SUITE_P(Rule, SettingsLocation, ::testing::ValuesIn(kLocations),
                         [](const auto& row) { return std::string(row.param.name); });

// An installed panel's second start finds the file the first one made and keeps its slots.
TEST(SettingsLocationAgain, AFileInTheSettingsFolderIsReadNotReplaced) {
    const test::TempFolder root;
    const fs::path app = root.path() / "bin";
    const fs::path config = root.path() / "config";
    fs::create_directories(app);
    fs::create_directories(config / "brennik");
    fs::copy_file(BRENNIK_SETTINGS_PROBE, app / "brennik");
    const fs::path file = config / "brennik" / "設定.txt";
    WriteBytes(file.u16string(), test::NumberedFile());
    // The program's folder is left out on purpose: as root, that is what makes it read-only for
    // the probe.
    ASSERT_TRUE(GiveToNobody(root.path()) && GiveToNobody(config) &&
                GiveToNobody(config / "brennik") && GiveToNobody(file));
    if (::geteuid() != 0) {
        ::chmod(app.c_str(), 0555);
    }
    // HOME points to a folder that does not exist, so only XDG_CONFIG_HOME can lead to the
    // prepared file.
    const int exit =
        RunProbe(app / "brennik", {(root.path() / "report.txt").string(), std::string("--start")},
                 {"HOME=/nonexistent", "XDG_CONFIG_HOME=" + config.string()}, root.path());
    ::chmod(app.c_str(), 0755);
    if (exit == kCannotPrepare) {
        GTEST_SKIP() << "cannot start the probe as an unprivileged user here";
    }
    ASSERT_EQ(exit, 0);
    EXPECT_EQ(ReadBytes((root.path() / "report.txt").u16string()), file.string() + "\nok\n");
    EXPECT_EQ(ReadBytes(file.u16string()), test::NumberedFile());
}

// A settings folder that cannot be made is reported with the folder and the reason; the
// start-up then goes on with empty slots.
TEST(SettingsLocationAgain, ASettingsFolderThatCannotBeMadeIsReported) {
    const test::TempFolder root;
    const fs::path app = root.path() / "bin";
    const fs::path home = root.path() / "home";
    fs::create_directories(app);
    fs::create_directories(home);
    fs::copy_file(BRENNIK_SETTINGS_PROBE, app / "brennik");
    // Home is not handed over. The read-only program folder sends the file to the user's folder,
    // and the read-only home then makes creating that folder fail.
    ASSERT_TRUE(GiveToNobody(root.path()));
    if (::geteuid() != 0) {
        ::chmod(app.c_str(), 0555);
        ::chmod(home.c_str(), 0555);
    }
    const int exit =
        RunProbe(app / "brennik", {(root.path() / "report.txt").string(), std::string("--start")},
                 {"HOME=" + home.string()}, root.path());
    ::chmod(app.c_str(), 0755);
    ::chmod(home.c_str(), 0755);
    if (exit == kCannotPrepare) {
        GTEST_SKIP() << "cannot start the probe as an unprivileged user here";
    }
    // The probe exits with 0 even when the start reports an error; the failure shows only in the
    // report's text.
    ASSERT_EQ(exit, 0);
    const fs::path file = home / ".config" / "brennik" / "設定.txt";
    // The message names .config, the first folder that could not be made, and not the brennik
    // folder below it.
    EXPECT_EQ(ReadBytes((root.path() / "report.txt").u16string()),
              file.string() +
                  "\n設定ファイルがないため新しく作ろうとしましたが、作れませんでした。" +
                  "ボタンは空のままです。\nフォルダー「" + (home / ".config").string() +
                  "」を作成できません。\nアクセスが拒否されました。\n");
    EXPECT_FALSE(fs::exists(home / ".config"));
}

}  // namespace
}  // namespace brennik
