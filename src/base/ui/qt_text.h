#pragma once
// Crossing between the core's byte strings and Qt's strings. Texts of the
// program are UTF-8; file names are the file system's bytes, which need not
// be UTF-8, so they go through QFile's name encoding both ways.

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace vanto::base_ui {

inline QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string toUtf8(const QString& text) { return text.toStdString(); }

inline QString fromPath(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
}
inline std::string toPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace vanto::base_ui
