// The floor of the window benchmarks: a bare Qt window of the panel's size with one button,
// shown as soon as the application exists.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(505, 296);
    QPushButton button(QStringLiteral("button"), &window);
    button.setGeometry(16, 8, 89, 25);
    window.show();
    return QApplication::exec();
}
