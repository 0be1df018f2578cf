#pragma once
// The character set of a record's bytes. Record texts stay in the record's
// own bytes; they are decoded only for display and edits are encoded back
// into the same set, so opening and saving never re-encodes a record.
//
// The set is the record's CA[] property when present, else what uchardet
// detects, limited to UTF-8, GB18030, Big5, Shift_JIS, EUC-KR and Latin-1.
// UTF-8 and Latin-1 go through Qt; the others through iconv.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "base/text_codec.h"

namespace vanto::record_ui {

class RecordCharset {
public:
    RecordCharset() = default;   // UTF-8
    // Normalises a name ("gb2312", "SJIS", "ISO-8859-1", ...) to one of the
    // supported sets; unknown names give UTF-8.
    static RecordCharset named(std::string_view name);
    // CA[] when present, else detection.
    static RecordCharset forRecord(const QByteArray& bytes);
    static RecordCharset detect(const QByteArray& bytes);
    // The CA[] value of SGF bytes, or "".
    static std::string declaredCharset(const QByteArray& bytes);

    const std::string& name() const { return name_; }
    // The name a record's CA[] gives the set ("UTF-8", "GB18030", "Big5",
    // "Shift_JIS", "EUC-KR", "ISO-8859-1").
    std::string sgfName() const;
    // Whether a CA[] value names this set.
    bool isNamedBy(std::string_view declared) const;
    // Record bytes as shown; soft line breaks are removed.
    QString decode(std::string_view bytes) const;
    // Characters the set cannot hold are transliterated or become '?'.
    std::string encode(const QString& text) const;

    bool operator==(const RecordCharset&) const = default;

private:
    explicit RecordCharset(std::string name) : name_(std::move(name)) {}
    std::string name_ = "UTF-8";
};

// A record's character set as the core sees it (UTF-8 on the core's side).
// It follows the set it was given when that changes.
class CharsetCodec : public TextCodec {
public:
    explicit CharsetCodec(const RecordCharset& charset) : charset_(charset) {}
    std::string encode(std::string_view utf8) const override {
        return charset_.encode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    }
    std::string decode(std::string_view bytes) const override { return charset_.decode(bytes).toStdString(); }

private:
    const RecordCharset& charset_;
};

}  // namespace vanto::record_ui
