/*
 * Installs a message handler for the guard's lifetime that picks Qt's fatal message about platform
 * plugins out of the log, tells the user in the program's own words and ends the process. Other
 * messages go to stderr, except non-fatal ones on platforms.
 */
#include "window/qt/platform_failure.h"

#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "window/qt/command_line.h"
#include "window/qt/display_check.h"

namespace brennik {
namespace {

// Qt's fatal message when no platform plugin could be initialised.
bool NoPlatformStarted(QtMsgType type, const QString& message) {
    return type == QtFatalMsg && message.contains(QLatin1String("platform plugin"));
}

bool AboutPlatforms(const QMessageLogContext& context) {
    // Comparing six characters takes in subcategories such as qt.qpa.plugin.
    return context.category != nullptr && qstrncmp(context.category, "qt.qpa", 6) == 0;
}

void TellUnusableDisplay(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (NoPlatformStarted(type, message)) {
        panel::CommandLineAnswer answer;
        answer.errors = UnusableDisplayText(kQtCommandLine.program, DisplayEnvironmentOfProcess(),
                                            WaylandPluginInstalled());
        TellUser(answer, stdout, stderr);
        // Returning would let Qt abort. _Exit runs no destructors or exit handlers, as the
        // QApplication is only half made.
        std::_Exit(1);
    }
    if (AboutPlatforms(context) && type != QtFatalMsg) {
        return;  // a platform tried before the one that starts, or before the failure told
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

PlatformFailureGuard::PlatformFailureGuard() {
    qInstallMessageHandler(TellUnusableDisplay);
}

PlatformFailureGuard::~PlatformFailureGuard() {
    // Null brings back Qt's default handler, not one installed before the guard.
    qInstallMessageHandler(nullptr);
}

bool WaylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

}  // namespace brennik
