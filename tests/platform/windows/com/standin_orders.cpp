#include "standin_orders.h"

#include <windows.h>

#include <algorithm>
#include <thread>

#include "standin/standin_control.h"
#include "standin/standin_protocol.h"
#include "support/temp_folder.h"

namespace brennik::test {
namespace {

void SetText(const wchar_t* name, const std::wstring& value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, standin::kControlKey, name, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

std::u16string FromUtf8(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, wide.data(), length);
    // A wchar_t on Windows is one UTF-16 unit, so the units can be copied one by one.
    return std::u16string(wide.begin(), wide.end());
}

bool StartsWith(std::u16string_view text, std::u16string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace

StandInOrders::StandInOrders(const std::filesystem::path& log) : log_(log) {
    // Removes orders left by an earlier run, such as a "Fail" value, before the new log is named.
    RegDeleteTreeW(HKEY_CURRENT_USER, standin::kControlKey);
    SetText(standin::kLogValue, log.wstring());
}

StandInOrders::~StandInOrders() {
    // Without the key a server that is still running finds no log name and writes nothing more.
    RegDeleteTreeW(HKEY_CURRENT_USER, standin::kControlKey);
}

void StandInOrders::Fail(std::u16string_view subject) {
    // There is a single value, so a second call replaces the earlier order.
    SetText(standin::kFailValue, std::wstring(subject.begin(), subject.end()));
}

void StandInOrders::ProbeSleep(unsigned long milliseconds) {
    const DWORD value = milliseconds;
    RegSetKeyValueW(HKEY_CURRENT_USER, standin::kControlKey, standin::kProbeSleepValue, REG_DWORD,
                    &value, sizeof(value));
}

void StandInOrders::Note(std::u16string_view line) const {
    standin::AppendLogLine(std::wstring(line.begin(), line.end()));
}

std::vector<std::u16string> StandInOrders::Lines() const {
    const std::string bytes = ReadBytes(log_.u16string());
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    // Only text that ends in a newline counts as a line, so a last piece without one is left out:
    // "a\nb\nc" gives "a" and "b".
    for (std::size_t end = bytes.find('\n'); end != std::string::npos;
         start = end + 1, end = bytes.find('\n', start)) {
        lines.push_back(FromUtf8(std::string_view(bytes).substr(start, end - start)));
    }
    return lines;
}

std::vector<std::u16string> StandInOrders::CallLines() const {
    std::vector<std::u16string> calls;
    for (std::u16string& line : Lines()) {
        // Drops the probe's lines and the interface queries, which leaves creations, calls,
        // releases and the test's own notes.
        if (!StartsWith(line, u"probe ") && line.find(u" qi ") == std::u16string::npos) {
            calls.push_back(std::move(line));
        }
    }
    return calls;
}

bool StandInOrders::WaitForLine(std::u16string_view line, std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The log is checked before the clock, so even a timeout of zero looks once. The whole
        // line must match.
        if (HasLine(Lines(), line)) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool HasLine(const std::vector<std::u16string>& lines, std::u16string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool StandInsRegistered() {
    // A path too long for this buffer makes the read fail and counts as not registered.
    wchar_t server[MAX_PATH] = {};
    DWORD bytes = sizeof(server);
    const LSTATUS found = RegGetValueW(
        HKEY_CLASSES_ROOT, L"CLSID\\{00024500-0000-0000-C000-000000000046}\\LocalServer32", nullptr,
        RRF_RT_REG_SZ, nullptr, server, &bytes);
    return found == ERROR_SUCCESS &&
           std::wstring_view(server).find(L"brennik_standin_server.exe") != std::wstring_view::npos;
}

std::filesystem::path ProgramFolder() {
    std::wstring module(MAX_PATH, L'\0');
    module.resize(GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size())));
    return std::filesystem::path(module).parent_path();
}

}  // namespace brennik::test
