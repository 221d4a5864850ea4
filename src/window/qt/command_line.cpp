#include "window/qt/command_line.h"

#include <QCommandLineParser>
#include <filesystem>

#include "platform/native_path.h"
#include "store/settings_location.h"

namespace brennik {
namespace {

// The toolkit's own options that take a value, and those that take none; hidden from --help.
const QStringList kToolkitValueOptions = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("style"),
    QStringLiteral("stylesheet"),
};
const QStringList kToolkitSwitches = {QStringLiteral("reverse"), QStringLiteral("widgetcount")};

constexpr char kUsageHead[] =
    "使い方: brennik [オプション]\n"
    "よく使うファイルやプログラムを 40 個のボタンに登録して開くショートカットパネルです。\n"
    "\n"
    "オプション:\n"
    "  --settings <ファイル>  このファイルを設定ファイルとして使います。\n"
    "  -h, --help             この説明と、この実行で使う設定ファイルを表示して終わります。\n"
    "  -v, --version          版を表示して終わります。\n"
    "\n"
    "設定ファイルは、--settings がなければプログラムと同じフォルダーの「設定.txt」です。\n"
    "そこになく、そのフォルダーに書き込めないときは、ユーザーの設定フォルダー\n"
    "（$XDG_CONFIG_HOME/brennik、既定は ~/.config/brennik）の「設定.txt」です。\n"
    "\n"
    "この実行で使う設定ファイル: ";

constexpr char kVersion[] = "Brennik 1.00\n";

// The path as the system names the file: bytes, not a re-encoding of them.
std::string PathBytes(const std::u16string& path) {
    return platform::NativePath(path).string();
}

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

CommandLine Refused(const QString& reason) {
    CommandLine refused;
    refused.exitStatus = 2;
    refused.errors = "brennik: " + Utf8(reason) + "\n使い方は「brennik --help」で表示されます。\n";
    return refused;
}

// The option name as the command line wrote it, with its dashes and without a value.
QString AsWritten(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments) {
        const QString written = argument.section(QLatin1Char('='), 0, 0);
        qsizetype dashes = 0;
        while (dashes < written.size() && written[dashes] == QLatin1Char('-')) {
            ++dashes;
        }
        if (dashes > 0 && written.mid(dashes) == name) {
            return written;
        }
    }
    return QStringLiteral("--") + name;
}

void AddToolkitOptions(QCommandLineParser& parser) {
    for (const QString& name : kToolkitValueOptions) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : kToolkitSwitches) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // One dash or two: "-platform" is the toolkit's option as it has always been written.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption settings(QStringLiteral("settings"), QString(),
                                      QStringLiteral("file"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({settings, help, version});
    AddToolkitOptions(parser);

    // The parser expects the program's name first.
    if (!parser.parse(QStringList(QStringLiteral("brennik")) + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return Refused(QStringLiteral("知らないオプション「%1」です。")
                               .arg(AsWritten(arguments, unknown.first())));
        }
        // A value missing after an option, or given to one that takes none.
        return Refused(QStringLiteral("オプションを読めません（%1）。").arg(parser.errorText()));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refused(QStringLiteral("余分な引数「%1」があります。")
                           .arg(parser.positionalArguments().first()));
    }
    std::optional<std::u16string> named;
    if (parser.isSet(settings)) {
        if (parser.value(settings).isEmpty()) {
            return Refused(QStringLiteral("--settings の後にファイル名がありません。"));
        }
        named = parser.value(settings).toStdU16String();
    }

    CommandLine line;
    if (parser.isSet(version)) {
        line.exitStatus = 0;
        line.output = kVersion;
        return line;
    }
    line.settingsFile = LocateSettingsFile(named);
    if (parser.isSet(help)) {
        line.exitStatus = 0;
        line.output = kUsageHead + PathBytes(line.settingsFile) + "\n";
    }
    return line;
}

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromStdU16String(platform::TextFromNativePath(argv[i])));
    }
    return arguments;
}

}  // namespace brennik
