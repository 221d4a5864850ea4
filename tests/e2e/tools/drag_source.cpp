// Another program for the end-to-end tests: a small window at the top left of the screen that
// drags a file, as a file manager does, through the system's drag and drop (XDND on X11).
// Usage: e2e_drag_source FILE. A press on the window starts the drag. Each change of the action
// that the target under the pointer proposes prints "target answers ACTION" (0: refused), the
// end of the drag "drag ended ACTION", both on standard output. The program then stays a while, so
// that a target that fetches the data late still finds it, and ends by itself.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <utility>

namespace {

constexpr int kStayAfterDropMs = 10000;
constexpr int kLifetimeMs = 60000;

class DragSource : public QLabel {
public:
    explicit DragSource(QString path) : QLabel(path), path_(std::move(path)) {
        setWindowTitle(QStringLiteral("drag source"));
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(path_)});
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        // The target's answers to the positions of the drag, so a driver can wait for them.
        connect(drag, &QDrag::actionChanged, this, [](Qt::DropAction action) {
            std::printf("target answers %d\n", static_cast<int>(action));
            std::fflush(stdout);
        });
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
        std::printf("drag ended %d\n", static_cast<int>(action));
        std::fflush(stdout);
        QTimer::singleShot(kStayAfterDropMs, qApp, &QApplication::quit);
    }

private:
    QString path_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: e2e_drag_source FILE\n");
        return 2;
    }
    DragSource window(args.at(1));
    window.setGeometry(0, 0, 200, 120);
    window.show();
    QTimer::singleShot(kLifetimeMs, &app, &QApplication::quit);
    return QApplication::exec();
}
