/*
 * Reads the oldest SGF dialect by sliding an eight-character window over the text and acting when
 * the window ends in a known long name. The matching handler then reads the values right after it.
 * Parentheses open games and variations, while stones, labels and comments become items of the
 * CVariationTree, and the number of point items is returned. The cursor pos_ is shared by the loop
 * in run() and by the handlers, which move it past what they consumed.
 */
#include "record/sgf_legacy_reader.h"

#include <array>
#include <cstring>
#include <string>

namespace vanto {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-insensitive: does the window end with word?
bool endsWith(const std::string& window, std::string_view word) {
    if (window.size() < word.size()) return false;
    const size_t at = window.size() - word.size();
    for (size_t i = 0; i < word.size(); ++i) {
        if (lower(window[at + i]) != lower(word[i])) return false;
    }
    return true;
}

class LegacyReader {
public:
    LegacyReader(std::string_view text, CVariationTree& tree) : text_(text), tree_(tree) {}

    // root_, parent_ and last_ all start at the new root, so points before the first '(' are
    // dropped by add().
    size_t run() {
        tree_.clear();
        root_ = parent_ = last_ = tree_.addRoot();
        for (pos_ = 0; pos_ < text_.size(); ++pos_) step(text_[pos_]);
        return items_;
    }

private:
    enum class Action { None, AddBlack, AddWhite, Comment, Black, White, Label };

    void step(char c) {
        if (c == '\r' || c == '\n' || c == ' ') return;
        if (c == '(') {
            // A '(' at top level starts a game and any deeper '(' starts a variation under the
            // current parent. The new item becomes both the parent and the last item.
            parent_ = last_ = parent_ == root_ ? tree_.addGame("Game Record") : tree_.addVariation(parent_);
        } else if (c == ')') {
            // A ')' at top level is ignored, so the parent never climbs above the root.
            if (parent_ != root_) parent_ = tree_.parent(parent_);
        }
        window_ += c;
        // Eight characters hold the longest names, "AddBlack", "AddWhite" and "Comment[".
        if (window_.size() > 8) window_.erase(0, 1);
        const Action action = match();
        if (action == Action::None) return;
        // Clearing the window keeps one name from matching twice and keeps the handler's values
        // from feeding the next match.
        window_.clear();
        // The handlers start reading after the matched character. The decrement after them offsets
        // run()'s ++pos_, so the loop resumes exactly where the handler stopped.
        ++pos_;
        switch (action) {
            case Action::AddBlack: pointList(PointType::AddBlack); break;
            case Action::AddWhite: pointList(PointType::AddWhite); break;
            case Action::Comment: comment(); break;
            case Action::Black: move(PointType::BlackMove); break;
            case Action::White: move(PointType::WhiteMove); break;
            case Action::Label: labels(); break;
            case Action::None: break;
        }
        --pos_;   // the loop advances
    }

    Action match() const {
        if (endsWith(window_, "AddBlack")) return Action::AddBlack;
        if (endsWith(window_, "AddWhite")) return Action::AddWhite;
        if (endsWith(window_, "Comment[")) return Action::Comment;
        // "AddBlack" is tested first because it also ends in "Black". The "yer" checks keep
        // "PlayerBlack" and "PlayerWhite" from being read as moves.
        if (endsWith(window_, "Black") && !endsWith(window_, "yerBlack")) return Action::Black;
        if (endsWith(window_, "White") && !endsWith(window_, "yerWhite")) return Action::White;
        // Only the tail of "Letter" is matched, in any case.
        if (endsWith(window_, "etter")) return Action::Label;
        return Action::None;
    }

    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\r' || text_[pos_] == '\n')) ++pos_;
    }

    static int line(char c) { return c >= 'a' && c <= 's' ? c - 'a' + 1 : 0; }

    // "[xy]" at the cursor: the point, or (0, 0) without moving.
    bool point(int& x, int& y) {
        skipBlanks();
        // A point is exactly the four bytes "[xy]", so "[]", "[tt]" and longer values fail. On
        // failure the cursor stays just past the skipped blanks.
        if (pos_ + 4 > text_.size() || text_[pos_] != '[' || text_[pos_ + 3] != ']') return false;
        x = line(text_[pos_ + 1]);
        y = line(text_[pos_ + 2]);
        if (!x || !y) return false;
        pos_ += 4;
        return true;
    }

    void add(int x, int y, PointType type) {
        // Points outside any game are dropped and are not counted.
        if (parent_ == root_) return;
        last_ = tree_.addPoint(x, y, type, parent_);
        ++items_;
    }

    void move(PointType type) {
        int x = 0, y = 0;
        // Only the first point is taken, and a move without a valid point adds nothing.
        if (point(x, y)) add(x, y, type);
    }

    void pointList(PointType type) {
        int x = 0, y = 0;
        while (point(x, y)) add(x, y, type);
    }

    void labels() {
        for (;;) {
            skipBlanks();
            // Each value must be "xy:text" with x and y in a to s. The loop ends at the first
            // value that is not, leaving the cursor on its '['.
            if (pos_ + 4 > text_.size() || text_[pos_] != '[') return;
            const void* hit = std::memchr(text_.data() + pos_, ']', text_.size() - pos_);
            if (!hit) return;
            const size_t close = static_cast<size_t>(static_cast<const char*>(hit) - text_.data());
            const std::string_view value = text_.substr(pos_ + 1, close - pos_ - 1);
            if (value.size() < 3 || value[2] != ':' || !line(value[0]) || !line(value[1])) return;
            pos_ = close + 1;
            // Outside a game the value is consumed but not added.
            if (parent_ == root_) continue;
            add(line(value[0]), line(value[1]), PointType::Label);
            // The label text is stored under the id of the point item just added.
            tree_.labels().set(tree_.idOf(last_), std::string(value.substr(3)));
        }
    }

    void comment() {
        const void* hit = std::memchr(text_.data() + pos_, ']', text_.size() - pos_);
        const size_t close = hit ? static_cast<size_t>(static_cast<const char*>(hit) - text_.data()) : text_.size();
        std::string body;
        for (size_t i = pos_; i < close; ++i) {
            // A bare LF gets a CR before it, and an existing CR LF is kept as it is, so "a\nb"
            // becomes "a\r\nb".
            if (text_[i] == '\n' && (i == pos_ || text_[i - 1] != '\r')) body += '\r';
            body += text_[i];
        }
        // A missing ']' consumes the text to its end.
        pos_ = close < text_.size() ? close + 1 : close;
        if (body.empty()) return;
        const ItemKind kind = tree_.kind(last_);
        // The comment attaches to the last item when that item is a game or a point. For any other
        // kind, such as the root, key 0 is used.
        const uint32_t key = kind == ItemKind::Game || kind == ItemKind::Point ? tree_.idOf(last_) : 0;
        tree_.comments().append(key, body);
    }

    std::string_view text_;
    CVariationTree& tree_;
    size_t pos_ = 0;
    std::string window_;
    ItemHandle root_ = kNoItem, parent_ = kNoItem, last_ = kNoItem;
    size_t items_ = 0;
};

}  // namespace

size_t readSgfLegacy(std::string_view text, CVariationTree& tree) {
    LegacyReader reader(text, tree);
    return reader.run();
}

}  // namespace vanto
