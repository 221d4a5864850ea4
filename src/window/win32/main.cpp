// The program's entry on Windows: the command line, then Form1 as the start-up window, on a
// thread with OLE (file drops) and the COM apartment the launcher's automation calls need,
// both from the window's first show on.
#include <windows.h>

#include <optional>

#include "panel/command_line.h"
#include "platform/process_setup.h"
#include "platform/windows/com_apartment.h"
#include "store/module1.h"
#include "window/win32/accessible_texts.h"
#include "window/win32/command_line.h"
#include "window/win32/deferred_automation.h"
#include "window/win32/form1.h"
#include "window/win32/message_loop.h"
#include "window/win32/ole_session.h"
#include "window/win32/warning_box.h"
#include "window/win32/win32_waiter.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int show) {
    brennik::platform::PrepareProcess();
    const brennik::panel::CommandLineAnswer line = brennik::panel::ReadCommandLine(
        brennik::win32::ProgramArguments(), brennik::win32::kWin32CommandLine);
    if (line.exitStatus) {
        brennik::win32::TellUser(line.output, false);
        brennik::win32::TellUser(line.errors, true);
        return *line.exitStatus;
    }
    // OLE and the COM apartment come once the window shows: nothing before needs them, and
    // they are the largest DLLs the program loads (on their first use).
    std::optional<brennik::win32::OleSession> ole;
    std::optional<brennik::platform::ComApartment> apartment;
    brennik::Module1 table;
    // The fallback's "Run" blocks the thread until the started program ends; the waiter keeps
    // the window from input meanwhile.
    brennik::win32::Win32Waiter waiter;
    brennik::win32::DeferredAutomationClient client(waiter);
    brennik::win32::WarningBox messages;
    brennik::win32::AnnotatedTexts accessible;
    brennik::win32::Form1 form(table, client, messages, accessible, line.settingsFile);
    if (!form.Start(show)) {
        return 1;
    }
    ole.emplace();
    apartment.emplace();
    client.Make();
    waiter.SetWindow(form.Window());
    return brennik::win32::RunMessageLoop(form);
}
