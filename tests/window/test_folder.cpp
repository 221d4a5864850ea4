#include "test_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "codepage.h"

namespace brennik::test {
namespace {

QByteArray Cp932(const std::u16string& text) {
    const auto bytes = codepage::ToCp932(text);
    if (!bytes) {
        throw std::invalid_argument("test text outside code page 932");
    }
    return QByteArray::fromStdString(*bytes);
}

}  // namespace

bool InTemporaryFolder() {
    const QString folder = qEnvironmentVariable("BRENNIK_TEST_FOLDER");
    return !folder.isEmpty() &&
           QFileInfo(folder).canonicalFilePath() ==
               QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
}

QString SettingsFile() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("設定.txt"));
}

QByteArray SettingsBytes(const Records& records) {
    QByteArray bytes;
    for (int i = 0; i < kSlotCount; ++i) {
        const Record& record = records[static_cast<std::size_t>(i)];
        bytes += "\"" + QByteArray::number(i) + "\",\"" + Cp932(record.caption) + "\",\"" +
                 Cp932(record.path) + "\"\r\n";
    }
    return bytes;
}

void WriteSettings(const Records& records) {
    RemoveSettings();
    QFile file(SettingsFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(SettingsBytes(records)) < 0) {
        throw std::runtime_error("cannot write the test settings file");
    }
}

void BlockSettings() {
    RemoveSettings();
    QDir().mkpath(SettingsFile());
}

void RemoveSettings() {
    const QFileInfo info(SettingsFile());
    if (info.isDir()) {
        QDir(info.filePath()).removeRecursively();
    } else {
        QFile::remove(info.filePath());
    }
}

QByteArray ReadSettingsBytes() {
    QFile file(SettingsFile());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

}  // namespace brennik::test
