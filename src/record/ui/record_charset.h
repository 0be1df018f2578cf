#pragma once
// The character set of a record's bytes, for Qt text: the core's
// RecordCharset (record/record_charset.h) with QString on the window's side.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "base/text_codec.h"
#include "record/record_charset.h"

namespace vanto::record_ui {

class RecordCharset {
public:
    RecordCharset() = default;   // UTF-8
    static RecordCharset named(std::string_view name) {
        return RecordCharset(vanto::RecordCharset::named(name));
    }
    // CA[] when present, else detection.
    static RecordCharset forRecord(const QByteArray& bytes) {
        return RecordCharset(vanto::RecordCharset::forRecord(view(bytes)));
    }
    static RecordCharset detect(const QByteArray& bytes) {
        return RecordCharset(vanto::RecordCharset::detect(view(bytes)));
    }
    // The CA[] value of SGF bytes, or "".
    static std::string declaredCharset(const QByteArray& bytes) {
        return vanto::RecordCharset::declaredCharset(view(bytes));
    }

    const std::string& name() const { return core_.name(); }
    std::string sgfName() const { return core_.sgfName(); }
    bool isNamedBy(std::string_view declared) const { return core_.isNamedBy(declared); }
    // Record bytes as shown; soft line breaks are removed.
    QString decode(std::string_view bytes) const { return QString::fromStdString(core_.decode(bytes)); }
    // Characters the set cannot hold are transliterated or become '?'.
    std::string encode(const QString& text) const { return core_.encode(text.toStdString()); }
    const vanto::RecordCharset& core() const { return core_; }

    bool operator==(const RecordCharset&) const = default;

private:
    explicit RecordCharset(vanto::RecordCharset core) : core_(std::move(core)) {}
    static std::string_view view(const QByteArray& bytes) {
        return {bytes.constData(), static_cast<size_t>(bytes.size())};
    }
    vanto::RecordCharset core_;
};

// A record's character set as the core sees it (UTF-8 on the core's side).
// It follows the set it was given when that changes.
class CharsetCodec : public TextCodec {
public:
    explicit CharsetCodec(const RecordCharset& charset) : charset_(charset) {}
    std::string encode(std::string_view utf8) const override { return charset_.core().encode(utf8); }
    std::string decode(std::string_view bytes) const override { return charset_.core().decode(bytes); }

private:
    const RecordCharset& charset_;
};

}  // namespace vanto::record_ui
