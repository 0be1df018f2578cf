/*
 * Implements the SGF tokenizer and its value helpers. next() classifies bytes through a 256-entry
 * table, collects the upper-case letters of a letter run into ident_, and returns Property when
 * '[' ends the run, leaving the cursor on the bracket. takeValue() must then read the value;
 * sgfValueEnd finds where it ends, and SgfValue removes escapes only on request. Structural tokens
 * and any byte other than a letter or blank reset the identifier, so only letters separated from
 * '[' by blanks alone form one.
 */
#include "record/sgf_lexer.h"

#include "record/sgf_text.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace vanto {

std::string SgfValue::text() const {
    if (!escaped) return std::string(raw);
    std::string out;
    appendText(out);
    return out;
}

void SgfValue::appendText(std::string& out) const {
    if (!escaped) {
        out.append(raw);
        return;
    }
    out.reserve(out.size() + raw.size());
    // A backslash drops itself and keeps the next character whatever it is;
    // before a line break it makes a soft line break, kept as kSoftBreak.
    size_t from = 0;
    while (from < raw.size()) {
        const void* hit = std::memchr(raw.data() + from, '\\', raw.size() - from);
        const size_t at = hit ? static_cast<size_t>(static_cast<const char*>(hit) - raw.data()) : raw.size();
        out.append(raw.data() + from, at - from);
        // A trailing backslash is dropped with nothing after it.
        if (at + 1 >= raw.size()) break;
        // For a, backslash, CR, LF, b the output is a, kSoftBreak, CR, LF, b; only the byte right
        // after the backslash gets the marker.
        if (raw[at + 1] == '\n' || raw[at + 1] == '\r') out += kSoftBreak;
        out += raw[at + 1];
        from = at + 2;
    }
}

// Returns raw itself when there are no blanks, so scratch is written, and must outlive the result,
// only when blanks were found.
std::string_view SgfValue::compact(std::string& scratch) const {
    bool blanks = false;
    for (char c : raw) blanks = blanks || isSgfBlank(c);
    if (!blanks) return raw;
    scratch.clear();
    for (char c : raw) {
        if (!isSgfBlank(c)) scratch += c;
    }
    return scratch;
}

namespace {

enum CharClass : uint8_t { kOther, kUpper, kLower, kBlank, kBracket, kOpen, kClose, kSemicolon };

// Built at compile time. Bytes that are not listed, including every byte from 128 up, are kOther.
constexpr std::array<uint8_t, 256> kClasses = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<size_t>(c)] = kUpper;
    for (int c = 'a'; c <= 'z'; ++c) t[static_cast<size_t>(c)] = kLower;
    for (char c : {' ', '\r', '\n', '\t'}) t[static_cast<unsigned char>(c)] = kBlank;
    t['['] = kBracket;
    t['('] = kOpen;
    t[')'] = kClose;
    t[';'] = kSemicolon;
    return t;
}();

inline uint8_t classOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }

}  // namespace

SgfLexer::Token SgfLexer::next() {
    const char* base = text_.data();
    const size_t n = text_.size();
    size_t pos = pos_;
    while (pos < n) {
        switch (classOf(base[pos])) {
            case kUpper:
            case kLower: {
                // A run of letters: its upper-case letters form the identifier.
                size_t length = 0;
                bool overflow = false;
                // Lower-case letters are passed over but keep the run going, so "PlayerBlack"
                // gives "PB".
                for (; pos < n; ++pos) {
                    const uint8_t cls = classOf(base[pos]);
                    if (cls == kUpper) {
                        // Up to four upper-case letters are kept. A fifth marks overflow, and such
                        // an identifier is emptied when '[' arrives.
                        if (length < sizeof ident_) ident_[length++] = base[pos];
                        else overflow = true;
                    } else if (cls != kLower) {
                        break;
                    }
                }
                identLength_ = length;
                identOverflow_ = overflow;
                // The run ends at the first non-letter without consuming it, so the outer loop
                // classifies that byte next.
                break;
            }
            case kBlank:
                ++pos;
                break;
            case kBracket:
                // An identifier that did not overflow is kept, so "B [" still gives "B", while a
                // run with no capitals gives "".
                if (identOverflow_) identLength_ = 0;
                identOverflow_ = false;
                // pos_ stays on '[', as takeValue requires.
                pos_ = pos;
                return Token::Property;
            case kOpen:
                identLength_ = 0;
                pos_ = pos + 1;
                return Token::Open;
            case kClose:
                identLength_ = 0;
                pos_ = pos + 1;
                return Token::Close;
            case kSemicolon:
                identLength_ = 0;
                pos_ = pos + 1;
                return Token::Semicolon;
            default:
                // Any other byte, such as a digit, breaks a pending identifier, so "B2[" yields an
                // empty identifier.
                identLength_ = 0;
                identOverflow_ = false;
                ++pos;
        }
    }
    pos_ = pos;
    return Token::End;
}

const char* sgfValueEnd(const char* from, const char* end, bool& escaped) {
    escaped = false;
    // Most values are short ("dd"): look at a few bytes before asking memchr.
    const char* quickEnd = end - from > 8 ? from + 8 : end;
    for (const char* at = from; at < quickEnd; ++at) {
        if (*at == '\\') break;
        if (*at == ']') return at;
    }
    for (const char* at = from; at < end;) {
        const auto* close = static_cast<const char*>(std::memchr(at, ']', static_cast<size_t>(end - at)));
        if (!close) break;
        const char* run = close;
        while (run > from && run[-1] == '\\') --run;
        if ((close - run) % 2 == 0) {
            // escaped is set only once the end is known, by searching the whole value for a
            // backslash.
            escaped = std::memchr(from, '\\', static_cast<size_t>(close - from)) != nullptr;
            return close;
        }
        at = close + 1;
    }
    // No closing bracket: the value runs to the end of the text.
    escaped = std::memchr(from, '\\', static_cast<size_t>(end - from)) != nullptr;
    return end;
}

SgfValue SgfLexer::takeValue() {
    // Valid only right after next() returned Property, atValue() returned true or
    // takeShortIdentifier() succeeded.
    assert(pos_ < text_.size() && text_[pos_] == '[');
    // Taking a value ends any pending identifier.
    identLength_ = 0;
    const char* base = text_.data();
    const char* from = base + pos_ + 1;
    const char* end = base + text_.size();
    SgfValue v;
    const char* close = sgfValueEnd(from, end, v.escaped);
    v.raw = std::string_view(from, static_cast<size_t>(close - from));
    // With no closing bracket the cursor goes to the end, so the next call of next() returns End.
    pos_ = close == end ? text_.size() : static_cast<size_t>(close - base) + 1;
    return v;
}

void SgfLexer::skipBlanks() {
    while (pos_ < text_.size() && isSgfBlank(text_[pos_])) ++pos_;
}

// Used to read further values of a list such as AB[aa][bb]. The blanks are consumed even when it
// returns false.
bool SgfLexer::atValue() {
    skipBlanks();
    return pos_ < text_.size() && text_[pos_] == '[';
}

// The blanks before c are consumed either way. The cursor moves past c only when c, any blanks and
// '[' all match, and then it lands on the '['.
bool SgfLexer::takeShortIdentifier(char c) {
    skipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    size_t at = pos_ + 1;
    while (at < text_.size() && isSgfBlank(text_[at])) ++at;
    if (at >= text_.size() || text_[at] != '[') return false;
    pos_ = at;
    return true;
}

}  // namespace vanto
