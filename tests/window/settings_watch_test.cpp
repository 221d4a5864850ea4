// The Qt window following its settings file: another program rewrites the file while the
// panel shows it, and the slot's caption changes with no click; twice, so that the watch
// holds after the file it watched was replaced.
#include <QTest>
#include <filesystem>
#include <functional>

#include "platform/native_path.h"
#include "support/temp_folder.h"
#include "test_panel.h"
#include "window/qt/slot_button.h"

using brennik::test::SettingsFolder;
using brennik::test::SlotRecords;
using Rewrite = std::function<void(const SettingsFolder&, const SlotRecords&)>;
Q_DECLARE_METATYPE(Rewrite)

namespace {

// An editor's safe save: a new file beside it, renamed over it.
void RenameOver(const SettingsFolder& folder, const SlotRecords& records) {
    const std::u16string written = folder.folder().Child(u"設定.txt.new");
    brennik::test::WriteBytes(written, brennik::test::UnsavedBytes(records));
    std::filesystem::rename(brennik::platform::NativePath(written),
                            brennik::platform::NativePath(folder.path()));
}

// The same file cut short and written again.
void InPlace(const SettingsFolder& folder, const SlotRecords& records) {
    brennik::test::WriteBytes(folder.path(), brennik::test::UnsavedBytes(records));
}

// Removed, then made again.
void Remade(const SettingsFolder& folder, const SlotRecords& records) {
    folder.WriteUnsaved(records);
}

SlotRecords Slot5(const std::u16string& caption) {
    SlotRecords records{};
    records[5] = {caption, u"/srv/docs/" + caption + u".txt"};
    return records;
}

}  // namespace

class SettingsWatchTest : public QObject {
    Q_OBJECT
private slots:
    void captionFollowsTheFile_data();
    void captionFollowsTheFile();
};

void SettingsWatchTest::captionFollowsTheFile_data() {
    QTest::addColumn<Rewrite>("rewrite");
    QTest::newRow("renamed over") << Rewrite(RenameOver);
    QTest::newRow("rewritten in place") << Rewrite(InPlace);
    QTest::newRow("removed and made again") << Rewrite(Remade);
}

void SettingsWatchTest::captionFollowsTheFile() {
    QFETCH(Rewrite, rewrite);
    SettingsFolder folder;
    folder.WriteRecords(Slot5(u"週報"));
    brennik::test::TestPanel panel(folder);
    brennik::test::StartShown(panel);
    QCOMPARE(panel.form.Command1(5)->text(), QStringLiteral("週報"));
    for (const std::u16string caption : {u"月報", u"年報"}) {
        rewrite(folder, Slot5(caption));
        QTRY_COMPARE_WITH_TIMEOUT(panel.form.Command1(5)->text(),
                                  QString::fromStdU16String(caption), 5000);
        QCOMPARE(panel.table.ShownPath[5], u"/srv/docs/" + caption + u".txt");
    }
    QVERIFY(panel.messages.messages.empty());
}

QTEST_MAIN(SettingsWatchTest)
#include "settings_watch_test.moc"
