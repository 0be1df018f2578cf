/*
 * Maps charset names from SGF CA[] values or from uchardet onto a small set of iconv names, and
 * converts record bytes to and from Qt text. forRecord prefers a recognised CA[] declaration and
 * otherwise calls detect. detect keeps UTF-8 for ASCII or valid UTF-8 input and falls back to
 * Latin-1 for anything unknown. decode and encode use Qt directly for UTF-8 and Latin-1, and use
 * convert, an iconv wrapper that substitutes bad sequences instead of failing, for the rest.
 */
#include "record/ui/record_charset.h"

#include <iconv.h>
#include <uchardet.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "base/text_util.h"
#include "record/sgf_text.h"

namespace vanto::record_ui {

namespace {

struct Alias {
    const char* alias;
    const char* canonical;   // an iconv name
};

// Supersets are used where they read the same bytes more completely:
// GB18030 for GB2312/GBK, CP932 for Shift_JIS, CP949 for EUC-KR.
constexpr std::array<Alias, 22> kAliases{{
    {"UTF-8", "UTF-8"},          {"UTF8", "UTF-8"},        {"ASCII", "UTF-8"},
    {"US-ASCII", "UTF-8"},       {"GB18030", "GB18030"},   {"GB2312", "GB18030"},
    {"GBK", "GB18030"},          {"CP936", "GB18030"},     {"EUC-CN", "GB18030"},
    {"BIG5", "BIG5"},            {"BIG-5", "BIG5"},        {"CP950", "BIG5"},
    {"SHIFT_JIS", "CP932"},      {"SJIS", "CP932"},        {"CP932", "CP932"},
    {"WINDOWS-31J", "CP932"},    {"EUC-KR", "CP949"},      {"CP949", "CP949"},
    {"UHC", "CP949"},            {"ISO-8859-1", "ISO-8859-1"}, {"LATIN1", "ISO-8859-1"},
    {"WINDOWS-1252", "ISO-8859-1"},
}};

// An unopenable pair returns the input unchanged, and each invalid or truncated sequence becomes
// one replacement mark. The buffer holds four output bytes per input byte plus slack and is reused
// per pass; E2BIG just drains it and loops.
std::string convert(std::string_view bytes, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
    std::string out;
    std::vector<char> buffer(bytes.size() * 4 + 16);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), buffer.size() - outLeft);
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // An invalid or incomplete sequence: one replacement, skip a byte.
        out += std::strcmp(to, "UTF-8") == 0 ? "\xEF\xBF\xBD" : "?";
        ++in;
        --inLeft;
        // From UTF-8, skip the rest of the character too.
        while (std::strcmp(from, "UTF-8") == 0 && inLeft > 0 && (*in & 0xC0) == 0x80) {
            ++in;
            --inLeft;
        }
    }
    // The final call with no input writes any shift sequence a stateful target still needs.
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer.data(), buffer.size() - outLeft);
    iconv_close(cd);
    return out;
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

}  // namespace

RecordCharset RecordCharset::named(std::string_view name) {
    const std::string key = toUpperAscii(trimmed(name));
    for (const auto& alias : kAliases) {
        if (key == alias.alias) return RecordCharset(alias.canonical);
    }
    return RecordCharset();
}

std::string RecordCharset::declaredCharset(const QByteArray& bytes) {
    // CA[...] as a property: not preceded by another capital letter.
    qsizetype from = 0;
    while (true) {
        const qsizetype at = bytes.indexOf("CA[", from);
        if (at < 0) return {};
        from = at + 3;
        // A lowercase letter or punctuation before CA[ is accepted; "ACA[" is skipped.
        if (at > 0 && std::isupper(static_cast<unsigned char>(bytes[at - 1]))) continue;
        const qsizetype end = bytes.indexOf(']', from);
        // Only the first property-like match is tried: a missing ']' or a value over 40 bytes
        // gives "" rather than a further search.
        if (end < 0 || end - from > 40) return {};
        return std::string(trimmed(std::string_view(bytes.constData() + from, end - from)));
    }
}

RecordCharset RecordCharset::detect(const QByteArray& bytes) {
    // Pure ASCII or well-formed UTF-8 is taken as UTF-8 without asking the detector.
    if (isAscii(bytes) || isValidUtf8(bytes)) return RecordCharset();
    uchardet_t detector = uchardet_new();
    uchardet_handle_data(detector, bytes.constData(), static_cast<size_t>(bytes.size()));
    uchardet_data_end(detector);
    const std::string found = uchardet_get_charset(detector);
    uchardet_delete(detector);
    const RecordCharset charset = named(found);
    // Anything outside the supported sets (or nothing) reads as Latin-1,
    // which maps every byte.
    if (charset.name_ == "UTF-8") return RecordCharset("ISO-8859-1");
    return charset;
}

RecordCharset RecordCharset::forRecord(const QByteArray& bytes) {
    const std::string declared = declaredCharset(bytes);
    // A declaration naming an unknown set is ignored, and the bytes are detected instead.
    if (!declared.empty()) {
        const std::string key = toUpperAscii(declared);
        for (const auto& alias : kAliases) {
            if (key == alias.alias) return named(declared);
        }
    }
    return detect(bytes);
}

QString RecordCharset::decode(std::string_view bytes) const {
    // A soft line break is no break to the reader. Edits compare with the text
    // shown, so an unchanged text keeps its soft breaks when written.
    std::string plain;
    if (bytes.find(kSoftBreak) != std::string_view::npos) {
        plain = withoutSoftBreaks(bytes);
        bytes = plain;
    }
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (name_ == "UTF-8") return QString::fromUtf8(view);
    if (name_ == "ISO-8859-1") return QString::fromLatin1(view);
    return QString::fromStdString(convert(bytes, name_.c_str(), "UTF-8"));
}

std::string RecordCharset::encode(const QString& text) const {
    if (name_ == "UTF-8") return text.toStdString();
    if (name_ == "ISO-8859-1") {
        QString latin = text;
        for (QChar& c : latin) {
            // Each character beyond U+00FF is replaced first, so it is written as '?'.
            if (c.unicode() > 0xFF) c = QLatin1Char('?');
        }
        const QByteArray bytes = latin.toLatin1();
        return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    // //TRANSLIT asks iconv for approximations; because the target no longer equals "UTF-8",
    // convert marks what is still unconvertible with '?'.
    const std::string target = name_ + "//TRANSLIT";
    return convert(text.toStdString(), "UTF-8", target.c_str());
}

// True only when the declared name is a known alias of this very set: "gbk" matches a GB18030 set,
// and an unknown name never matches.
bool RecordCharset::isNamedBy(std::string_view declared) const {
    const std::string key = toUpperAscii(trimmed(declared));
    for (const auto& alias : kAliases) {
        if (key == alias.alias) return name_ == alias.canonical;
    }
    return false;
}

// Gives the usual SGF spelling for sets held under an iconv superset name; GB18030, UTF-8 and
// ISO-8859-1 are written as they are.
std::string RecordCharset::sgfName() const {
    if (name_ == "BIG5") return "Big5";
    if (name_ == "CP932") return "Shift_JIS";
    if (name_ == "CP949") return "EUC-KR";
    return name_;
}

}  // namespace vanto::record_ui
