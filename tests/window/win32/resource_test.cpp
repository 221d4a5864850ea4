// The program's resource script, linked into this test program: its version record, its
// icon and its manifests, read back through the Win32 functions that Explorer and the
// loader use.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<BYTE> OwnVersionRecord() {
    wchar_t name[MAX_PATH];
    GetModuleFileNameW(nullptr, name, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(name, &ignored);
    std::vector<BYTE> record(size);
    if (size == 0 || !GetFileVersionInfoW(name, 0, size, record.data())) {
        record.clear();
    }
    return record;
}

std::wstring StringValue(std::vector<BYTE>& record, const wchar_t* key) {
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + key;
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) ||
        value == nullptr) {
        return L"(missing)";
    }
    return std::wstring(value, length > 0 ? length - 1 : 0);
}

TEST(ProgramResource, VersionNumbersAre1000) {
    std::vector<BYTE> record = OwnVersionRecord();
    ASSERT_FALSE(record.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(ProgramResource, TranslationIsJapaneseUnicode) {
    std::vector<BYTE> record = OwnVersionRecord();
    ASSERT_FALSE(record.empty());
    WORD* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 1200);
}

TEST(ProgramResource, VersionTextsNameBrennik100) {
    std::vector<BYTE> record = OwnVersionRecord();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(StringValue(record, L"FileVersion"), L"1.00");
    EXPECT_EQ(StringValue(record, L"ProductVersion"), L"1.00");
    EXPECT_EQ(StringValue(record, L"ProductName"), L"Brennik");
    EXPECT_EQ(StringValue(record, L"OriginalFilename"), L"brennik.exe");
}

TEST(ProgramResource, IconGroupHoldsA32AndA16Image) {
    HMODULE self = GetModuleHandleW(nullptr);
    HRSRC group = FindResourceW(self, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(self, group)));
    ASSERT_NE(directory, nullptr);
    ASSERT_EQ(directory[4] | (directory[5] << 8), 2);
    std::vector<int> sizes;
    for (int i = 0; i < 2; ++i) {
        const BYTE* entry = directory + 6 + 14 * i;  // resource entries are 14 bytes
        sizes.push_back(entry[0]);
        EXPECT_EQ(entry[6] | (entry[7] << 8), 4) << "bits per pixel";
    }
    EXPECT_EQ(sizes, (std::vector<int>{32, 16}));
    for (const int size : {32, 16}) {
        HANDLE icon = LoadImageW(self, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0);
        EXPECT_NE(icon, nullptr) << size;
        if (icon != nullptr) {
            DestroyIcon(static_cast<HICON>(icon));
        }
    }
}

std::string OwnManifest(WORD id = 1) {
    HMODULE self = GetModuleHandleW(nullptr);
    HRSRC manifest =
        FindResourceW(self, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    if (manifest == nullptr) {
        return {};
    }
    const auto* text = static_cast<const char*>(LockResource(LoadResource(self, manifest)));
    return text != nullptr ? std::string(text, SizeofResource(self, manifest)) : std::string();
}

// Per-monitor DPI, and Windows' own controls: the common controls of version 6 are not
// asked for, so starting the program loads neither them nor their visual styles.
TEST(ProgramResource, ManifestAsksForPerMonitorDpiAndNotForCommonControls6) {
    const std::string manifest = OwnManifest();
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_EQ(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
}

// The questions' manifest (resource 2, which the loader leaves alone in a program) asks for
// the common controls of version 6, and an activation context can be made from it and entered.
TEST(ProgramResource, QuestionsManifestGivesCommonControls6) {
    const std::string manifest = OwnManifest(2);
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
    request.lpSource = module;
    request.hModule = GetModuleHandleW(nullptr);
    request.lpResourceName = MAKEINTRESOURCEW(2);
    const HANDLE context = CreateActCtxW(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE) << GetLastError();
    ULONG_PTR cookie = 0;
    EXPECT_TRUE(ActivateActCtx(context, &cookie));
    const HMODULE controls = LoadLibraryW(L"comctl32.dll");
    EXPECT_NE(controls, nullptr);
    EXPECT_NE(GetProcAddress(controls, "TaskDialogIndirect"), nullptr);
    FreeLibrary(controls);
    DeactivateActCtx(0, cookie);
    ReleaseActCtx(context);
}

// The loader read the manifest: the process draws at each monitor's own DPI.
TEST(ProgramResource, ProcessIsPerMonitorDpiAware) {
    using ThreadContext = DPI_AWARENESS_CONTEXT(WINAPI*)();
    using AwarenessOf = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto context = reinterpret_cast<ThreadContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
    const auto awareness = reinterpret_cast<AwarenessOf>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    ASSERT_NE(context, nullptr);
    ASSERT_NE(awareness, nullptr);
    EXPECT_EQ(awareness(context()), DPI_AWARENESS_PER_MONITOR_AWARE);
}

}  // namespace
