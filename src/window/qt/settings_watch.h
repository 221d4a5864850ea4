#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace brennik {

// Watches the settings file for changes that other programs and panels make (inotify,
// through Qt) and calls changed once a change has settled: a rewrite in progress brings
// many events, and only the quiet after the last of them calls. The file's folder is watched
// too, and the folder of a link's target, so that a file replaced by a rename or removed and
// made again is followed; the file itself is watched again after each change, since a
// replaced file is another file. Where no event comes (some network shares), nothing calls.
class SettingsWatch final : public QObject {
public:
    SettingsWatch(const QString& settingsFile, std::function<void()> changed,
                  QObject* parent = nullptr);

    // How long the file must be quiet before changed is called.
    static constexpr int kSettleMilliseconds = 150;

private:
    void Arm();
    void Seen();
    void Settled();

    QString file_;
    std::function<void()> changed_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace brennik
