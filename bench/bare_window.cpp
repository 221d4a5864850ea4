// The floor of the window benchmarks: a bare Qt window of the panel's size with one button,
// shown as soon as the application exists. With BRENNIK_BENCH_CLICK naming a program, a
// click on the button starts it (a bare posix_spawn), waits for its end and quits: the floor
// of a click in a Qt program.
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>

extern char** environ;

namespace {

void StartAndWait(const char* program) {
    char argument[] = "/tmp/book.xls";
    char* argv[] = {const_cast<char*>(program), argument, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) == 0) {
        waitpid(pid, nullptr, 0);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(505, 296);
    QPushButton button(QStringLiteral("button"), &window);
    button.setGeometry(16, 8, 89, 25);
    if (const char* program = std::getenv("BRENNIK_BENCH_CLICK")) {
        QObject::connect(&button, &QPushButton::clicked, &window, [&window, program] {
            StartAndWait(program);
            window.hide();
            QApplication::quit();
        });
    }
    window.show();
    return QApplication::exec();
}
