// Another program for the end-to-end tests: a small window at the top left of the screen that
// drags files, as a file manager does, or a text, through the system's drag and drop (XDND on X11).
// Usage: e2e_drag_source FILE... | e2e_drag_source --text TEXT. A press on the window starts a
// drag of the files (as file URLs) or of plain text. Each change of the action that the target
// under the pointer proposes prints "target answers ACTION" (0: refused), the end of each drag
// "drag ended ACTION", both on standard output. After a drag the program stays a while, so that
// a target that fetches the data late still finds it, and then ends by itself.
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

// What is dragged: the files, or the text when is_text is set.
struct Payload {
    QStringList files;
    QString text;
    bool is_text = false;
};

QMimeData* MakeMimeData(const Payload& payload) {
    auto* mime = new QMimeData;
    if (payload.is_text) {
        mime->setText(payload.text);
        return mime;
    }
    QList<QUrl> urls;
    for (const QString& file : payload.files) {
        urls.append(QUrl::fromLocalFile(file));
    }
    mime->setUrls(urls);
    return mime;
}

class DragSource : public QLabel {
public:
    explicit DragSource(Payload payload)
        : QLabel(payload.is_text ? payload.text : payload.files.join(QLatin1Char('\n'))),
          payload_(std::move(payload)) {
        setWindowTitle(QStringLiteral("drag source"));
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        auto* drag = new QDrag(this);
        drag->setMimeData(MakeMimeData(payload_));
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
    Payload payload_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    Payload payload;
    if (args.size() == 2 && args.at(0) == QLatin1String("--text")) {
        payload.is_text = true;
        payload.text = args.at(1);
    } else {
        payload.files = args;
    }
    if (!payload.is_text && payload.files.isEmpty()) {
        std::fprintf(stderr, "usage: e2e_drag_source FILE... | e2e_drag_source --text TEXT\n");
        return 2;
    }
    DragSource window(std::move(payload));
    window.setGeometry(0, 0, 200, 120);
    window.show();
    QTimer::singleShot(kLifetimeMs, &app, &QApplication::quit);
    return QApplication::exec();
}
