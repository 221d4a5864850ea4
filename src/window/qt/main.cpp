// The program's entry: the command line, then the window toolkit with Form1 as the start-up
// window.
#include <QApplication>
#include <cstdio>

#include "platform/automation.h"
#include "store/module1.h"
#include "window/qt/command_line.h"
#include "window/qt/form1.h"
#include "window/qt/warning_box.h"

namespace {

void Print(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
    const brennik::CommandLine line = brennik::ReadCommandLine(brennik::ArgumentsOf(argc, argv));
    if (line.exitStatus) {
        Print(stdout, line.output);
        Print(stderr, line.errors);
        return *line.exitStatus;
    }
    QApplication application(argc, argv);
    // Wayland compositors and docks match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRENNIK_APP_ID));
    brennik::Module1 table;
    const auto client = brennik::platform::CreateSystemAutomationClient();
    brennik::WarningBox messages;
    brennik::Form1 form(table, *client, messages, line.settingsFile);
    form.Start();
    return QApplication::exec();
}
