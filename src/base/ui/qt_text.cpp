#include "base/ui/qt_text.h"

namespace vanto::base_ui {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 character at the start of bytes, or 0 when the
// bytes there are not one (overlong forms and surrogates included).
size_t utf8Length(std::string_view bytes) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto follows = [&](size_t i) { return i < bytes.size() && (b(i) & 0xC0) == 0x80; };
    const unsigned char lead = b(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!follows(1) || !follows(2)) return 0;
        if (lead == 0xE0 && b(1) < 0xA0) return 0;   // overlong
        if (lead == 0xED && b(1) >= 0xA0) return 0;  // a surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3)) return 0;
        if (lead == 0xF0 && b(1) < 0x90) return 0;   // overlong
        if (lead == 0xF4 && b(1) >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

QString fromPath(std::string_view path) {
    QString out;
    out.reserve(qsizetype(path.size()));
    size_t at = 0;
    while (at < path.size()) {
        const size_t length = utf8Length(path.substr(at));
        if (length == 0) {
            out += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(path[at])));
            ++at;
            continue;
        }
        out += QString::fromUtf8(path.data() + at, qsizetype(length));
        at += length;
    }
    return out;
}

std::string toPath(const QString& path) {
    std::string out;
    out.reserve(size_t(path.size()));
    qsizetype from = 0;
    const auto flush = [&](qsizetype to) {
        if (to > from) out += path.mid(from, to - from).toStdString();
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        // A low surrogate after a high one is half of a real character.
        const bool paired = i > 0 && path[i - 1].isHighSurrogate();
        if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF && !paired) {
            flush(i);
            out += static_cast<char>(c - kEscapeBase);
            from = i + 1;
        }
    }
    flush(path.size());
    return out;
}

}  // namespace vanto::base_ui
