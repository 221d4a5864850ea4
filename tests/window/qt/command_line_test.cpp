// The Qt window's side of the command line (what the program's options mean is the panel's,
// tested there): Qt's dialect, the display check, arguments taken as Linux gives them, and a
// file name's bytes told as they came, even where they are not UTF-8.
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "window/qt/command_line.h"

// Lets the argument list be a column of a test table. Arguments, declared further down, is an
// alias of this same vector type, so QFETCH(Arguments, ...) is covered too.
Q_DECLARE_METATYPE(std::vector<std::u16string>)
Q_DECLARE_METATYPE(brennik::DisplayEnvironment)

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void aRunNeedsADisplay_data();
    void aRunNeedsADisplay();
    void theNoDisplayMessageNamesTheVariablesLookedAt();
    void anUnusableDisplayIsToldWithWhatWasTried_data();
    void anUnusableDisplayIsToldWithWhatWasTried();
    void helpTellsWhereTheSettingsLiveOnLinux();
    void aFileNameThatIsNotUtf8IsToldAsItsBytes();
    void theEnvironmentNamesTheDisplay();
};

namespace {

using Arguments = std::vector<std::u16string>;

// The three strings fill the structure by position: X11 display, Wayland display, platform. All
// have the same type, so a swapped pair would still compile. An empty string stands for a variable
// that is not set, which is also how DisplayEnvironmentOfProcess() reports one.
brennik::DisplayEnvironment Environment(const char* display, const char* wayland,
                                        const char* platform) {
    return {QString::fromUtf8(display).toStdU16String(),
            QString::fromUtf8(wayland).toStdU16String(),
            QString::fromUtf8(platform).toStdU16String()};
}

}  // namespace

// The display, named by the environment or by -display; a platform other than X11 is Qt's
// business; --version needs none.
void CommandLineTest::aRunNeedsADisplay_data() {
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<brennik::DisplayEnvironment>("environment");
    QTest::addColumn<int>("status");  // -1: the window starts
    const auto none = Environment("", "", "");
    const auto x11 = Environment(":0", "", "");
    const auto wayland = Environment("", "wayland-0", "");
    QTest::newRow("nothing on X11") << Arguments{} << x11 << -1;
    QTest::newRow("no display") << Arguments{} << none << 1;
    QTest::newRow("no display, with settings")
        << Arguments{u"--settings", u"/tmp/a.txt"} << none << 1;
    // Status 0 rather than 1: the version is answered before the lack of a display can matter.
    QTest::newRow("version without display") << Arguments{u"--version"} << none << 0;
    QTest::newRow("Wayland only") << Arguments{} << wayland << -1;
    // The option's value stands in for DISPLAY, which is empty here.
    QTest::newRow("-display names one") << Arguments{u"-display", u":3"} << none << -1;
    QTest::newRow("-platform offscreen") << Arguments{u"-platform", u"offscreen"} << none << -1;
    QTest::newRow("--platform=offscreen") << Arguments{u"--platform=offscreen"} << none << -1;
    QTest::newRow("offscreen by the environment")
        << Arguments{} << Environment("", "", "offscreen") << -1;
    // A Wayland display is no help once xcb is asked for, because DISPLAY is empty. The same
    // environment without the platform starts the window in the "Wayland only" row.
    QTest::newRow("X11 asked on Wayland")
        << Arguments{} << Environment("", "wayland-0", "xcb") << 1;
    QTest::newRow("X11 asked by option on Wayland")
        << Arguments{u"-platform", u"xcb"} << wayland << 1;
    // The environment's xcb alone would end with status 1 here, so -1 shows that the option wins.
    QTest::newRow("option over environment")
        << Arguments{u"-platform", u"offscreen"} << Environment("", "", "xcb") << -1;
    // The list may fall back to offscreen, so the missing X11 display does not stop the run.
    QTest::newRow("list with another platform")
        << Arguments{} << Environment("", "", "xcb;offscreen") << -1;
    QTest::newRow("X11 with its options")
        << Arguments{} << Environment(":1", "", "xcb:nograb") << -1;
    // The missing display alone would give 1. Getting 2 shows that the unknown option is refused
    // before the display is checked.
    QTest::newRow("a refusal comes first") << Arguments{u"--frobnicate"} << none << 2;
}

void CommandLineTest::aRunNeedsADisplay() {
    QFETCH(Arguments, arguments);
    QFETCH(brennik::DisplayEnvironment, environment);
    QFETCH(int, status);
    const brennik::panel::CommandLineAnswer answer =
        brennik::ReadQtCommandLine(arguments, environment);
    // An answer without an exit status means that the window starts, and value_or turns it into
    // the table's -1.
    QCOMPARE(answer.exitStatus.value_or(-1), status);
    // Ties the NoDisplay ending to status 1 in both directions: the refusal with status 2 and the
    // version with status 0 must not report it, nor may a run that starts.
    QCOMPARE(answer.end == brennik::panel::CommandLineEnd::NoDisplay, status == 1);
}

void CommandLineTest::theNoDisplayMessageNamesTheVariablesLookedAt() {
    // Two ways to have no usable display: nothing set at all, and X11 asked for where Wayland
    // alone is set. Both messages must name both variables.
    for (const auto& environment : {Environment("", "", ""), Environment("", "wayland-0", "xcb")}) {
        const std::u16string errors = brennik::ReadQtCommandLine({}, environment).errors;
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a test for the prefix.
        QVERIFY(errors.rfind(u"brennik: ", 0) == 0);
        QVERIFY(errors.find(u"DISPLAY") != std::u16string::npos);
        QVERIFY(errors.find(u"WAYLAND_DISPLAY") != std::u16string::npos);
        QVERIFY(errors.back() == u'\n');
    }
}

// Qt started no platform although the environment names a display: each variable set is
// named with what failed, in the order tried; a missing Wayland plugin names its package.
void CommandLineTest::anUnusableDisplayIsToldWithWhatWasTried_data() {
    QTest::addColumn<brennik::DisplayEnvironment>("environment");
    // Whether the Wayland plugin exists is handed to UnusableDisplayText as an argument, so the
    // rows do not depend on what is installed on the machine running the test.
    QTest::addColumn<bool>("waylandPlugin");
    QTest::addColumn<QStringList>("reasons");
    const QString x11 = QStringLiteral(
        "環境変数 DISPLAY の X サーバー「:5」に接続できません（"
        "動いていないか、接続が許可されていません）。");
    const QString wayland = QStringLiteral(
        "環境変数 WAYLAND_DISPLAY の Wayland「wayland-1」に接続"
        "できません。");
    const QString noPlugin = QStringLiteral(
        "環境変数 WAYLAND_DISPLAY の Wayland を使うための Qt のプラグインがありませ"
        "ん（パッケージ qt6-wayland を入れてください）。");
    QTest::newRow("X11 only") << Environment(":5", "", "") << true << QStringList{x11};
    QTest::newRow("Wayland only") << Environment("", "wayland-1", "") << true
                                  << QStringList{wayland};
    QTest::newRow("Wayland without its plugin")
        << Environment("", "wayland-1", "") << false << QStringList{noPlugin};
    // The expected reasons put Wayland before X11, although the environment is written here with
    // the X11 display first.
    QTest::newRow("both") << Environment(":5", "wayland-1", "") << true
                          << QStringList{wayland, x11};
    QTest::newRow("a platform asked for")
        << Environment(":5", "", "xcb") << true
        << QStringList{QStringLiteral("QT_QPA_PLATFORM が指定する「xcb」の画面を開けません。"),
                       x11};
}

void CommandLineTest::anUnusableDisplayIsToldWithWhatWasTried() {
    QFETCH(brennik::DisplayEnvironment, environment);
    QFETCH(bool, waylandPlugin);
    QFETCH(QStringList, reasons);
    const QString text = QString::fromStdU16String(
        brennik::UnusableDisplayText(u"brennik", environment, waylandPlugin));
    // The expected text is an opening line, the reasons in order and a closing line of advice,
    // each ended by a newline. With both displays set that makes four lines.
    QStringList expected{
        QStringLiteral("brennik: 画面に接続できません。ウィンドウを表示できないため終了します。")};
    expected += reasons;
    expected += QStringLiteral(
        "デスクトップのセッションの中から起動するか、DISPLAY で画面を指定してください。");
    QCOMPARE(text, expected.join(u'\n') + u'\n');
}

void CommandLineTest::helpTellsWhereTheSettingsLiveOnLinux() {
    const brennik::panel::CommandLineAnswer answer =
        brennik::ReadQtCommandLine({u"--help"}, Environment("", "", ""));
    QCOMPARE(answer.exitStatus.value_or(-1), 0);
    QVERIFY(answer.output.rfind(u"使い方: brennik [オプション]\n", 0) == 0);
    // The help must show the variable's name as written, not the folder it expands to.
    QVERIFY(answer.output.find(u"$XDG_CONFIG_HOME/brennik") != std::u16string::npos);
}

void CommandLineTest::aFileNameThatIsNotUtf8IsToldAsItsBytes() {
    // These strings own the writable bytes that argv points into, so they must stay alive and
    // unchanged while ArgumentsOf reads them. The vector has no closing null pointer; the count
    // passed along marks its end.
    std::string program = "brennik";
    std::string settings = "--settings";
    // The bytes 0xff and 0xfe never occur in valid UTF-8, so an ordinary decoding and encoding
    // would lose them.
    std::string file = "/tmp/\xff\xfe 設定.txt";  // Latin-1 bytes, then UTF-8
    std::string help = "--help";
    std::vector<char*> argv{program.data(), settings.data(), file.data(), help.data()};

    // The empty environment is no obstacle, since --help is answered without a display. The help
    // is asked for because its output ends by naming the settings file in use.
    const brennik::panel::CommandLineAnswer line = brennik::ReadQtCommandLine(
        brennik::ArgumentsOf(static_cast<int>(argv.size()), argv.data()), {});
    QCOMPARE(line.exitStatus.value_or(-1), 0);

    char* printed = nullptr;
    std::size_t size = 0;
    // Collects the output in memory, where it can be compared byte for byte. The stream allocates
    // the buffer, which has to be released with free.
    std::FILE* out = open_memstream(&printed, &size);
    QVERIFY(out != nullptr);
    brennik::TellUser(line, out, stderr);
    // Closing flushes the stream and brings printed and size up to date; before that they need not
    // describe what was written.
    std::fclose(out);
    const std::string bytes(printed, size);
    std::free(printed);
    const std::string tail = "この実行で使う設定ファイル: " + file + "\n";
    // The size check comes first because the subtraction is unsigned and would wrap around for
    // output shorter than the tail. It also demands some text before the tail.
    QVERIFY2(bytes.size() > tail.size() &&
                 bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0,
             bytes.c_str());
}

void CommandLineTest::theEnvironmentNamesTheDisplay() {
    // These changes last for the rest of the process. The other tests pass in environments of
    // their own, so they do not depend on them.
    qputenv("DISPLAY", ":7");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const brennik::DisplayEnvironment environment = brennik::DisplayEnvironmentOfProcess();
    QVERIFY(environment.display == u":7");
    QVERIFY(environment.waylandDisplay.empty());
    QVERIFY(environment.platform == u"offscreen");
}

// Runs without an application object, so no platform plugin is loaded and the tests themselves
// need no display.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
