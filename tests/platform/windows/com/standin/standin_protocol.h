#pragma once

// What the tests and the stand-in programs agree on: where the stand-ins read their
// orders and where they write what they were asked to do.
namespace brennik::standin {

// Under HKEY_CURRENT_USER. Read afresh on every call, so a server that is still
// running from an earlier test follows the current test's orders.
inline constexpr const wchar_t* kControlKey = L"Software\\Brennik\\StandIn";
// REG_SZ: the log file every stand-in appends its lines to (UTF-8, one event a line).
inline constexpr const wchar_t* kLogValue = L"Log";
// REG_SZ: what is to fail: "<object>" makes creating that object fail,
// "<object>.<member>" makes that member fail ("Workbooks.Open").
inline constexpr const wchar_t* kFailValue = L"Fail";
// REG_DWORD: how long the probe program sleeps before it ends, in milliseconds.
inline constexpr const wchar_t* kProbeSleepValue = L"ProbeSleepMs";
// REG_DWORD: when not 0, the probe shows an active window of its own while it sleeps, as a
// program that asks the user something does.
inline constexpr const wchar_t* kProbeWindowValue = L"ProbeWindow";

// The extension the probe program is registered to open.
inline constexpr const wchar_t* kProbeExtension = L".brennikprobe";

}  // namespace brennik::standin
