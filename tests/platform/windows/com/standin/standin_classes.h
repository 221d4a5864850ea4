#pragma once

#include <string>

#include "standin_object.h"

namespace brennik::standin {

// A class the stand-in server registers and serves: the real identifiers of the
// component it stands in for.
struct StandInClass {
    const wchar_t* classId;
    const wchar_t* progId;
    Kind kind;
};

inline constexpr StandInClass kStandInClasses[] = {
    {L"{00024500-0000-0000-C000-000000000046}", L"Excel.Application", Kind::ExcelApplication},
    {L"{000209FF-0000-0000-C000-000000000046}", L"Word.Application", Kind::WordApplication},
    {L"{0002DF01-0000-0000-C000-000000000046}", L"InternetExplorer.Application", Kind::Browser},
};

// The typed interfaces the client asks for or may ask for.
// The stand-in objects answer to them besides IDispatch.
struct StandInInterface {
    const wchar_t* iid;
    const wchar_t* name;
    Kind kind;
};

inline constexpr StandInInterface kStandInInterfaces[] = {
    {L"{000208D5-0000-0000-C000-000000000046}", L"ExcelApplication", Kind::ExcelApplication},
    {L"{000208DB-0000-0000-C000-000000000046}", L"ExcelWorkbooks", Kind::Workbooks},
    {L"{000208DA-0000-0000-C000-000000000046}", L"ExcelWorkbook", Kind::Workbook},
    {L"{00020970-0000-0000-C000-000000000046}", L"WordApplication", Kind::WordApplication},
    {L"{0002096C-0000-0000-C000-000000000046}", L"WordDocuments", Kind::Documents},
    {L"{0002096B-0000-0000-C000-000000000046}", L"WordDocument", Kind::Document},
};

// Writes the stand-ins' type library to path and registers it with its interfaces.
bool RegisterTypeLibrary(const std::wstring& path);

// Registers the classes with this program as their local server, their interfaces,
// and the probe program (beside this one) as the opener of the probe extension.
// Returns false when a key could not be written.
bool RegisterStandIns();

}  // namespace brennik::standin
