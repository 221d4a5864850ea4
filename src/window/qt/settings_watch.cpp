#include "window/qt/settings_watch.h"

#include <QFileInfo>
#include <utility>

namespace brennik {

SettingsWatch::SettingsWatch(const QString& settingsFile, std::function<void()> changed,
                             QObject* parent)
    : QObject(parent), file_(settingsFile), changed_(std::move(changed)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &SettingsWatch::Settled);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SettingsWatch::Seen);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SettingsWatch::Seen);
    Arm();
}

// The file (as it is now: a replaced file is a new one), its folder and its target's folder.
void SettingsWatch::Arm() {
    const QFileInfo file(file_);
    QStringList paths{file.absolutePath()};
    if (file.exists()) {
        paths << file_;
        const QString target = file.canonicalFilePath();
        if (!target.isEmpty()) {
            paths << QFileInfo(target).absolutePath();
        }
    }
    if (const QStringList armed = watcher_.files(); !armed.isEmpty()) {
        watcher_.removePaths(armed);
    }
    paths.removeDuplicates();
    for (const QString& path : paths) {
        if (!watcher_.directories().contains(path)) {
            watcher_.addPath(path);
        }
    }
}

// Every event starts the wait for the quiet again.
void SettingsWatch::Seen() {
    settle_.start();
}

void SettingsWatch::Settled() {
    Arm();
    changed_();
}

}  // namespace brennik
