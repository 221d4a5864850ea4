// The program's entry: the window toolkit with Form1 as the start-up window.
#include <QApplication>

#include "app_folder.h"
#include "automation.h"
#include "form1.h"
#include "module1.h"
#include "slots.h"
#include "warning_box.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    brennik::Module1 table;
    const auto client = brennik::platform::CreateSystemAutomationClient();
    brennik::WarningBox messages;
    brennik::Form1 form(table, *client, messages,
                        brennik::SettingsPathIn(brennik::ApplicationFolder()));
    form.Start();
    return QApplication::exec();
}
