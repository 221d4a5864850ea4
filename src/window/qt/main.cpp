// The program's entry: the command line, then the window toolkit with Form1 as the start-up
// window.
#include <QApplication>
#include <cstdio>
#include <optional>

#include "platform/automation.h"
#include "platform/launch_announcer.h"
#include "platform/process_setup.h"
#include "store/module1.h"
#include "window/qt/command_line.h"
#include "window/qt/form1.h"
#include "window/qt/platform_failure.h"
#include "window/qt/qt_waiter.h"
#include "window/qt/warning_box.h"
#include "window/qt/x11_launch_announcer.h"

int main(int argc, char* argv[]) {
    brennik::platform::PrepareProcess();
    // Before the toolkit: --help, --version and a missing display need no window.
    const brennik::panel::CommandLineAnswer line = brennik::ReadQtCommandLine(
        brennik::ArgumentsOf(argc, argv), brennik::DisplayEnvironmentOfProcess());
    if (line.exitStatus) {
        brennik::TellUser(line, stdout, stderr);
        return *line.exitStatus;
    }
    // Docks on X11 match the window to its desktop entry by the class of WM_CLASS, which Qt's
    // xcb takes from the application name (by default the program file's name): it is fixed
    // here and named by the entry's StartupWMClass. Screen readers say the same name.
    QCoreApplication::setApplicationName(QStringLiteral("Brennik"));
    std::optional<brennik::PlatformFailureGuard> platformFailure(std::in_place);
    QApplication application(argc, argv);
    platformFailure.reset();
    // Wayland compositors match the window to its desktop entry by the entry's id.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRENNIK_APP_ID));
    brennik::Module1 table;
    // The launcher's waits run the event loop, with the window taken from input.
    brennik::QtWaiter waiter;
    // What the slots open is announced to the desktop, so that its window may take the focus.
    brennik::X11LaunchAnnouncer announcer;
    const auto client = brennik::platform::CreateDesktopAutomationClient(waiter, announcer);
    brennik::WarningBox messages;
    brennik::Form1 form(table, *client, messages, line.settingsFile);
    form.Start();
    return QApplication::exec();
}
