#pragma once
// Crossing between the core's byte strings and Qt's strings. Texts of the
// program are UTF-8. File names are the file system's bytes, which need not
// be UTF-8: a byte that is not part of a UTF-8 character becomes the lone
// surrogate U+DC80 + (byte - 0x80) in the QString and turns back into the
// same byte, so every name survives the trip. Such a QString is for showing
// and passing on; files are opened through the core with toPath().

#include <QString>
#include <string>
#include <string_view>

namespace vanto::base_ui {

inline QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string toUtf8(const QString& text) { return text.toStdString(); }

QString fromPath(std::string_view path);
std::string toPath(const QString& path);

}  // namespace vanto::base_ui
