#pragma once
// The character set of a record's bytes. Record texts stay in the record's
// own bytes; they are decoded to UTF-8 for display and for the library's
// index texts, and edits are encoded back into the same set, so opening and
// saving never re-encodes a record.
//
// The set is the record's CA[] property when present, else what uchardet
// detects, limited to UTF-8, GB18030, Big5, Shift_JIS, EUC-KR and Latin-1.
// The conversions go through iconv.

#include <string>
#include <string_view>

#include "base/text_codec.h"

namespace vanto {

class RecordCharset {
public:
    RecordCharset() = default;  // UTF-8
    // Normalises a name ("gb2312", "SJIS", "ISO-8859-1", ...) to one of the
    // supported sets; unknown names give UTF-8.
    static RecordCharset named(std::string_view name);
    // CA[] when present, else detection.
    static RecordCharset forRecord(std::string_view bytes);
    static RecordCharset detect(std::string_view bytes);
    // The CA[] value of SGF bytes, or "".
    static std::string declaredCharset(std::string_view bytes);

    const std::string& name() const { return name_; }
    // The name a record's CA[] gives the set ("UTF-8", "GB18030", "Big5",
    // "Shift_JIS", "EUC-KR", "ISO-8859-1").
    std::string sgfName() const;
    // Whether a CA[] value names this set.
    bool isNamedBy(std::string_view declared) const;
    // Record bytes as UTF-8 text; soft line breaks are removed and bytes
    // that do not belong to the set become U+FFFD.
    std::string decode(std::string_view bytes) const;
    // UTF-8 text in the set; characters it cannot hold are transliterated
    // or become '?'.
    std::string encode(std::string_view utf8) const;

    bool operator==(const RecordCharset&) const = default;

private:
    explicit RecordCharset(std::string name) : name_(std::move(name)) {}
    std::string name_ = "UTF-8";
};

// Whether the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);
// UTF-8 with every ill-formed byte replaced by U+FFFD.
std::string validUtf8(std::string_view bytes);
// The longest start of a UTF-8 text that has at most maxBytes bytes and
// ends at a character boundary.
std::string_view cutUtf8(std::string_view text, size_t maxBytes);

// A record's character set as the core sees it (UTF-8 on the core's side).
// It follows the set it was given when that changes.
class RecordCharsetCodec : public TextCodec {
public:
    explicit RecordCharsetCodec(const RecordCharset& charset) : charset_(charset) {}
    std::string encode(std::string_view utf8) const override { return charset_.encode(utf8); }
    std::string decode(std::string_view bytes) const override { return charset_.decode(bytes); }

private:
    const RecordCharset& charset_;
};

}  // namespace vanto
