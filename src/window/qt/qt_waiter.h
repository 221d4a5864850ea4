#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/waiter.h"

class QSocketNotifier;
class QWidget;

namespace brennik {

// The waiter of the Qt window. A wait runs a nested event loop, woken by a socket notifier
// on the descriptor and a timer for the deadline, so the window goes on painting. The
// program's windows are disabled meanwhile, show the busy pointer and refuse to close: Qt drops the
// input that a disabled window gets instead of queueing it, so nothing done during the wait is
// carried out afterwards. (The event loop's ExcludeUserInputEvents would only defer the input and
// replay it once the wait is over.) Watches are socket notifiers of the main event loop.
class QtWaiter final : public QObject, public platform::Waiter {
public:
    QtWaiter();
    ~QtWaiter() override;

    bool WaitReadable(int fd, Deadline deadline) override;
    void Watch(int fd, std::function<void()> whenReadable) override;
    void Unwatch(int fd) override;
    void RunBlocking(const std::function<void()>& call) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The windows taken from input, and the control that had the focus in each.
    struct Paused {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    void Pause();
    void Resume();

    std::map<int, std::unique_ptr<QSocketNotifier>> watches_;
    std::vector<Paused> paused_;
    int pauseDepth_ = 0;
};

}  // namespace brennik
