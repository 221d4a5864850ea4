/*
 * Puts a settings file on disk in a temporary folder, in saved or unsaved form, and hands bytes
 * back as QByteArray. Both writers clear the path first, so a folder left there by BlockSettings
 * is out of their way.
 */
#include "test_folder.h"

namespace brennik::test {

// Reads folder_, so folder_ has to stay declared ahead of settingsPath_.
TestFolder::TestFolder() : settingsPath_(folder_.Child(u"設定.txt")) {}

void TestFolder::WriteSettings(const Records& records) const {
    RemoveSettings();
    testing::WriteBytes(settingsPath_, testing::SettingsBytes(records));
}

void TestFolder::WriteUnsaved(const Records& records) const {
    RemoveSettings();
    testing::WriteBytes(settingsPath_, testing::UnsavedBytes(records));
}

void TestFolder::BlockSettings() const {
    testing::Block(settingsPath_);
}

void TestFolder::RemoveSettings() const {
    testing::Unblock(settingsPath_);
}

QByteArray TestFolder::ReadSettingsBytes() const {
    return QByteArray::fromStdString(testing::ReadBytes(settingsPath_));
}

QByteArray SettingsBytes(const Records& records) {
    return QByteArray::fromStdString(testing::SettingsBytes(records));
}

QByteArray UnsavedBytes(const Records& records) {
    return QByteArray::fromStdString(testing::UnsavedBytes(records));
}

}  // namespace brennik::test
