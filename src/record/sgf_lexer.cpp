#include "record/sgf_lexer.h"

#include <cassert>
#include <cstring>

namespace vanto {

std::string SgfValue::text() const {
    if (!escaped) return std::string(raw);
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\') {
            if (++i == raw.size()) break;
        }
        out += raw[i];
    }
    return out;
}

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

SgfLexer::Token SgfLexer::next() {
    bool inRun = false;
    const size_t n = text_.size();
    while (pos_ < n) {
        const char c = text_[pos_];
        if (c >= 'A' && c <= 'Z') {
            if (!inRun) {
                identLength_ = 0;
                identOverflow_ = false;
                inRun = true;
            }
            if (identLength_ < sizeof ident_) ident_[identLength_++] = c;
            else identOverflow_ = true;
            ++pos_;
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            if (!inRun) {
                identLength_ = 0;
                identOverflow_ = false;
                inRun = true;
            }
            ++pos_;
            continue;
        }
        inRun = false;
        if (isSgfBlank(c)) {
            ++pos_;
            continue;
        }
        switch (c) {
            case '[':
                if (identOverflow_) identLength_ = 0;
                identOverflow_ = false;
                return Token::Property;
            case '(':
                identLength_ = 0;
                ++pos_;
                return Token::Open;
            case ')':
                identLength_ = 0;
                ++pos_;
                return Token::Close;
            case ';':
                identLength_ = 0;
                ++pos_;
                return Token::Semicolon;
            default:
                identLength_ = 0;
                identOverflow_ = false;
                ++pos_;
        }
    }
    return Token::End;
}

SgfValue SgfLexer::takeValue() {
    assert(pos_ < text_.size() && text_[pos_] == '[');
    identLength_ = 0;
    const size_t start = pos_ + 1;
    const size_t n = text_.size();
    const char* base = text_.data();
    // Most values are short ("dd"): look at a few bytes before asking memchr.
    for (size_t at = start; at < n && at < start + 8; ++at) {
        const char c = base[at];
        if (c == '\\') break;
        if (c == ']') {
            SgfValue v;
            v.raw = text_.substr(start, at - start);
            pos_ = at + 1;
            return v;
        }
    }
    size_t from = start;
    while (from < n) {
        const void* hit = std::memchr(base + from, ']', n - from);
        if (!hit) break;
        const size_t close = static_cast<size_t>(static_cast<const char*>(hit) - base);
        size_t backslashes = 0;
        while (close - backslashes > start && base[close - backslashes - 1] == '\\') ++backslashes;
        if (backslashes % 2 == 0) {
            SgfValue v;
            v.raw = text_.substr(start, close - start);
            v.escaped = std::memchr(v.raw.data(), '\\', v.raw.size()) != nullptr;
            pos_ = close + 1;
            return v;
        }
        from = close + 1;
    }
    // No closing bracket: the value runs to the end of the text.
    SgfValue v;
    v.raw = text_.substr(start < n ? start : n);
    v.escaped = std::memchr(v.raw.data(), '\\', v.raw.size()) != nullptr;
    pos_ = n;
    return v;
}

void SgfLexer::skipBlanks() {
    while (pos_ < text_.size() && isSgfBlank(text_[pos_])) ++pos_;
}

bool SgfLexer::atValue() {
    skipBlanks();
    return pos_ < text_.size() && text_[pos_] == '[';
}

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
