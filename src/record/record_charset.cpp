/*
 * Chooses the charset of a record and converts its bytes to UTF-8 and back. The choice is the CA
 * property when it names a known set, and otherwise detection with uchardet; names map through an
 * alias table to iconv names. ASCII, UTF-8 and Latin-1 are handled by hand and other sets through
 * iconv. Bytes that do not convert become replacement characters rather than errors.
 */
#include "record/record_charset.h"

#include <iconv.h>
#include <uchardet.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "base/text_util.h"
#include "record/sgf_text.h"

namespace vanto {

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

// U+FFFD, the replacement character, in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Returns the bytes unchanged when iconv cannot open the pair. The output buffer is four times the
// input plus 16. On E2BIG the loop keeps what was converted and goes on with a fresh buffer.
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
        out += std::strcmp(to, "UTF-8") == 0 ? kReplacement : "?";
        ++in;
        --inLeft;
        // From UTF-8, skip the rest of the character too.
        while (std::strcmp(from, "UTF-8") == 0 && inLeft > 0 && (*in & 0xC0) == 0x80) {
            ++in;
            --inLeft;
        }
    }
    // A call with no input flushes any shift state still held into the output.
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer.data(), buffer.size() - outLeft);
    iconv_close(cd);
    return out;
}

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

// The length of the well-formed UTF-8 character at text[at], or 0.
size_t utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// Every byte of 0x80 or above becomes two bytes. Example: E9 becomes C3 A9.
std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// Only two-byte characters led by C2 or C3 (U+0080..U+00FF) map back. Example: C3 A9 becomes E9;
// every other non-ASCII character or bad byte becomes '?'.
std::string utf8ToLatin1(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t length = utf8Length(text, i);
        if (length == 0) {
            out += '?';
            ++i;
            continue;
        }
        if (length == 1) {
            out += text[i];
        } else if (length == 2 && static_cast<unsigned char>(text[i]) <= 0xC3) {
            out += static_cast<char>(((text[i] & 0x03) << 6) | (text[i + 1] & 0x3F));
        } else {
            out += '?';
        }
        i += length;
    }
    return out;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = utf8Length(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Each byte that does not start a well-formed character becomes one U+FFFD.
std::string validUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = utf8Length(bytes, i);
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string_view cutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

RecordCharset RecordCharset::named(std::string_view name) {
    // A name not in the table gives the default charset, the same one detect returns for ASCII or
    // valid UTF-8.
    const std::string key = toUpperAscii(trimmed(name));
    for (const auto& alias : kAliases) {
        if (key == alias.alias) return RecordCharset(alias.canonical);
    }
    return RecordCharset();
}

// Only the first CA[ not preceded by a capital counts, so "XCA[" is passed over. An unclosed
// value, or one over 40 bytes, gives "".
std::string RecordCharset::declaredCharset(std::string_view bytes) {
    // CA[...] as a property: not preceded by another capital letter.
    size_t from = 0;
    while (true) {
        const size_t at = bytes.find("CA[", from);
        if (at == std::string_view::npos) return {};
        from = at + 3;
        if (at > 0 && std::isupper(static_cast<unsigned char>(bytes[at - 1]))) continue;
        const size_t end = bytes.find(']', from);
        if (end == std::string_view::npos || end - from > 40) return {};
        return std::string(trimmed(bytes.substr(from, end - from)));
    }
}

RecordCharset RecordCharset::detect(std::string_view bytes) {
    // uchardet is asked only for bytes that are not valid UTF-8. A UTF-8 result at that point,
    // including the default for an unknown name, is read as Latin-1 instead.
    if (isAscii(bytes) || isValidUtf8(bytes)) return RecordCharset();
    uchardet_t detector = uchardet_new();
    uchardet_handle_data(detector, bytes.data(), bytes.size());
    uchardet_data_end(detector);
    const std::string found = uchardet_get_charset(detector);
    uchardet_delete(detector);
    const RecordCharset charset = named(found);
    // Anything outside the supported sets (or nothing) reads as Latin-1,
    // which maps every byte.
    if (charset.name_ == "UTF-8") return RecordCharset("ISO-8859-1");
    return charset;
}

RecordCharset RecordCharset::forRecord(std::string_view bytes) {
    const std::string declared = declaredCharset(bytes);
    // A declared name is used only when it is in the alias table; any other name falls back to
    // detection.
    if (!declared.empty()) {
        const std::string key = toUpperAscii(declared);
        for (const auto& alias : kAliases) {
            if (key == alias.alias) return named(declared);
        }
    }
    return detect(bytes);
}

std::string RecordCharset::decode(std::string_view bytes) const {
    // A soft line break is no break to the reader. Edits compare with the text
    // shown, so an unchanged text keeps its soft breaks when written.
    std::string plain;
    if (bytes.find(kSoftBreak) != std::string_view::npos) {
        plain = withoutSoftBreaks(bytes);
        // plain must outlive bytes, which now views it.
        bytes = plain;
    }
    // Pure ASCII is returned as it is, whatever the charset.
    if (isAscii(bytes)) return std::string(bytes);
    if (name_ == "UTF-8") return validUtf8(bytes);
    if (name_ == "ISO-8859-1") return latin1ToUtf8(bytes);
    return convert(bytes, name_.c_str(), "UTF-8");
}

std::string RecordCharset::encode(std::string_view utf8) const {
    if (name_ == "UTF-8") return validUtf8(utf8);
    if (name_ == "ISO-8859-1") return utf8ToLatin1(utf8);
    // "//TRANSLIT" asks iconv to approximate characters the target lacks. The input is first made
    // valid UTF-8.
    const std::string target = name_ + "//TRANSLIT";
    return convert(validUtf8(utf8), "UTF-8", target.c_str());
}

// True when the declared name is an alias of this charset, as "GBK" is of GB18030. A name outside
// the table gives false.
bool RecordCharset::isNamedBy(std::string_view declared) const {
    const std::string key = toUpperAscii(trimmed(declared));
    for (const auto& alias : kAliases) {
        if (key == alias.alias) return name_ == alias.canonical;
    }
    return false;
}

// The name for writing a CA property: the supersets CP932 and CP949 are written under the names
// Shift_JIS and EUC-KR, and the other iconv names as they are.
std::string RecordCharset::sgfName() const {
    if (name_ == "BIG5") return "Big5";
    if (name_ == "CP932") return "Shift_JIS";
    if (name_ == "CP949") return "EUC-KR";
    return name_;
}

}  // namespace vanto
