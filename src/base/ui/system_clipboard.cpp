/*
 * Reads and writes the system clipboard's plain text as UTF-8 strings for the core.
 */
#include "base/ui/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "base/ui/qt_text.h"

namespace vanto::base_ui {

std::optional<std::string> SystemClipboard::text() {
    const QString text = QGuiApplication::clipboard()->text();
    // An empty clipboard and one holding no text both give nullopt.
    if (text.isEmpty()) return std::nullopt;
    return toUtf8(text);
}

void SystemClipboard::setText(const std::string& text) { QGuiApplication::clipboard()->setText(fromUtf8(text)); }

}  // namespace vanto::base_ui
