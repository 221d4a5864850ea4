#pragma once

namespace brennik::platform {

// The outside components a target is opened with: the launcher creates them by these
// identifiers, and the Linux stand-ins answer to the same ones.
inline constexpr char16_t kExcelClassId[] = u"{00024500-0000-0000-C000-000000000046}";
inline constexpr char16_t kExcelApplicationIid[] = u"{000208D5-0000-0000-C000-000000000046}";
inline constexpr char16_t kWordProgId[] = u"Word.Application";
inline constexpr char16_t kWordApplicationIid[] = u"{00020970-0000-0000-C000-000000000046}";
inline constexpr char16_t kBrowserProgId[] = u"InternetExplorer.Application";
inline constexpr char16_t kShellProgId[] = u"WScript.Shell";

}  // namespace brennik::platform
