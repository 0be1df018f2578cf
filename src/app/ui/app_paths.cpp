/*
 * Resolves the per-user data folder and the resource folder from environment overrides, else from
 * XDG or executable-relative locations; the helpers join names with '/'.
 */
#include "app/ui/app_paths.h"

#include <QCoreApplication>
#include <QDir>

namespace vanto::app_ui {

QString xdgDataHome() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty()) return xdg;
    return QDir::homePath() + "/.local/share";
}

QString dataDir() {
    QString dir = qEnvironmentVariable("VANTO_DATA_DIR");
    if (dir.isEmpty()) dir = xdgDataHome() + "/vanto";
    // Runs on every call, so each dataPath call also ensures the folder exists; its result is
    // ignored.
    QDir().mkpath(dir);
    return dir;
}

QString resourceDir() {
    const QString overridden = qEnvironmentVariable("VANTO_RESOURCE_DIR");
    if (!overridden.isEmpty()) return overridden;
    return QCoreApplication::applicationDirPath() + "/resources";
}

QString resourcePath(const QString& relative) { return resourceDir() + "/" + relative; }
QString dataPath(const QString& relative) { return dataDir() + "/" + relative; }
QString goSetIniPath() { return dataPath("GoSet.ini"); }

}  // namespace vanto::app_ui
