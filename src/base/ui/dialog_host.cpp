/*
 * Opens a URL through QDesktopServices and reports whether that succeeded.
 */
#include "base/ui/dialog_host.h"

#include <QDesktopServices>

namespace vanto::base_ui {

bool DialogHost::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace vanto::base_ui
