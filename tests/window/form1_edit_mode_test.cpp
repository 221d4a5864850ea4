// Edit mode: Command2 in its three states, swaps and clears, saving on the way out, and
// Command3 saving and ending.
#include <QFile>
#include <QLabel>
#include <QTest>

#include "colour_button.h"
#include "slot_button.h"
#include "test_folder.h"
#include "test_panel.h"

using brennik::test::Captions;
using brennik::test::CentreInWindow;
using brennik::test::ClickCommand2;
using brennik::test::DragSlot;
using brennik::test::PressAndRelease;
using brennik::test::Records;
using brennik::test::StartShown;
using brennik::test::TestPanel;

namespace {

// Three slots are filled and the others stay value-initialised, so empty. The tests depend on
// which these are: 3 and 7 are swapped, 5 is cleared and 0 serves as an empty target.
Records SampleRecords() {
    Records records{};
    records[3] = {u"売上", u"/srv/docs/sales.xls"};
    records[5] = {u"メモ", u"/srv/docs/memo.txt"};
    records[7] = {u"議事録", u"/srv/docs/minutes.doc"};
    return records;
}

// The file as LoadSlots accepts it but SaveSlots never writes it (lone LF line ends), so
// that any save shows.
QByteArray UnsavedBytes(const Records& records) {
    QByteArray bytes = brennik::test::SettingsBytes(records);
    // The records stay the same, so even a save of an unchanged arrangement can be told from no
    // save by its line ends.
    bytes.replace("\r\n", "\n");
    return bytes;
}

// A failed QVERIFY returns from this helper alone, but when init calls it Qt Test then skips the
// test function. The QFile closes, and so flushes, as it goes out of scope, before a panel reads
// the file.
void WriteUnsaved(const Records& records) {
    brennik::test::RemoveSettings();
    QFile file(brennik::test::SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(UnsavedBytes(records)) > 0);
}

// Writes down, at each change of Command2's font or colours, what the marker and Command2
// show then and whether the settings file has been saved.
class Command2Changes final : public QObject {
public:
    // The form must outlive this object, which keeps a plain reference to it. Qt drops the event
    // filter by itself when this object is destroyed.
    explicit Command2Changes(const brennik::Form1& form) : form_(form) {
        form.Command2()->installEventFilter(this);
    }
    QStringList seen;

protected:
    // Qt sends both events from within the call that sets the font or palette, so each entry
    // catches the form halfway through a mode switch and shows what had been set by then.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const bool font = event->type() == QEvent::FontChange;
        if (font || event->type() == QEvent::PaletteChange) {
            const brennik::ColourButton& command2 = *form_.Command2();
            // This holds only for a file that started as init wrote it, since any other bytes
            // count as saved.
            const bool saved = brennik::test::ReadSettingsBytes() != UnsavedBytes(SampleRecords());
            // The first arg call fills %1 to %3 in one pass and each later one takes the lowest
            // number left. A size of 9.0 comes out as "9", as the expected texts have it.
            seen << QStringLiteral("%1: marker \"%2\", caption \"%3\", %4 pt, %5, %6")
                        .arg(font ? "font" : "colour", form_.Label1()->text(), command2.text())
                        .arg(command2.font().pointSizeF())
                        .arg(command2.Background().name(), saved ? "saved" : "not saved");
        }
        // False lets the event go on to the button, which still has to react to its new font or
        // colour.
        return false;
    }

private:
    const brennik::Form1& form_;
};

void DragToDiscardArea(TestPanel& panel, int from) {
    PressAndRelease(panel.form, CentreInWindow(panel.form, *panel.form.Command1(from)),
                    CentreInWindow(panel.form, *panel.form.Label1()));
}

}  // namespace

class Form1EditModeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void command2States_data();
    void command2States();
    void command2ChangesInOrder();
    void gesturesChangeCaptionsOnly_data();
    void gesturesChangeCaptionsOnly();
    void leavingEditModeSaves();
    void failedSaveLeavesNormalMode();
    void command3SavesAndEnds_data();
    void command3SavesAndEnds();
    void failedCommand3DoesNotEnd();
};

// A failure here ends the run before init, which removes and rewrites the settings file.
void Form1EditModeTest::initTestCase() {
    QVERIFY2(brennik::test::InTemporaryFolder(), "run through run_in_temp_folder.sh");
}

// Qt Test calls this before each row of a table too, so no row sees what an earlier one saved.
void Form1EditModeTest::init() {
    WriteUnsaved(SampleRecords());
}

// An odd number of clicks ends in edit mode, an even one in normal mode. The size is 8.25 only
// until the first click and stays 9 from then on.
void Form1EditModeTest::command2States_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<qreal>("pointSize");
    QTest::newRow("normal at start-up") << 0 << ""
                                        << "" << QColor(224, 224, 224) << 8.25;  // 0x00E0E0E0
    // The hexadecimal value runs blue, green, red from its high end: 0x00C0FFFF has blue C0 (192)
    // and green and red FF (255), hence QColor(255, 255, 192).
    QTest::newRow("edit") << 1 << "2"
                          << "登録" << QColor(255, 255, 192) << 9.0;  // 0x00C0FFFF
    QTest::newRow("normal after edit mode") << 2 << ""
                                            << "" << QColor(224, 224, 224) << 9.0;
    QTest::newRow("edit again") << 3 << "2"
                                << "登録" << QColor(255, 255, 192) << 9.0;
}

void Form1EditModeTest::command2States() {
    QFETCH(int, clicks);
    QFETCH(QString, marker);
    QFETCH(QString, caption);
    QFETCH(QColor, background);
    QFETCH(qreal, pointSize);
    TestPanel panel;
    StartShown(panel);
    for (int i = 0; i < clicks; ++i) {
        ClickCommand2(panel);
    }
    QCOMPARE(panel.form.Label1()->text(), marker);
    QCOMPARE(panel.form.Command2()->text(), caption);
    QCOMPARE(panel.form.Command2()->Background(), background);
    QCOMPARE(panel.form.Command2()->font().pointSizeF(), pointSize);
    QCOMPARE(panel.form.Command2()->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    // The marker never shows: it is drawn in the discard area's own colour.
    const QImage image = panel.form.Label1()->grab().toImage();
    // The middle row of pixels crosses the place of the text, so one pixel in another colour would
    // betray the marker.
    for (int x = 0; x < image.width(); ++x) {
        QCOMPARE(image.pixelColor(x, image.height() / 2), QColor(192, 255, 192));
    }
    QVERIFY(!panel.form.Ended());
    // Only leaving edit mode saves.
    const bool saved = clicks >= 2;
    // After three clicks the file still counts as saved: the second click wrote it, and entering
    // edit mode again does not put the old bytes back.
    QCOMPARE(brennik::test::ReadSettingsBytes() == UnsavedBytes(SampleRecords()), !saved);
}

// Entering: marker, caption, font size, colour. Leaving: marker, caption, colour (the font
// size stays), then the save.
void Form1EditModeTest::command2ChangesInOrder() {
    TestPanel panel;
    StartShown(panel);
    // Attached after start-up, so that only the changes made by the clicks are listed.
    Command2Changes changes(panel.form);
    ClickCommand2(panel);
    // The font entry already has the new marker and caption but still the grey background, which
    // fixes the order: texts, then font, then colour.
    QCOMPARE(
        changes.seen,
        (QStringList{
            QStringLiteral("font: marker \"2\", caption \"登録\", 9 pt, #e0e0e0, not saved"),
            QStringLiteral("colour: marker \"2\", caption \"登録\", 9 pt, #ffffc0, not saved")}));
    changes.seen.clear();
    // Leaving gives a single entry because the font is not touched. Its "not saved" places the
    // save after the colour change, and the check below places it before the click returns.
    ClickCommand2(panel);
    QCOMPARE(changes.seen, (QStringList{QStringLiteral(
                               "colour: marker \"\", caption \"\", 9 pt, #e0e0e0, not saved")}));
    QVERIFY(brennik::test::ReadSettingsBytes() != UnsavedBytes(SampleRecords()));
}

void Form1EditModeTest::gesturesChangeCaptionsOnly_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");  // -1: the discard area
    QTest::addColumn<int>("changedSlot");
    QTest::addColumn<QString>("changedCaption");
    QTest::addColumn<int>("otherSlot");
    QTest::addColumn<QString>("otherCaption");
    QTest::newRow("drag 3 onto 7 swaps") << 3 << 7 << 3 << "議事録" << 7 << "売上";
    QTest::newRow("drag 7 onto empty 0 swaps") << 7 << 0 << 7 << "" << 0 << "議事録";
    QTest::newRow("click on a slot changes nothing") << 5 << 5 << 5 << "メモ" << 5 << "メモ";
    // Slot 3 stands here as a bystander that must keep its caption.
    QTest::newRow("drag 5 onto the discard area clears it") << 5 << -1 << 5 << "" << 3 << "売上";
}

void Form1EditModeTest::gesturesChangeCaptionsOnly() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, changedSlot);
    QFETCH(QString, changedCaption);
    QFETCH(int, otherSlot);
    QFETCH(QString, otherCaption);
    TestPanel panel;
    StartShown(panel);
    ClickCommand2(panel);
    if (to < 0) {
        DragToDiscardArea(panel, from);
    } else {
        DragSlot(panel, from, to);
    }
    QCOMPARE(panel.form.Command1(changedSlot)->text(), changedCaption);
    QCOMPARE(panel.form.Command1(otherSlot)->text(), otherCaption);
    // Gestures alter the working arrangement in memory alone, so the file must still be the one
    // init wrote.
    QCOMPARE(brennik::test::ReadSettingsBytes(), UnsavedBytes(SampleRecords()));
    QVERIFY(panel.client.Calls().empty());
    QVERIFY(!panel.form.Ended());
    QCOMPARE(panel.form.Label1()->text(), QStringLiteral("2"));
}

void Form1EditModeTest::leavingEditModeSaves() {
    TestPanel panel;
    StartShown(panel);
    ClickCommand2(panel);
    DragSlot(panel, 3, 7);
    DragToDiscardArea(panel, 5);
    QCOMPARE(brennik::test::ReadSettingsBytes(), UnsavedBytes(SampleRecords()));
    ClickCommand2(panel);

    // Caption and path move together in a swap, so slots 3 and 7 exchange whole records.
    Records saved{};
    saved[3] = {u"議事録", u"/srv/docs/minutes.doc"};
    saved[7] = {u"売上", u"/srv/docs/sales.xls"};
    // The cleared slot is saved without caption and path.
    QCOMPARE(brennik::test::ReadSettingsBytes(), brennik::test::SettingsBytes(saved));
    QVERIFY(panel.messages.messages.empty());
    QVERIFY(!panel.form.Ended());
}

void Form1EditModeTest::failedSaveLeavesNormalMode() {
    TestPanel panel;
    StartShown(panel);
    ClickCommand2(panel);
    // Blocked only after the panel has started and entered edit mode, so that the save on leaving
    // is the step that fails.
    brennik::test::BlockSettings();
    ClickCommand2(panel);
    QCOMPARE(panel.messages.messages.size(), std::size_t{1});
    QCOMPARE(panel.form.Label1()->text(), QString());
    QCOMPARE(panel.form.Command2()->text(), QString());
    QCOMPARE(panel.form.Command2()->Background(), QColor(224, 224, 224));
    QVERIFY(!panel.form.Ended());
    // A failed check above returns before this line; WriteUnsaved in the next init removes the
    // settings again in any case.
    brennik::test::RemoveSettings();
}

void Form1EditModeTest::command3SavesAndEnds_data() {
    QTest::addColumn<bool>("editMode");
    QTest::newRow("normal mode rewrites the file") << false;
    QTest::newRow("edit mode saves the working arrangement") << true;
}

void Form1EditModeTest::command3SavesAndEnds() {
    QFETCH(bool, editMode);
    TestPanel panel;
    StartShown(panel);
    Records expected = SampleRecords();
    if (editMode) {
        ClickCommand2(panel);
        DragSlot(panel, 3, 5);
        // The expected records follow the drag, so this row fails if Command3 saves the
        // arrangement as it was loaded.
        std::swap(expected[3], expected[5]);
    }
    QTest::mouseClick(panel.form.Command3(), Qt::LeftButton);
    QCOMPARE(brennik::test::ReadSettingsBytes(), brennik::test::SettingsBytes(expected));
    QVERIFY(panel.form.Ended());
    QVERIFY(!panel.form.isVisible());
    // Saved without switching the mode first.
    QCOMPARE(panel.form.Label1()->text(), editMode ? QStringLiteral("2") : QString());
    QVERIFY(panel.messages.messages.empty());
}

// One message is shown and the window stays open, so a failed save does not take the panel away
// from the user.
void Form1EditModeTest::failedCommand3DoesNotEnd() {
    TestPanel panel;
    StartShown(panel);
    brennik::test::BlockSettings();
    QTest::mouseClick(panel.form.Command3(), Qt::LeftButton);
    QCOMPARE(panel.messages.messages.size(), std::size_t{1});
    QVERIFY(!panel.form.Ended());
    QVERIFY(panel.form.isVisible());
    brennik::test::RemoveSettings();
}

QTEST_MAIN(Form1EditModeTest)
#include "form1_edit_mode_test.moc"
