// The Qt window's side of the command line (what the options mean is the panel's, tested
// there): arguments taken as Linux gives them, and a file name's bytes told as they came,
// even where they are not UTF-8.
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "window/qt/command_line.h"

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void aFileNameThatIsNotUtf8IsToldAsItsBytes();
    void theEnvironmentNamesTheDisplay();
};

void CommandLineTest::aFileNameThatIsNotUtf8IsToldAsItsBytes() {
    std::string program = "brennik";
    std::string settings = "--settings";
    std::string file = "/tmp/\xff\xfe 設定.txt";  // Latin-1 bytes, then UTF-8
    std::string help = "--help";
    std::vector<char*> argv{program.data(), settings.data(), file.data(), help.data()};

    const brennik::panel::CommandLineAnswer line = brennik::panel::ReadCommandLine(
        brennik::ArgumentsOf(static_cast<int>(argv.size()), argv.data()),
        brennik::panel::kQtCommandLine, {});
    QCOMPARE(line.exitStatus.value_or(-1), 0);

    char* printed = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&printed, &size);
    QVERIFY(out != nullptr);
    brennik::TellUser(line, out, stderr);
    std::fclose(out);
    const std::string bytes(printed, size);
    std::free(printed);
    const std::string tail = "この実行で使う設定ファイル: " + file + "\n";
    QVERIFY2(bytes.size() > tail.size() &&
                 bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0,
             bytes.c_str());
}

void CommandLineTest::theEnvironmentNamesTheDisplay() {
    qputenv("DISPLAY", ":7");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const brennik::panel::DisplayEnvironment environment = brennik::DisplayEnvironmentOfProcess();
    QVERIFY(environment.display == u":7");
    QVERIFY(environment.waylandDisplay.empty());
    QVERIFY(environment.platform == u"offscreen");
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
