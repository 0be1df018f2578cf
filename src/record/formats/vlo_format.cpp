/*
 * Builds and reads VLO files, which are a text header followed by a packed and scrambled SGF body.
 * vloHeaderText writes a signature line, six positional lines, an optional GC...EndGC background
 * block, an SZ line, the non-empty tagged lines and "End". It uses the escaped signature only when
 * a value would not read back from the plain layout. readVloHeader parses that header and returns
 * where the body starts. scrambleVloBody replaces move openers with single mark bytes, escapes
 * bytes that clash with the marks, and then XORs every byte with a key from its position;
 * unscrambleVloBody undoes these steps in reverse order.
 */
#include "record/formats/vlo_format.h"

#include <array>

#include "record/formats/byte_text.h"

namespace vanto::formats {
namespace {

constexpr char kWhiteMoveMark = '\x01';   // stands for "];W["
constexpr char kBlackMoveMark = '\x02';   // stands for "];B["
constexpr char kWhiteMarkEscape = '\x0E'; // ten of them: a literal 01
constexpr char kBlackMarkEscape = '\x0F'; // ten of them: a literal 02
constexpr char kLiteralPrefix = '\x10';   // the next byte is itself
constexpr size_t kEscapeRun = 10;
// Byte i is XORed with (i + 7) mod 256, so byte 0 uses 7 and byte 249 uses 0.
constexpr unsigned kScrambleOffset = 7;

constexpr std::string_view kWhiteMoveText = "];W[";
constexpr std::string_view kBlackMoveText = "];B[";

struct TaggedField {
    std::string_view tag;
    std::string GameInfo::*field;
};

// The order in which the writer puts the tagged lines.
constexpr std::array kWrittenTags = {
    TaggedField{"RO", &GameInfo::round},       TaggedField{"BR", &GameInfo::blackRank},
    TaggedField{"BT", &GameInfo::blackTeam},   TaggedField{"WR", &GameInfo::whiteRank},
    TaggedField{"WT", &GameInfo::whiteTeam},   TaggedField{"TM", &GameInfo::time},
    TaggedField{"OT", &GameInfo::timeRule},    TaggedField{"RU", &GameInfo::gameRule},
    TaggedField{"KM", &GameInfo::komi},        TaggedField{"HA", &GameInfo::handicap},
    TaggedField{"US", &GameInfo::recordedBy},  TaggedField{"SO", &GameInfo::recordSource},
    TaggedField{"AN", &GameInfo::commentedBy}, TaggedField{"CP", &GameInfo::copyright},
    TaggedField{"GN", &GameInfo::recordName},
};

// The six lines after the signature are read by position and carry no tag.
constexpr std::array kPositionalFields = {
    &GameInfo::event, &GameInfo::date, &GameInfo::blackPlayer,
    &GameInfo::whitePlayer, &GameInfo::place, &GameInfo::result,
};

constexpr char kEscape = '\\';

// A value of an escaped header: on one line, and read back exactly.
std::string escapeValue(std::string_view text) {
    // A backslash doubles, and CR and LF become backslash-r and backslash-n, so the value fits on
    // one line.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == kEscape) out += "\\\\";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// The reverse; a backslash before anything else stands for itself.
std::string unescapeValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A trailing backslash, or one before any other character, is kept, so "C:\x" reads back
        // as itself.
        if (text[i] != kEscape || (next != kEscape && next != 'r' && next != 'n')) {
            out += text[i];
            continue;
        }
        out += next == 'r' ? '\r' : next == 'n' ? '\n' : kEscape;
        ++i;
    }
    return out;
}

// XOR with a position key is its own inverse, so the same call scrambles and unscrambles;
// positions count from the start of the body, not the file.
void scramble(std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ ((i + kScrambleOffset) & 0xFF));
    }
}

// Lines with the offset after each line's LF.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    size_t offset() const { return at_; }
    // A last line without an LF is returned too, and the offset then equals the size; a CR before
    // the LF is stripped.
    std::string_view next() {
        size_t end = bytes_.find('\n', at_);
        if (end == std::string_view::npos) end = bytes_.size();
        std::string_view line = bytes_.substr(at_, end - at_);
        at_ = end < bytes_.size() ? end + 1 : end;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

// The background block: the text after "GC" and the lines that follow,
// joined with CR LF, up to a line "EndGC".
std::string backgroundBlock(std::string_view firstLine, LineReader& lines) {
    // The lines are joined with CR LF, so a lone LF in the background would come back as CR LF.
    std::string text(firstLine);
    while (!lines.atEnd()) {
        std::string_view more = lines.next();
        if (more == "EndGC") break;
        text += "\r\n";
        text += more;
    }
    return text;
}

// True when the background, written as it is between "GC" and "EndGC",
// reads back unchanged: its line breaks are all CR LF and none of its
// lines is "EndGC".
bool blockKeeps(const std::string& background) {
    // The block is written exactly as vloHeaderText writes it and read back: "a\nb" returns as "a"
    // CR LF "b" and so fails, while "a" CR LF survives.
    const std::string written = background + "\r\nEndGC\r\n";
    LineReader lines(written);
    const std::string_view first = lines.next();
    return backgroundBlock(first, lines) == background;
}

bool holdsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Earlier versions wrote every value as it is; a header is escaped only
// when one of its values would not read back from that.
bool needsEscapes(const GameInfo& info) {
    // Positional and tagged values each sit on one line, so any CR or LF in them forces escaping.
    for (auto field : kPositionalFields) {
        if (holdsLineBreak(info.*field)) return true;
    }
    for (const TaggedField& f : kWrittenTags) {
        if (holdsLineBreak(info.*f.field)) return true;
    }
    return !info.background.empty() && !blockKeeps(info.background);
}

void readTaggedLine(std::string_view line, GameInfo& info, bool escaped) {
    if (line.size() < 3) return;
    std::string_view tag = line.substr(0, 2);
    std::string value = escaped ? unescapeValue(line.substr(2)) : std::string(line.substr(2));
    // SZ is handled outside the tag table and is kept only for 1 to 29.
    if (tag == "SZ") {
        int size = leadingInt(value, 0);
        if (size >= 1 && size <= 29) info.boardSize = size;
    } else {
        for (const TaggedField& f : kWrittenTags) {
            if (f.tag == tag) info.*f.field = value;
        }
    }
}

}  // namespace

std::string vloHeaderText(const GameInfo& info) {
    const bool escaped = needsEscapes(info);
    auto value = [&](const std::string& text) { return escaped ? escapeValue(text) : text; };
    std::string text;
    auto put = [&](std::string_view line) {
        text += line;
        text += "\r\n";
    };
    put(escaped ? kVloEscapedSignature : kVloSignature);
    for (auto field : kPositionalFields) put(value(info.*field));
    if (!info.background.empty()) {
        put("GC" + value(info.background));
        put("EndGC");
    }
    // SZ is written for every header, whatever the size.
    put("SZ" + std::to_string(info.boardSize));
    for (const TaggedField& f : kWrittenTags) {
        if (!(info.*f.field).empty()) put(std::string(f.tag) + value(info.*f.field));
    }
    put("End");
    return text;
}

size_t readVloHeader(std::string_view bytes, GameInfo& info) {
    LineReader lines(bytes);
    // Any first line other than the escaped signature reads as the plain layout.
    const bool escaped = lines.next() == kVloEscapedSignature;
    auto value = [&](std::string_view text) { return escaped ? unescapeValue(text) : std::string(text); };
    for (auto field : kPositionalFields) {
        // A header cut short returns the whole size, leaving an empty body.
        if (lines.atEnd()) return bytes.size();
        info.*field = value(lines.next());
    }
    while (!lines.atEnd()) {
        std::string_view line = lines.next();
        // The offset just after "End" and its LF is where the scrambled body begins.
        if (line == "End") return lines.offset();
        if (startsWith(line, "GC")) {
            // The block is joined first and then unescaped, matching vloHeaderText, which escapes
            // the whole background as a single value.
            info.background = value(backgroundBlock(line.substr(2), lines));
            continue;
        }
        readTaggedLine(line, info, escaped);
    }
    return bytes.size();
}

std::string scrambleVloBody(std::string_view sgfText) {
    std::string out;
    out.reserve(sgfText.size());
    for (size_t i = 0; i < sgfText.size(); ++i) {
        std::string_view rest = sgfText.substr(i);
        char c = sgfText[i];
        // ";B[pd];W[dp]" becomes ";B[pd", mark 01, "dp]"; the first ";B[" has no ']' before it, so
        // it stays as text.
        if (startsWith(rest, kWhiteMoveText)) {
            out += kWhiteMoveMark;
            i += kWhiteMoveText.size() - 1;
        } else if (startsWith(rest, kBlackMoveText)) {
            out += kBlackMoveMark;
            i += kBlackMoveText.size() - 1;
        } else if (c == kWhiteMoveMark) {
            // A literal 01 or 02 becomes ten escape bytes, so it cannot be read as a mark.
            out.append(kEscapeRun, kWhiteMarkEscape);
        } else if (c == kBlackMoveMark) {
            out.append(kEscapeRun, kBlackMarkEscape);
        } else if (c == kWhiteMarkEscape || c == kBlackMarkEscape || c == kLiteralPrefix) {
            out += kLiteralPrefix;
            out += c;
        } else {
            out += c;
        }
    }
    scramble(out);
    return out;
}

std::string unscrambleVloBody(std::string_view body) {
    std::string in(body);
    scramble(in);
    std::string out;
    out.reserve(in.size() + in.size() / 4);
    // Looks at the next ten bytes only, so long runs stay linear.
    auto isRun = [&](size_t at, char c) {
        // Fewer than ten bytes left means there is no run.
        if (in.size() - at < kEscapeRun) return false;
        for (size_t k = 1; k < kEscapeRun; ++k) {
            if (in[at + k] != c) return false;
        }
        return true;
    };
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c == kWhiteMoveMark) {
            out += kWhiteMoveText;
        } else if (c == kBlackMoveMark) {
            out += kBlackMoveText;
        } else if (c == kLiteralPrefix) {
            // A prefix as the last byte is dropped.
            if (i + 1 < in.size()) out += in[++i];
        } else if ((c == kWhiteMarkEscape || c == kBlackMarkEscape) && isRun(i, c)) {
            out += c == kWhiteMarkEscape ? kWhiteMoveMark : kBlackMoveMark;
            i += kEscapeRun - 1;
        } else {
            out += c;
        }
    }
    return out;
}

std::string vloBodyText(std::string_view fileBytes) {
    GameInfo ignored;
    // The header is parsed only to find the body's offset.
    size_t body = readVloHeader(fileBytes, ignored);
    return unscrambleVloBody(fileBytes.substr(body));
}

std::optional<std::string> vloBranchText(std::string_view fileBytes) {
    // Only the plain signature is accepted here, and a file of 12 bytes or fewer gives no text.
    if (fileBytes.size() <= 12 || !startsWith(fileBytes, kVloSignature)) return std::nullopt;
    return vloBodyText(fileBytes);
}

std::string vloFlatFileText(const GameInfo& info, std::string_view sgfBody) {
    return vloHeaderText(info) + scrambleVloBody(sgfBody);
}

void scanVloInfo(std::string_view fileBytes, GameInfo& info) {
    size_t body = readVloHeader(fileBytes, info);
    std::string text = unscrambleVloBody(fileBytes.substr(body));
    // "C[" after a capital letter ends another identifier (the place PC or
    // the background GC of a later game), not a comment.
    for (size_t at = text.find("C[", 1); at != std::string::npos; at = text.find("C[", at + 1)) {
        // Searching from 1 keeps text[at - 1] in range: ";C[" or "]C[" marks a comment, while
        // "PC[" does not.
        if (text[at - 1] < 'A' || text[at - 1] > 'Z') {
            info.hasComments = true;
            return;
        }
    }
}

}  // namespace vanto::formats
