/*
 * Waits for a descriptor in a nested event loop, or runs a blocking call, with the windows closed
 * to input meanwhile. Both put their work between Pause and Resume, which must stay paired:
 * pauseDepth_ counts them, and only the outermost pair touches the windows. Watch stands apart: it
 * calls back once from the running event loop and then forgets the descriptor.
 */
#include "window/qt/qt_waiter.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace brennik {

QtWaiter::QtWaiter() = default;

QtWaiter::~QtWaiter() = default;

// True only if the descriptor became readable; a passed deadline and an ending program both give
// false.
bool QtWaiter::WaitReadable(int fd, Deadline deadline) {
    QEventLoop loop;
    bool readable = false;
    QSocketNotifier notifier(static_cast<qintptr>(fd), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        readable = true;
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Without a deadline the timer never starts.
    if (deadline) {
        // Rounded up so as not to wake early: 0.4 ms left becomes 1 ms, not 0. A deadline already
        // past gives a negative value, raised to 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            *deadline - std::chrono::steady_clock::now());
        timer.start(std::max(left, std::chrono::milliseconds(0)));
    }
    Pause();
    loop.exec();  // returns at once when the program is ending
    Resume();
    return readable;
}

void QtWaiter::Watch(int fd, std::function<void()> whenReadable) {
    auto notifier =
        std::make_unique<QSocketNotifier>(static_cast<qintptr>(fd), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, this,
                     [this, fd, call = std::move(whenReadable)] {
                         // The notifier is still delivering its signal: it goes later.
                         const auto found = watches_.find(fd);
                         if (found == watches_.end()) {
                             return;
                         }
                         found->second->setEnabled(false);
                         found->second.release()->deleteLater();
                         // Erased before the call, so that the callback may watch the same
                         // descriptor again without losing its new entry.
                         watches_.erase(found);
                         call();
                     });
    // A second watch on a descriptor replaces the first, whose callback is then not run.
    watches_[fd] = std::move(notifier);
}

void QtWaiter::Unwatch(int fd) {
    watches_.erase(fd);
}

void QtWaiter::RunBlocking(const std::function<void()>& call) {
    Pause();
    call();
    Resume();
}

void QtWaiter::Pause() {
    if (pauseDepth_++ > 0) {
        return;
    }
    // The busy pointer says that a click now is not taken; it goes with the wait.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A window already disabled is not recorded, so Resume does not enable it.
        if (window->isEnabled()) {
            // The focus is noted first, because disabling the window takes it away.
            paused_.push_back({window, window->focusWidget()});
            window->installEventFilter(this);
            window->setEnabled(false);
        }
    }
}

void QtWaiter::Resume() {
    if (--pauseDepth_ > 0) {
        return;
    }
    for (const Paused& paused : paused_) {
        if (paused.window) {
            paused.window->removeEventFilter(this);
            // Enabled before the focus is given back, since a disabled widget cannot take it.
            paused.window->setEnabled(true);
        }
        if (paused.focus) {
            paused.focus->setFocus();
        }
    }
    paused_.clear();
    QGuiApplication::restoreOverrideCursor();
}

// A paused window refuses to close: the wait belongs to the event that started it.
bool QtWaiter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace brennik
