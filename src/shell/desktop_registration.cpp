/*
 * Installs or removes the desktop integration under the user's XDG data home, then refreshes the
 * MIME and desktop-entry caches there when their tools are installed.
 */
#include "shell/desktop_registration.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include "app/ui/app_paths.h"
#include "app/desktop_integration.h"

namespace vanto::shell {

namespace {

// Runs a cache tool directly (no shell) when it is installed.
void refreshCache(const char* tool, const QString& folder) {
    // findExecutable searches PATH; an empty result means the tool is missing, and the refresh is
    // skipped quietly.
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) return;
    QProcess process;
    process.setProgram(program);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // Waits up to 30 seconds; the tool's exit status and output are ignored.
    process.waitForFinished(30000);
}

}  // namespace

void refreshDesktopCaches() {
    const QString home = app_ui::xdgDataHome();
    refreshCache("update-mime-database", home + "/mime");
    refreshCache("update-desktop-database", home + "/applications");
}

Status registerDesktopIntegration() {
    Status installed = installDesktopIntegration(app_ui::xdgDataHome().toStdString(),
                                                 QCoreApplication::applicationFilePath().toStdString(),
                                                 app_ui::resourcePath("vanto.svg").toStdString());
    // A failed install returns its status at once, without refreshing the caches.
    if (!installed) return installed;
    refreshDesktopCaches();
    return {};
}

void unregisterDesktopIntegration() {
    // The removal's result is not checked; the caches are refreshed either way.
    removeDesktopIntegration(app_ui::xdgDataHome().toStdString());
    refreshDesktopCaches();
}

}  // namespace vanto::shell
