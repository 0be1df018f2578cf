#pragma once
// The tokenizer under the SGF readers. It never fails: characters that fit
// nothing are passed over. A property identifier is a whole run of letters
// directly (blanks allowed) before '['; its upper-case letters form the
// identifier, so the long mixed-case names of old SGF versions ("SiZe",
// "PlayerBlack") read as their short forms and a "TB" is never a "B".
// Values run to the first ']' that is not escaped by a backslash, or to the
// end of the text.

#include <cstddef>
#include <string>
#include <string_view>

namespace vanto {

inline bool isSgfBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }
// A byte that can stand in a point value as it is: no blank, bracket or
// backslash.
inline bool plainValueByte(char c) { return !isSgfBlank(c) && c != '[' && c != ']' && c != '\\'; }

struct SgfValue {
    std::string_view raw;      // between the brackets, escapes kept
    bool escaped = false;      // raw holds a backslash
    std::string text() const;  // escapes removed
    void appendText(std::string& out) const;  // text() appended to out
    // Raw bytes without CR, LF, space and tab (for points and numbers).
    std::string_view compact(std::string& scratch) const;
};

// The ']' that closes a value whose text starts at from (the first one no
// backslash escapes), or end when the text ends first; escaped tells
// whether the value holds a backslash.
const char* sgfValueEnd(const char* from, const char* end, bool& escaped);

class SgfLexer {
public:
    enum class Token { End, Open, Close, Semicolon, Property };

    explicit SgfLexer(std::string_view text) : text_(text) {}

    // The next token. After Property the cursor stands on the value's '['
    // and identifier() holds the identifier ("" when it had no upper-case
    // letter or more than four).
    Token next();
    std::string_view identifier() const { return {ident_, identLength_}; }

    // The value at the cursor (which must be on '['); the cursor moves past
    // its closing bracket.
    SgfValue takeValue();
    // Directly after a ';': when "B[xy]" or "W[xy]" follows with two bytes
    // that are no blank, bracket or backslash, consumes it, points value at
    // xy in the text and returns 'B' or 'W'; otherwise returns 0 and
    // consumes nothing.
    char takePlainMove(std::string_view& value) {
        if (text_.size() - pos_ < 5) return 0;
        const char* p = text_.data() + pos_;
        if ((p[0] != 'B' && p[0] != 'W') || p[1] != '[' || p[4] != ']') return 0;
        if (!plainValueByte(p[2]) || !plainValueByte(p[3])) return 0;
        value = std::string_view(p + 2, 2);
        identLength_ = 0;
        identOverflow_ = false;
        pos_ += 5;
        return p[0];
    }
    // True (and the ';' consumed, as next() would) when ';' stands right at
    // the cursor.
    bool takeSemicolon() {
        if (pos_ >= text_.size() || text_[pos_] != ';') return false;
        ++pos_;
        identLength_ = 0;
        return true;
    }
    // Skips blanks; true when a further value follows.
    bool atValue();
    // True (and the identifier consumed) when blanks, then the one-letter
    // identifier c, then blanks and '[' follow.
    bool takeShortIdentifier(char c);

    // The text from the cursor on, for a caller that reads a run of it
    // itself, and the step over what it read (no identifier may be open at
    // the end of it).
    std::string_view rest() const { return text_.substr(pos_); }
    void skip(size_t count) {
        pos_ += count;
        identLength_ = 0;
        identOverflow_ = false;
    }

    size_t position() const { return pos_; }
    std::string_view text() const { return text_; }

private:
    void skipBlanks();

    std::string_view text_;
    size_t pos_ = 0;
    char ident_[4] = {};
    size_t identLength_ = 0;
    bool identOverflow_ = false;
};

}  // namespace vanto
