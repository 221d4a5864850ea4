// The command line, read before the window toolkit starts: what each form of it answers and
// which settings file a run is given.
#include <QDir>
#include <QTest>

#include "store/settings_location.h"
#include "window/qt/command_line.h"

namespace {

constexpr int kRuns = -1;  // the window starts

// The file the settings-location rule finds for this test program (its own tests are the
// store's).
QString Beside() {
    return QString::fromStdU16String(brennik::LocateSettingsFile(std::nullopt));
}

QString Utf8(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void helpNamesTheFileThisRunWouldUse();
};

void CommandLineTest::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");  // the whole of standard output
    QTest::addColumn<QString>("error");   // a part of standard error
    QTest::addColumn<QString>("settingsFile");

    const QString absolute = QDir::temp().filePath(QStringLiteral("パネル 2.txt"));
    const QString relative = QDir::current().absoluteFilePath(QStringLiteral("mine.txt"));
    const QString version = QStringLiteral("Brennik 1.00\n");
    QTest::newRow("nothing: the rule's file") << QStringList() << kRuns << ""
                                              << "" << Beside();
    QTest::newRow("--settings FILE") << QStringList{"--settings", absolute} << kRuns << ""
                                     << "" << absolute;
    QTest::newRow("--settings=FILE, relative") << QStringList{"--settings=mine.txt"} << kRuns << ""
                                               << "" << relative;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << ""
                               << "";
    QTest::newRow("-v beside --settings")
        << QStringList{"-v", "--settings", absolute} << 0 << version << ""
        << "";
    QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << 2 << ""
                                         << "知らないオプション「--frobnicate」"
                                         << "";
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << ""
                                          << "知らないオプション「-x」"
                                          << "";
    QTest::newRow("unknown with a value") << QStringList{"--colour=red"} << 2 << ""
                                          << "知らないオプション「--colour」"
                                          << "";
    QTest::newRow("--settings without its file") << QStringList{"--settings"} << 2 << ""
                                                 << "Missing value after '--settings'"
                                                 << "";
    QTest::newRow("--settings= empty") << QStringList{"--settings="} << 2 << ""
                                       << "--settings の後にファイル名がありません"
                                       << "";
    QTest::newRow("an argument that is no option") << QStringList{"file.txt"} << 2 << ""
                                                   << "余分な引数「file.txt」"
                                                   << "";
    QTest::newRow("--help with a value") << QStringList{"--help=all"} << 2 << ""
                                         << "Unexpected value after '--help'"
                                         << "";
    QTest::newRow("the toolkit's -platform") << QStringList{"-platform", "offscreen"} << kRuns << ""
                                             << "" << Beside();
    QTest::newRow("a session manager's -session")
        << QStringList{"-session", "10abcdef", "--settings", absolute} << kRuns << ""
        << "" << absolute;
}

void CommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(QString, settingsFile);

    const brennik::CommandLine line = brennik::ReadCommandLine(arguments);

    QCOMPARE(line.exitStatus.value_or(kRuns), exitStatus);
    QCOMPARE(Utf8(line.output), output);
    if (error.isEmpty()) {
        QCOMPARE(Utf8(line.errors), QString());
    } else {
        QVERIFY2(Utf8(line.errors).startsWith(QStringLiteral("brennik: ")), line.errors.c_str());
        QVERIFY2(Utf8(line.errors).contains(error), line.errors.c_str());
        QVERIFY(Utf8(line.errors).contains(QStringLiteral("brennik --help")));
    }
    if (exitStatus == kRuns) {
        QCOMPARE(QString::fromStdU16String(line.settingsFile), settingsFile);
    }
}

void CommandLineTest::helpNamesTheFileThisRunWouldUse() {
    const QString named = QDir::temp().filePath(QStringLiteral("別の パネル.txt"));
    for (const auto& [arguments, file] :
         {std::pair{QStringList{"--help"}, Beside()}, std::pair{QStringList{"-h"}, Beside()},
          std::pair{QStringList{"--settings", named, "--help"}, named}}) {
        const brennik::CommandLine line = brennik::ReadCommandLine(arguments);
        QCOMPARE(line.exitStatus.value_or(kRuns), 0);
        const QString help = Utf8(line.output);
        QVERIFY2(help.startsWith(QStringLiteral("使い方: brennik [オプション]\n")),
                 line.output.c_str());
        for (const char* option : {"--settings <ファイル>", "-h, --help", "-v, --version"}) {
            QVERIFY2(help.contains(QString::fromUtf8(option)), option);
        }
        QVERIFY(help.endsWith(QStringLiteral("この実行で使う設定ファイル: ") + file + "\n"));
        QVERIFY(line.errors.empty());
    }
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
