// Where a run finds its settings file on Windows: a copy of a probe program in a folder of its
// own (a temporary one, or one under Program Files) reports the file its start-up uses and
// starts as the panel does. (Wine maps a folder's
// rights to Unix modes, which root ignores: the rule for a folder that cannot be written is
// shown by the store's tests with a folder that does not exist.)
#include <windows.h>
// After windows.h:
#include <knownfolders.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "platform/user_folders.h"
#include "platform/windows/wide_text.h"
#include "store/settings_location.h"
#include "store/slots.h"
#include "support/run_program.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

// Sets an environment variable for the test's own process and what it starts, and puts
// the old value back when it goes.
class ScopedVariable {
public:
    // Reads the old value before setting the new one. An absent variable gives length 0 and leaves
    // old_ unset, which tells the destructor to remove it again.
    ScopedVariable(const wchar_t* name, const std::optional<std::wstring>& value) : name_(name) {
        std::wstring old(32768, L'\0');
        const DWORD length = GetEnvironmentVariableW(name, old.data(), 32768);
        if (length > 0) {
            old.resize(length);
            old_ = old;
        }
        // A null pointer removes the variable: nullopt asks for a run without it, not for an empty
        // text.
        SetEnvironmentVariableW(name, value ? value->c_str() : nullptr);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { SetEnvironmentVariableW(name_, old_ ? old_->c_str() : nullptr); }

private:
    // Kept as a pointer, not copied: the name must outlive the object, as the literals passed here
    // do.
    const wchar_t* name_;
    std::optional<std::wstring> old_;
};

// u8string gives char8_t, which std::string does not take, so the bytes are copied one by one to
// compare with those of a report.
std::string Utf8(const fs::path& path) {
    const std::u8string bytes = path.u8string();
    return {bytes.begin(), bytes.end()};
}

enum class Where { Beside, AppData, Named };
enum class Folder { Temporary, ProgramFiles };  // where the program's folder is made

struct LocationCase {
    const char* name;
    Folder folder;
    bool fileBeside;
    bool mark;   // the installer's empty brennik.installed beside the program
    bool named;  // --settings mine.txt, from the current folder
    Where expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name when a test fails,
// instead of its raw bytes.
void PrintTo(const LocationCase& row, std::ostream* out) {
    *out << row.name;
}

// Gives an empty text when the shell cannot name the folder. The path is copied first because the
// shell's buffer has to be freed here, after a failure too; CoTaskMemFree accepts null.
std::wstring KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR known = nullptr;
    std::wstring folder;
    if (SHGetKnownFolderPath(id, 0, nullptr, &known) == S_OK) {
        folder = known;
    }
    CoTaskMemFree(known);
    return folder;
}

// A folder of the test's own under Program Files (of the throwaway prefix), gone with it.
class ProgramFilesFolder {
public:
    // The process id keeps test programs that run at the same time out of each other's folder.
    ProgramFilesFolder()
        : path_(fs::path(KnownFolder(FOLDERID_ProgramFiles)) /
                (L"Brennik test " + std::to_wstring(GetCurrentProcessId()))) {
        fs::create_directories(path_);
    }
    ProgramFilesFolder(const ProgramFilesFolder&) = delete;
    ProgramFilesFolder& operator=(const ProgramFilesFolder&) = delete;
    ~ProgramFilesFolder() {
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class SettingsLocationWin32 : public ::testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocationWin32, StartUpUsesTheFileTheRuleNamesAndCreatesOnlyThat) {
    const LocationCase& row = GetParam();
    const test::TempFolder root;
    std::optional<ProgramFilesFolder> installed;
    if (row.folder == Folder::ProgramFiles) {
        installed.emplace();
    }
    const fs::path app = installed ? installed->path() : root.path() / u"プログラム";
    const fs::path work = root.path() / u"作業";
    // Not created here, so that finding it after the run shows that the program made it.
    const fs::path roaming = root.path() / u"Roaming";
    fs::create_directories(app);
    fs::create_directories(work);
    // The copy runs, not the original, so that what lies beside the program is just what the row
    // puts there.
    fs::copy_file(test::ThisProgramsFolder() / u"brennik_windows_settings_probe.exe",
                  app / u"Brennik.exe");
    const std::string kept = test::NumberedFile();
    if (row.fileBeside) {
        test::WriteBytes((app / u"設定.txt").u16string(), kept);
    }
    if (row.mark) {
        test::WriteBytes((app / u"brennik.installed").u16string(), "");
    }
    // Has to be set before the program starts, because a child process takes over the environment
    // as it is at that moment.
    const ScopedVariable appData(L"APPDATA", roaming.wstring());
    const fs::path report = root.path() / u"report.txt";
    std::wstring arguments = test::Quoted(report) + L" --start";
    if (row.named) {
        // A bare name, to be resolved against work, the folder the program is started in.
        arguments += L" --settings mine.txt";
    }

    ASSERT_EQ(test::RunAndWait(app / u"Brennik.exe", arguments, work), 0u);

    const fs::path expected = row.expected == Where::Named     ? work / u"mine.txt"
                              : row.expected == Where::AppData ? roaming / u"Brennik" / u"設定.txt"
                                                               : app / u"設定.txt";
    EXPECT_EQ(ReadBytes(report.u16string()), Utf8(expected) + "\nok\n");
    // The numbered contents are expected only where the file beside was present and is the one in
    // use. InstalledMarkOverAFileBeside expects a new file under Roaming, while the file beside
    // keeps its contents.
    EXPECT_EQ(ReadBytes(expected.u16string()),
              row.fileBeside && row.expected == Where::Beside ? kept : test::FileOf({}, {}));
    EXPECT_EQ(fs::exists(roaming), row.expected == Where::AppData)
        << "the user's folder is made only for its file";
    EXPECT_EQ(fs::exists(app / u"設定.txt"), row.fileBeside || row.expected == Where::Beside);
    if (row.fileBeside) {
        EXPECT_EQ(ReadBytes((app / u"設定.txt").u16string()), kept) << "left as it was";
    }
}

// Together the rows fix an order: a named file wins over everything, then the installer's mark
// sends the file to AppData, then a file already beside the program is used, even under Program
// Files. With none of these, Program Files leads to AppData and a writable folder to a new file
// beside the program.
const LocationCase kLocations[] = {
    {"WritableFolderNewFile", Folder::Temporary, false, false, false, Where::Beside},
    {"WritableFolderFilePresent", Folder::Temporary, true, false, false, Where::Beside},
    {"NamedOverFilePresent", Folder::Temporary, true, false, true, Where::Named},
    {"ProgramFilesNewFile", Folder::ProgramFiles, false, false, false, Where::AppData},
    {"ProgramFilesFilePresent", Folder::ProgramFiles, true, false, false, Where::Beside},
    {"InstalledMark", Folder::Temporary, false, true, false, Where::AppData},
    {"InstalledMarkOverAFileBeside", Folder::Temporary, true, true, false, Where::AppData},
    {"NamedOverTheInstalledMark", Folder::ProgramFiles, true, true, true, Where::Named},
};

// The row's name becomes part of the test's name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rule, SettingsLocationWin32, ::testing::ValuesIn(kLocations),
                         [](const auto& row) { return std::string(row.param.name); });

struct SystemFolderCase {
    const char* name;
    std::wstring folder;
    bool system;
};

void PrintTo(const SystemFolderCase& row, std::ostream* out) {
    *out << row.name;
}

class SystemFolderWin32 : public ::testing::TestWithParam<SystemFolderCase> {};

TEST_P(SystemFolderWin32, IsProgramFilesOrWindowsAndWhatLiesBelow) {
    EXPECT_EQ(platform::IsSystemFolder(platform::FromWide(GetParam().folder)), GetParam().system);
}

std::wstring Upper(std::wstring text) {
    CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// The rows guard against comparing paths as plain text. Upper case and forward slashes still mean
// the same folder; "Program Files Extra" begins with the same letters but is a sibling, not a
// folder below; and "Program Files\..\Users" climbs out again, so it does not count.
INSTANTIATE_TEST_SUITE_P(
    Folders, SystemFolderWin32,
    ::testing::Values(
        SystemFolderCase{"ProgramFiles", KnownFolder(FOLDERID_ProgramFiles), true},
        SystemFolderCase{"BelowProgramFiles", KnownFolder(FOLDERID_ProgramFiles) + L"\\Brennik",
                         true},
        SystemFolderCase{"OtherCaseAndSlashes",
                         Upper(KnownFolder(FOLDERID_ProgramFiles)) + L"/brennik/", true},
        SystemFolderCase{"ProgramFilesX86", KnownFolder(FOLDERID_ProgramFilesX86) + L"\\x", true},
        SystemFolderCase{"Windows", KnownFolder(FOLDERID_Windows) + L"\\System32", true},
        SystemFolderCase{"ANameThatOnlyBeginsSo", KnownFolder(FOLDERID_ProgramFiles) + L" Extra",
                         false},
        SystemFolderCase{"UpAndOut", KnownFolder(FOLDERID_ProgramFiles) + L"\\..\\Users", false},
        SystemFolderCase{"AppData", KnownFolder(FOLDERID_RoamingAppData), false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UserSettingsFolderWin32, IsBrennikInAppData) {
    const test::TempFolder root;
    // The separator at the end must not show in the result, which is compared as text with a path
    // that has a single one.
    const ScopedVariable appData(L"APPDATA", (root.path() / u"ローミング").wstring() + L"\\");
    EXPECT_EQ(platform::UserSettingsFolder(),
              (root.path() / u"ローミング" / u"Brennik").u16string());
}

// The real roaming folder differs from user to user, so only its last two names and its being
// absolute are checked.
TEST(UserSettingsFolderWin32, WithoutAppDataIsTheShellsRoamingFolder) {
    const ScopedVariable appData(L"APPDATA", std::nullopt);
    const fs::path folder(platform::UserSettingsFolder());
    EXPECT_EQ(folder.filename(), u"Brennik");
    EXPECT_EQ(folder.parent_path().filename(), u"Roaming");
    EXPECT_TRUE(folder.is_absolute());
}

TEST(UserSettingsFolderWin32, TheFirstStartMakesTheFolderAndTheFile) {
    const test::TempFolder root;
    // Roaming does not exist yet, so the start has to create it and the folder below it before it
    // can write the file.
    const ScopedVariable appData(L"APPDATA", (root.path() / u"Roaming").wstring());
    const std::u16string file = SettingsPathIn(platform::UserSettingsFolder());
    Module1 table;
    ASSERT_TRUE(LoadSlotsAtStartup(table, file).ok());
    EXPECT_EQ(ReadBytes(file), test::FileOf({}, {}));
}

TEST(FolderIsWritableWin32, AskingLeavesNothingBehind) {
    const test::TempFolder root;
    EXPECT_TRUE(platform::FolderIsWritable(root.text()));
    // The question may be answered by trying to write, but whatever that creates has to be gone
    // afterwards.
    EXPECT_TRUE(test::EntryNames(root.text()).empty());
    EXPECT_FALSE(platform::FolderIsWritable(root.Child(u"missing")));
}

}  // namespace
}  // namespace brennik
