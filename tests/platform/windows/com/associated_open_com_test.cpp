// Without Excel, Word or the browser object, a slot's file opens with the program Windows
// associates with its type: here a probe that logs how it was started, associated with the
// types in the registry's classes. Run in a throwaway prefix before the stand-ins
// are registered (tools/check-windows.sh runs programs named *_unregistered_test so).
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "launcher/launch_slot.h"
#include "platform/automation.h"
#include "standin/standin_control.h"
#include "standin_orders.h"
#include "support/temp_folder.h"

namespace brennik::test {
namespace {

using namespace std::chrono_literals;

struct TypeCase {
    const char* name;
    std::wstring extension;
    std::u16string fileName;
    friend void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }
};

const TypeCase kTypes[] = {
    {"Spreadsheet", L".xls", u"予算 2024.xls"},
    {"Document", L".doc", u"お知らせ 案.doc"},
    {"WebPage", L".htm", u"社内 ページ.htm"},
};

std::wstring ProgIdFor(const std::wstring& extension) {
    return L"Brennik.Test" + extension.substr(1);
}

// Wine's shell looks types up in the classes root only, not in the user's classes.
void SetClass(const std::wstring& key, const std::wstring& value) {
    RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

bool Creatable(const wchar_t* progId) {
    CLSID classId{};
    return SUCCEEDED(CLSIDFromProgID(progId, &classId));
}

class AssociatedOpenOverCom : public ::testing::TestWithParam<TypeCase> {
protected:
    void SetUp() override {
        if (!standin::RunningUnderWine()) {
            GTEST_SKIP() << "the test changes the classes of the registry: it runs only in a "
                            "throwaway Wine prefix";
        }
        ASSERT_FALSE(StandInsRegistered())
            << "run it before tests/platform/windows/com/register.sh registers the stand-ins";
        // The prefix's own browser object stands where Internet Explorer was: it goes, as
        // Internet Explorer has gone from current Windows.
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L"InternetExplorer.Application");
        ASSERT_FALSE(Creatable(L"Word.Application"));
        ASSERT_FALSE(Creatable(L"InternetExplorer.Application"));
        const std::wstring probe = (ProgramFolder() / "brennik_probe.exe").wstring();
        for (const TypeCase& type : kTypes) {
            SetClass(type.extension, ProgIdFor(type.extension));
            SetClass(ProgIdFor(type.extension) + L"\\shell\\open\\command",
                     L"\"" + probe + L"\" \"%1\"");
        }
        orders_.emplace(folder_.path() / "standin.log");
        client_ = platform::CreateSystemAutomationClient();
    }

    void TearDown() override {
        client_.reset();
        orders_.reset();
        for (const TypeCase& type : kTypes) {
            RegDeleteTreeW(HKEY_CLASSES_ROOT, type.extension.c_str());
            RegDeleteTreeW(HKEY_CLASSES_ROOT, ProgIdFor(type.extension).c_str());
        }
    }

    TempFolder folder_;
    std::optional<StandInOrders> orders_;
    std::unique_ptr<platform::AutomationClient> client_;
};

TEST_P(AssociatedOpenOverCom, StartsTheAssociatedProgramWithThePath) {
    const std::u16string path = (folder_.path() / "my files" / GetParam().fileName).u16string();
    std::filesystem::create_directories(folder_.path() / "my files");
    WriteBytes(path, "probe\r\n");

    const Status opened = LaunchSlot(path, *client_);

    ASSERT_TRUE(opened.ok()) << ::testing::PrintToString(opened.message());
    ASSERT_TRUE(orders_->WaitForLine(u"probe end", 15s));
    const std::vector<std::u16string> lines = orders_->Lines();
    EXPECT_EQ(lines.front(), u"probe start module=" +
                                 (ProgramFolder() / "brennik_probe.exe").u16string() + u" show=1");
    EXPECT_TRUE(HasLine(lines, u"probe arg1=" + path)) << ::testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(Types, AssociatedOpenOverCom, ::testing::ValuesIn(kTypes),
                         [](const auto& row) { return std::string(row.param.name); });

// A type nothing is associated with: the panel's message, and no box of the shell's own.
TEST_F(AssociatedOpenOverCom, WithoutAnAssociationTheFailureIsTold) {
    const std::u16string path = (folder_.path() / u"古い 表.xls").u16string();
    WriteBytes(path, "probe\r\n");
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L".xls");

    const Status opened = LaunchSlot(path, *client_);

    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.message(),
              u"「" + path +
                  u"」を開けませんでした（ファイルの種類に関連付けられたプログラムで開く操作: "
                  u"この種類のファイルを開くプログラムが決められていません）。");
    EXPECT_TRUE(orders_->Lines().empty());
}

}  // namespace
}  // namespace brennik::test
