// The program's entry: the command line, then the window toolkit with Form1 as the start-up
// window.
#include <QApplication>
#include <cstdio>

#include "platform/automation.h"
#include "platform/process_setup.h"
#include "store/module1.h"
#include "window/qt/command_line.h"
#include "window/qt/form1.h"
#include "window/qt/qt_waiter.h"
#include "window/qt/warning_box.h"

int main(int argc, char* argv[]) {
    brennik::platform::PrepareProcess();
    // Before the toolkit: --help, --version and a missing display need no window.
    const brennik::panel::CommandLineAnswer line = brennik::panel::ReadCommandLine(
        brennik::ArgumentsOf(argc, argv), brennik::panel::kQtCommandLine,
        brennik::DisplayEnvironmentOfProcess());
    if (line.exitStatus) {
        brennik::TellUser(line, stdout, stderr);
        return *line.exitStatus;
    }
    QApplication application(argc, argv);
    // Wayland compositors and docks match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRENNIK_APP_ID));
    brennik::Module1 table;
    // The launcher's waits run the event loop, with the window taken from input.
    brennik::QtWaiter waiter;
    const auto client = brennik::platform::CreateSystemAutomationClient(waiter);
    brennik::WarningBox messages;
    brennik::Form1 form(table, *client, messages, line.settingsFile);
    form.Start();
    return QApplication::exec();
}
