// The program's entry: the window toolkit with Form1 as the start-up window.
#include <QApplication>

#include "automation.h"
#include "form1.h"
#include "module1.h"
#include "qt_waiter.h"
#include "warning_box.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    brennik::Module1 table;
    // The launcher's waits run the event loop, with the window taken from input.
    brennik::QtWaiter waiter;
    const auto client = brennik::platform::CreateSystemAutomationClient(waiter);
    brennik::WarningBox messages;
    brennik::Form1 form(table, *client, messages);
    form.Start();
    return QApplication::exec();
}
