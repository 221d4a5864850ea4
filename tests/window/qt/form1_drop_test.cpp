// Data dropped on a slot button from another program as Qt hands it over: taken as a copy
// or a link, never a move; the local files of the data; the drop reaching the layer.
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "support/sample_records.h"
#include "test_panel.h"
#include "window/qt/colour_button.h"
#include "window/qt/mime_dropped_data.h"
#include "window/qt/slot_button.h"

using brennik::test::ClickCommand2;
using brennik::test::Doc;
using brennik::test::DropOn;
using brennik::test::QBytes;
using brennik::test::SampleRecords;
using brennik::test::SettingsBytes;
using brennik::test::SlotRecords;
using brennik::test::StartShown;
using brennik::test::TestPanel;
using brennik::test::With;

namespace {

// The sample slots and slot 12, where the drops land.
SlotRecords DropRecords() {
    // Slot 12 starts with a caption of its own, so a drop that registers nothing is seen by the
    // old caption staying.
    return With(SampleRecords(), {{12, {u"古い", Doc(u"old.txt")}}});
}

enum class Content { OneFile, SeveralFiles, TextOnly, RemoteUrl, FileAmongRemote };

// The caller owns the data and has to keep it alive until the drop, or the reading of it, is over.
std::unique_ptr<QMimeData> MakeData(Content content) {
    auto data = std::make_unique<QMimeData>();
    switch (content) {
        case Content::OneFile:
            data->setUrls({QUrl::fromLocalFile(QStringLiteral("/srv/docs/report.final.xls"))});
            break;
        case Content::SeveralFiles:
            data->setUrls({QUrl::fromLocalFile(QStringLiteral("/srv/a/first.txt")),
                           QUrl::fromLocalFile(QStringLiteral("/srv/b/second.txt"))});
            break;
        case Content::TextOnly:
            // The text spells the same path as the OneFile case but is no list of URLs, so it must
            // not be taken for a file.
            data->setText(QStringLiteral("/srv/docs/report.final.xls"));
            break;
        case Content::RemoteUrl:
            data->setUrls({QUrl(QStringLiteral("https://example.org/page.html"))});
            break;
        case Content::FileAmongRemote:
            data->setUrls({QUrl(QStringLiteral("https://example.org/page.html")),
                           QUrl::fromLocalFile(QStringLiteral("/srv/docs/見積書.doc"))});
            break;
    }
    return data;
}

}  // namespace

// The macro specialises a template of Qt's and so must stand outside the unnamed namespace, before
// the tables use the type.
Q_DECLARE_METATYPE(Content)

class Form1DropTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void dropOnSlot_data();
    void dropOnSlot();
    void takenAsCopy_data();
    void takenAsCopy();
    void adaptorOffersLocalFilesOnly_data();
    void adaptorOffersLocalFilesOnly();

private:
    brennik::test::SettingsFolder folder_;
};

void Form1DropTest::init() {
    // Qt Test runs init before each row of a table, so what one drop writes to the settings does
    // not reach the next.
    folder_.WriteRecords(DropRecords());
}

void Form1DropTest::dropOnSlot_data() {
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<Content>("content");
    QTest::addColumn<QString>("caption");  // empty: nothing changes
    QTest::addColumn<QString>("path");
    // The caption loses the last extension and the folder: "/srv/docs/report.final.xls" gives
    // "report.final".
    QTest::newRow("edit mode, one file") << true << Content::OneFile << "report.final"
                                         << "/srv/docs/report.final.xls";
    // The web address comes first in the data and is passed over; the caption and path come from
    // the local file after it.
    QTest::newRow("edit mode, the local file among web addresses")
        << true << Content::FileAmongRemote << "見積書"
        << "/srv/docs/見積書.doc";
    QTest::newRow("edit mode, text only") << true << Content::TextOnly << ""
                                          << "";
    QTest::newRow("normal mode, one file") << false << Content::OneFile << ""
                                           << "";
}

void Form1DropTest::dropOnSlot() {
    QFETCH(bool, editMode);
    QFETCH(Content, content);
    QFETCH(QString, caption);
    QFETCH(QString, path);
    TestPanel panel(folder_);
    StartShown(panel);
    if (editMode) {
        ClickCommand2(panel);
    }
    const auto data = MakeData(content);
    // A copy is reported in all four rows, even where nothing gets registered. Whether the drop is
    // accepted depends on neither the mode nor the content here.
    QCOMPARE(DropOn(*panel.form.Command1(12), *data, Qt::CopyAction), Qt::CopyAction);

    SlotRecords expected = DropRecords();
    if (!caption.isEmpty()) {
        expected[12] = {caption.toStdU16String(), path.toStdU16String()};
    }
    QCOMPARE(panel.form.Command1(12)->text().toStdU16String(), expected[12].caption);
    // The whole file is compared straight after the drop, with no click on Command3. A registered
    // drop must therefore be written at once, and the other slots must keep their records.
    QCOMPARE(QBytes(folder_.Bytes()), QBytes(SettingsBytes(expected)));
    QVERIFY(panel.messages.messages.empty());
    // The drop must leave the mode as it was: "2" marks edit mode, an empty label normal mode.
    QCOMPARE(panel.form.Label1()->text(), editMode ? QStringLiteral("2") : QString());
}

void Form1DropTest::takenAsCopy_data() {
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("taken");
    QTest::newRow("copy or move offered: copy")
        << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::CopyAction);
    // With no copy on offer, a link is the next choice; the move offered beside it is left alone.
    QTest::newRow("link or move offered: link")
        << int(Qt::LinkAction | Qt::MoveAction) << int(Qt::LinkAction);
    // After a move the source may delete its original, and the slot would then hold a path to
    // nothing. The drop is refused instead.
    QTest::newRow("move only: refused") << int(Qt::MoveAction) << int(Qt::IgnoreAction);
}

void Form1DropTest::takenAsCopy() {
    QFETCH(int, offered);
    QFETCH(int, taken);
    TestPanel panel(folder_);
    StartShown(panel);
    ClickCommand2(panel);
    const auto data = MakeData(Content::OneFile);
    QCOMPARE(DropOn(*panel.form.Command1(12), *data, Qt::DropActions(offered)),
             Qt::DropAction(taken));
    // A refused drop must also leave the slot untouched, so its old caption is expected whenever
    // the answer is IgnoreAction.
    const bool registered = taken != Qt::IgnoreAction;
    QCOMPARE(panel.form.Command1(12)->text(),
             registered ? QStringLiteral("report.final") : QStringLiteral("古い"));
}

void Form1DropTest::adaptorOffersLocalFilesOnly_data() {
    QTest::addColumn<Content>("content");
    QTest::addColumn<bool>("offers");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one file") << Content::OneFile << true
                              << QStringList{"/srv/docs/report.final.xls"};
    QTest::newRow("several files in order")
        << Content::SeveralFiles << true << QStringList{"/srv/a/first.txt", "/srv/b/second.txt"};
    QTest::newRow("text only") << Content::TextOnly << false << QStringList{};
    QTest::newRow("web address") << Content::RemoteUrl << false << QStringList{};
    // One local file is enough for the data to count as a file list, and the web address beside it
    // is missing from the paths.
    QTest::newRow("web address and file")
        << Content::FileAmongRemote << true << QStringList{"/srv/docs/見積書.doc"};
}

void Form1DropTest::adaptorOffersLocalFilesOnly() {
    QFETCH(Content, content);
    QFETCH(bool, offers);
    QFETCH(QStringList, paths);
    const auto data = MakeData(content);
    // The adaptor is declared after the data it reads, so it is destroyed first.
    const brennik::MimeDroppedData dropped(*data);
    QCOMPARE(dropped.OffersFileList(), offers);
    QStringList seen;
    for (const std::u16string& path : dropped.FilePaths()) {
        seen << QString::fromStdU16String(path);
    }
    // The comparison covers the order as well as the content, and expects an empty list where no
    // files are offered.
    QCOMPARE(seen, paths);
}

QTEST_MAIN(Form1DropTest)
#include "form1_drop_test.moc"
