// The Qt window following its settings file: another program changes the file, or its
// folder, while the panel shows it, and the slot's caption changes with no click; each row
// changes it twice, so that the watch is seen to hold after what it watched was replaced.
#include <QTest>
#include <filesystem>
#include <vector>

#include "platform/native_path.h"
#include "support/settings_shelf.h"
#include "test_panel.h"
#include "window/qt/slot_button.h"

using brennik::test::SettingsShelf;
using brennik::test::ShelfChange;
using brennik::test::SlotRecords;
using Changes = std::vector<ShelfChange>;
Q_DECLARE_METATYPE(Changes)

namespace {

// Removed, then made again.
void RemoveAndWrite(const SettingsShelf& shelf, const SlotRecords& records,
                    const brennik::test::Pause& pause) {
    std::filesystem::remove(brennik::platform::NativePath(shelf.path()));
    brennik::test::RewriteInPlace(shelf, records, pause);
}

SlotRecords Slot5(const std::u16string& caption) {
    SlotRecords records{};
    records[5] = {caption, u"/srv/docs/" + caption + u".txt"};
    return records;
}

QString Shown(const brennik::test::TestPanel& panel, int slot) {
    return panel.form.Command1(slot)->text();
}

}  // namespace

class SettingsWatchTest : public QObject {
    Q_OBJECT
private slots:
    void captionFollowsTheFile_data();
    void captionFollowsTheFile();
    void rewriteSoonAfterItsOwnSaveIsFollowed();
};

void SettingsWatchTest::captionFollowsTheFile_data() {
    using namespace brennik::test;
    QTest::addColumn<Changes>("changes");
    QTest::newRow("renamed over") << Changes{RenameOver, RenameOver};
    QTest::newRow("rewritten in place") << Changes{RewriteInPlace, RewriteInPlace};
    QTest::newRow("removed and made again") << Changes{RemoveAndWrite, RemoveAndWrite};
    QTest::newRow("renamed over, then rewritten in place") << Changes{RenameOver, RewriteInPlace};
    QTest::newRow("folder replaced by a copy") << Changes{ReplaceFolderByCopy, RewriteInPlace};
    QTest::newRow("folder removed and made anew") << Changes{RemakeFolder, RewriteInPlace};
    QTest::newRow("folder renamed away and back")
        << Changes{RenameFolderAwayAndBack, RewriteInPlace};
}

void SettingsWatchTest::captionFollowsTheFile() {
    QFETCH(Changes, changes);
    SettingsShelf shelf;
    shelf.WriteRecords(Slot5(u"週報"));
    brennik::test::TestPanel panel(shelf.path());
    brennik::test::StartShown(panel);
    QCOMPARE(Shown(panel, 5), QStringLiteral("週報"));
    const std::u16string captions[] = {u"月報", u"年報"};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i](shelf, Slot5(captions[i]), [] { QTest::qWait(400); });
        QTRY_COMPARE_WITH_TIMEOUT(Shown(panel, 5), QString::fromStdU16String(captions[i]), 5000);
        QCOMPARE(panel.table.ShownPath[5], u"/srv/docs/" + captions[i] + u".txt");
    }
    QVERIFY(panel.messages.messages.empty());
}

// Another program rewrites the file in place a moment after the panel's own save, while the
// notices of that save are still settling.
void SettingsWatchTest::rewriteSoonAfterItsOwnSaveIsFollowed() {
    SettingsShelf shelf;
    shelf.WriteRecords(Slot5(u"週報"));
    brennik::test::TestPanel panel(shelf.path());
    brennik::test::StartShown(panel);
    for (int round = 0; round < 20; ++round) {
        const std::u16string caption = u"報" + std::u16string(1, char16_t(u'０' + round % 10));
        brennik::test::ClickCommand2(panel);
        brennik::test::DragSlot(panel, 5, 6);
        brennik::test::ClickCommand2(panel);
        QVERIFY(Shown(panel, 5).isEmpty());
        QTest::qWait(90);
        brennik::test::RewriteInPlace(shelf, Slot5(caption), {});
        QTRY_COMPARE_WITH_TIMEOUT(Shown(panel, 5), QString::fromStdU16String(caption), 5000);
        QCOMPARE(Shown(panel, 6), QString());
    }
    QVERIFY(panel.messages.messages.empty());
}

QTEST_MAIN(SettingsWatchTest)
#include "settings_watch_test.moc"
