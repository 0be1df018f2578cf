/*
 * Turns the variation tree into SGF text on one line. sgfNodeText writes a single point or node
 * item and carries previousType from call to call, so that setup, mark and label points of the
 * same type share one identifier. BranchWriter writes a game or variation item as it stands. It
 * keeps an explicit stack of frames that remember output sizes, so a branch that wrote nothing can
 * be cut back out. fullGameText instead gathers the variations met between points and continues
 * the main line inside an opened "(", then appends the gathered groups in reverse order.
 * sgfSaveText chooses between the layout text and the full text by tree.keepBranchLayout, and
 * saveSgfFile hands the result to writeFileAtomically.
 */
#include "record/sgf_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/atomic_file.h"
#include "record/sgf_coords.h"
#include "record/sgf_text.h"

namespace vanto {

namespace {

// The index is the item's element type (static_cast of e.type), so the order of these identifiers
// must follow that type's numbering.
constexpr std::array<const char*, 10> kTypeIds{"W", "B", "AE", "AB", "AW", "MA", "TR", "SQ", "CR", "LB"};

// Texts the readers give by themselves: not written as names. Later games
// of a collection are numbered ("Game Record1").
bool isDefaultText(std::string_view text) {
    if (text == "Variation" || text == "Game Information" || text == "Node") return true;
    // Only the prefix is checked here, and the loop below allows digits alone. So "Game Record"
    // (nothing left after 11 characters) and "Game Record12" count as defaults, while "Game Record
    // 2" does not, because of the space.
    if (!text.starts_with("Game Record")) return false;
    for (char c : text.substr(11)) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The value is escaped, but the identifier is copied as given. Callers pass fixed SGF identifiers.
void appendValue(std::string& out, const char* id, std::string_view value) {
    out += id;
    out += '[';
    out += escapeSgfValue(value);
    out += ']';
}

// Two letters, column first, then row.
void appendPoint(std::string& out, int x, int y) {
    out += sgfLetter(x);
    out += sgfLetter(y);
}

// Coordinates are 1-based and inclusive. On size 19, (19,19) is on the board and (20,1) is not.
// Pass coordinates fail this test, so callers check for a pass separately.
bool onBoard(int x, int y, int size) { return x >= 1 && y >= 1 && x <= size && y <= size; }

// The comment, name and kept properties of an item that owns a node (any
// item's own comment too).
void appendOwnerProperties(std::string& out, const CVariationTree& tree, ItemHandle owner) {
    const uint32_t id = tree.idOf(owner);
    const std::string comment = tree.commentOf(id);
    if (!comment.empty()) appendValue(out, "C", comment);
    // A point item's name comes from nodeName. Game and variation items use their text, which is
    // left out when it is one of the readers' default texts.
    if (tree.isPointItem(owner)) {
        const std::string name = tree.nodeName(owner);
        if (!name.empty()) appendValue(out, "N", name);
    } else if (const std::string text = tree.text(owner); !isDefaultText(text)) {
        appendValue(out, "N", text);
    }
    // Kept properties are stored as ready SGF text and appended without escaping.
    out += tree.keptProperties(id);
}

// Writes a game or variation item as it stands, without recursion: nested
// variations are kept on an explicit stack.
class BranchWriter {
public:
    // gameRoot: the text of a game's first node, written in place of the
    // plain "(;" and name when the item written is a game.
    BranchWriter(const CVariationTree& tree, std::string& out, std::string gameRoot = {})
        : tree_(tree), out_(out), gameRoot_(std::move(gameRoot)) {}

    // Each frame holds the next child to visit. A frame whose child is kNoItem is closed, and the
    // loop ends when the outermost frame is popped. An item that is neither a game nor has
    // children writes nothing, which gives sgfBranchText its empty result.
    void write(ItemHandle item) {
        // A game without items still has its name and comment to write.
        if (!tree_.hasChildren(item) && tree_.kind(item) != ItemKind::Game) return;
        open(item);
        while (!stack_.empty()) {
            Frame& f = stack_.back();
            if (f.child == kNoItem) {
                close();
                continue;
            }
            const ItemHandle c = f.child;
            // The frame advances before the child is handled. open pushes a frame, which may
            // reallocate the stack and leave f dangling.
            f.child = tree_.nextSibling(c);
            switch (tree_.kind(c)) {
                case ItemKind::Variation:
                    if (tree_.hasChildren(c)) open(c);   // one without items writes nothing
                    break;
                case ItemKind::DiagramMark:
                    // The mark text is held until the next point or node of this same frame and
                    // written after it. Resetting previousType makes that point repeat its
                    // identifier.
                    f.pending = sgfDiagramMarkText(tree_, c);
                    f.previousType = kNoPreviousType;
                    break;
                case ItemKind::Point:
                case ItemKind::Node: {
                    emit(sgfNodeText(tree_, c, f.previousType, size_));
                    if (!f.pending.empty()) {
                        emit(f.pending);
                        // stack_.back() is fetched again after emit rather than reusing f; emit
                        // pushes no frame, so it is the same frame.
                        Frame& top = stack_.back();
                        top.pending.clear();
                        top.previousType = kNoPreviousType;
                    }
                    break;
                }
                default: break;
            }
        }
    }

private:
    // One frame per open "(" branch. The sizes let close drop a branch that wrote nothing and undo
    // the ';' it forced on its parent.
    struct Frame {
        ItemHandle child = kNoItem;
        size_t restoreTo = 0;          // the output size before this branch
        bool parentWasStarted = true;  // the parent's state before this branch
        size_t contentMark = 0;        // the output size while nothing is inside
        bool started = false;          // a node is open (";" written)
        PreviousType previousType = kNoPreviousType;
        std::string pending;
    };

    // Writes into the innermost branch; its first text opens a node.
    void emit(std::string_view text) {
        // Empty node text (for example, an off-board point) must not open a node with a stray ';'.
        if (text.empty()) return;
        Frame& f = stack_.back();
        // A setup or mark point that does not begin a node of its own comes out without ';'. As
        // the first text of a branch it still needs one, as in "(;AB[aa]".
        if (!f.started && text[0] != ';') out_ += ';';
        f.started = true;
        out_ += text;
    }

    void open(ItemHandle item) {
        // The board size is taken only from the outermost item. Nested variations use the same
        // size.
        if (stack_.empty()) size_ = tree_.boardSizeOf(item);
        Frame f;
        f.child = tree_.firstChild(item);
        // The size is recorded before the parent's ';' and this '(' are written, so cutting back
        // removes both.
        f.restoreTo = out_.size();
        if (!stack_.empty()) {
            // A sequence must hold a node before a variation.
            Frame& parent = stack_.back();
            f.parentWasStarted = parent.started;
            // SGF needs at least one node in a sequence before a nested game tree. If the branch
            // is later dropped, parentWasStarted restores the parent's state.
            if (!parent.started) out_ += ';';
            parent.started = true;
        }
        out_ += '(';
        const std::string text = tree_.text(item);
        if (tree_.kind(item) == ItemKind::Game) {
            // The game's first node holds its comment, name and properties.
            f.started = true;
            if (!gameRoot_.empty()) {
                // The root text starts with "(;" (sgfHeader begins that way), so the '(' just
                // written is removed to avoid "((;".
                out_.pop_back();  // the root text opens the game itself
                out_ += gameRoot_;
                // The output size can never equal npos, so close always writes ')' for such a
                // game.
                f.contentMark = std::string::npos;  // a game is always written
            } else {
                out_ += ';';
                f.contentMark = out_.size();
                // The mark is set before the owner properties. A game with a comment, name or kept
                // properties is therefore written, and one with none of these is cut back
                // completely.
                appendOwnerProperties(out_, tree_, item);
            }
        } else {
            // A variation's own name goes into an N[] of its own node, placed before the mark.
            // This is why a named variation with no moves is still dropped.
            if (!isDefaultText(text)) {
                out_ += ';';
                appendValue(out_, "N", text);
                f.started = true;
            }
            // A variation is its moves: one with nothing else inside is left
            // out even when it has a name (it would read back without items).
            f.contentMark = out_.size();
        }
        stack_.push_back(std::move(f));
    }

    void close() {
        // The frame is copied out before pop_back, since its fields are needed after it leaves the
        // stack.
        const Frame f = std::move(stack_.back());
        stack_.pop_back();
        if (out_.size() == f.contentMark) {
            out_.resize(f.restoreTo);   // nothing inside: no "()"
            // The parent gets back its earlier started state, so its next text still opens a node
            // itself.
            if (!stack_.empty()) stack_.back().started = f.parentWasStarted;
            return;
        }
        out_ += ')';
        // After a written variation, the parent's next point must repeat its identifier.
        if (!stack_.empty()) afterVariation(stack_.back());
    }

    // A diagram mark waits for the next point of its sequence: MN is read
    // as a mark before the point just read, never after a variation.
    void afterVariation(Frame& f) { f.previousType = kNoPreviousType; }

    const CVariationTree& tree_;
    std::string& out_;
    std::string gameRoot_;
    // 19 holds only until open sets the size from the first item written.
    int size_ = 19;
    std::vector<Frame> stack_;
};

// For children B[aa], a variation (;W[bb]) and then B[dd], the result is
// "(;root;B[aa](;B[dd])(;W[bb]))". The '(' opened at the variation holds the rest of the main
// line, and the gathered group follows it. Every '(' pushed here is matched by one tail's ')', and
// the game's own ')' is written last.
std::string fullGameText(const CVariationTree& tree, ItemHandle game, bool first) {
    std::string g = sgfGameRootText(tree, game, first);
    const int size = tree.gameInfoOf(game).boardSize;
    std::string collected;                 // variations met since the last point
    std::vector<std::string> tails;        // closed groups, written after the main line
    std::string pending;
    PreviousType previousType = kNoPreviousType;
    bool opened = false;
    for (ItemHandle c = tree.firstChild(game); c != kNoItem; c = tree.nextSibling(c)) {
        switch (tree.kind(c)) {
            case ItemKind::Variation: {
                const std::string branch = sgfBranchText(tree, c);
                // A variation that writes nothing opens no group, so a later point does not start
                // a new sequence for it.
                if (branch.empty()) break;
                collected += branch;
                if (!opened) g += '(';
                opened = true;
                previousType = kNoPreviousType;
                break;
            }
            case ItemKind::DiagramMark:
                pending = sgfDiagramMarkText(tree, c);
                previousType = kNoPreviousType;
                break;
            case ItemKind::Point:
            case ItemKind::Node: {
                const std::string node = sgfNodeText(tree, c, previousType, size);
                // An item that writes nothing and has no waiting mark is passed over. It neither
                // closes the gathered group nor adds a ';'.
                if (node.empty() && pending.empty()) break;
                // Right after '(' the text must begin a node. A setup point that continues a node,
                // or a lone pending mark, gets ';' added here.
                if (opened && (node.empty() || node[0] != ';')) g += ';';
                g += node;
                if (!pending.empty()) {
                    g += pending;
                    pending.clear();
                    previousType = kNoPreviousType;
                }
                if (!collected.empty()) tails.push_back(std::move(collected));
                collected.clear();
                opened = false;
                break;
            }
            default: break;
        }
    }
    if (!collected.empty()) tails.push_back(std::move(collected));
    // A "(" opened for variations that no point followed is not written.
    if (opened) g.pop_back();
    else g += ')';
    // Tails go in reverse, so the innermost sequence closes first and each group's ')' closes the
    // '(' that came before it.
    for (auto it = tails.rbegin(); it != tails.rend(); ++it) {
        g += *it;
        g += ')';
    }
    return g;
}

}  // namespace

// "a]b\c" becomes "a\]b\\c". A kSoftBreak followed by a line break turns back into a backslash,
// and the line break is copied on the next pass. A kSoftBreak with no line break after it is
// copied unchanged.
std::string escapeSgfValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A soft line break goes back as the backslash it was read from.
        if (c == kSoftBreak && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
            out += '\\';
            continue;
        }
        if (c == '\\' || c == ']') out += '\\';
        out += c;
    }
    return out;
}

std::string sgfHeader(const GameInfo& info) {
    // The header leaves the node and the game tree open. Callers append the rest and the closing
    // ')'.
    return "(;SZ[" + std::to_string(info.boardSize) + "]FF[4]" + sgfInfoProperties(info);
}

std::string sgfInfoProperties(const GameInfo& info) {
    std::string out;
    for (const auto& field : gameInfoHeaderFields()) {
        // Each field holds a pointer to a GameInfo string member and its SGF identifier, so one
        // loop covers every header field in its order.
        const std::string& value = info.*field.member;
        if (!value.empty()) appendValue(out, field.sgfId, value);
    }
    return out;
}

std::string sgfOwnerProperties(const CVariationTree& tree, ItemHandle owner) {
    std::string out;
    appendOwnerProperties(out, tree, owner);
    return out;
}

std::string sgfNodeText(const CVariationTree& tree, ItemHandle item, PreviousType& previousType,
                        int boardSize) {
    std::string out;
    // A node item always starts its own node and resets the identifier chain.
    if (tree.kind(item) == ItemKind::Node) {
        out += ';';
        appendOwnerProperties(out, tree, item);
        previousType = kNoPreviousType;
        return out;
    }
    const ElementRecord e = tree.decode(item);
    // An element with a zero coordinate writes nothing and leaves previousType as it was.
    if (e.x == 0 || e.y == 0) return out;
    const std::optional<PointType> type = e.pointType();
    const bool pass = e.x == kPass && e.y == kPass;
    const bool starts = tree.startsNode(item);
    if (type && isMoveType(*type)) {
        // A pass writes an empty value, as in "B[]". A move off the board writes no move text, but
        // its owner properties below are still appended.
        if (pass || onBoard(e.x, e.y, boardSize)) {
            if (starts) out += ';';
            out += kTypeIds[static_cast<size_t>(e.type)];
            out += '[';
            if (!pass) appendPoint(out, e.x, e.y);
            out += ']';
        }
    } else if (type && onBoard(e.x, e.y, boardSize)) {
        // A point that begins a node resets the chain, so its identifier is always written.
        if (starts) {
            out += ';';
            previousType = kNoPreviousType;
        }
        // Same-type points in one node share the identifier: two black setup points give
        // "AB[aa][bb]".
        if (type != previousType) out += kTypeIds[static_cast<size_t>(e.type)];
        out += '[';
        appendPoint(out, e.x, e.y);
        // A label writes its text after a colon, escaped, as in "LB[cc:A]".
        if (type == PointType::Label) {
            out += ':';
            out += escapeSgfValue(tree.labelOf(static_cast<uint32_t>(e.id)));
        }
        out += ']';
    }
    previousType = type;
    // The comment, name and kept properties of the item follow it: the next
    // point repeats its identifier after them.
    const size_t before = out.size();
    appendOwnerProperties(out, tree, item);
    // Once C[], N[] or kept text has been written, a bare "[bb]" would be read as another value of
    // that property. So the next point has to repeat its identifier, for example
    // "AB[aa]C[x]AB[bb]".
    if (out.size() != before) previousType = kNoPreviousType;
    return out;
}

std::string sgfGameRootText(const CVariationTree& tree, ItemHandle game, bool first) {
    std::string out = sgfHeader(tree.gameInfoOf(game));
    // VF[] is written on the first game only, and only when recountVariations is set.
    if (first && tree.recountVariations) out += "VF[]";
    // The game comment shares the first game's node and reads back with it.
    std::string comment = first ? tree.commentOf(0) : std::string();
    comment += tree.commentOf(tree.idOf(game));
    if (!comment.empty()) appendValue(out, "C", comment);
    if (const std::string text = tree.text(game); !isDefaultText(text)) appendValue(out, "N", text);
    out += tree.keptProperties(tree.idOf(game));
    return out;
}

std::string sgfDiagramMarkText(const CVariationTree& tree, ItemHandle mark) {
    // The number is the mark's data value, written in decimal.
    std::string out = "MN[" + std::to_string(tree.data(mark)) + "]";
    // An unnamed mark reads back as one without N[]; writing the default
    // name would give the node a name other programs show.
    if (const std::string text = tree.text(mark); text != kDiagramMarkText) appendValue(out, "N", text);
    return out;
}

std::string sgfBranchText(const CVariationTree& tree, ItemHandle item) {
    std::string out;
    BranchWriter(tree, out).write(item);
    return out;
}

std::string sgfGameText(const CVariationTree& tree, ItemHandle game, std::string rootText) {
    std::string out;
    BranchWriter(tree, out, std::move(rootText)).write(game);
    return out;
}

// With no games, a header-only record "(;SZ[n]FF[4]...)" is written from the tree's game
// information, so the text is never empty.
std::string sgfFullText(const CVariationTree& tree) {
    std::string out;
    bool first = true;
    for (ItemHandle game = tree.firstGame(); game != kNoItem; game = tree.nextSibling(game)) {
        out += fullGameText(tree, game, first);
        first = false;
    }
    if (first) out += sgfHeader(tree.gameInfo()) + ")";
    return out;
}

// At each level the first variation child is held back and the other variations are written in
// place. The walk then goes on with the held variation's children in the same sequence, so its
// moves read back as the main line. The walk ends at a level that has no variation, and each game
// gets a single ')'.
std::string sgfMainLineFirstText(const CVariationTree& tree) {
    std::string out;
    bool first = true;
    for (ItemHandle game = tree.firstGame(); game != kNoItem; game = tree.nextSibling(game)) {
        out += sgfGameRootText(tree, game, first);
        first = false;
        const int size = tree.gameInfoOf(game).boardSize;
        for (ItemHandle item = game; item != kNoItem;) {
            if (item != game) {
                // A held variation's name is written into the current node instead of a node of
                // its own.
                if (const std::string text = tree.text(item); !isDefaultText(text))
                    appendValue(out, "N", text);
            }
            ItemHandle held = kNoItem;
            std::string pending;
            // The mark and the identifier chain start fresh at each level.
            PreviousType previousType = kNoPreviousType;
            for (ItemHandle c = tree.firstChild(item); c != kNoItem; c = tree.nextSibling(c)) {
                switch (tree.kind(c)) {
                    case ItemKind::Variation:
                        if (held == kNoItem) {
                            held = c;
                            break;
                        }
                        {
                            const std::string branch = sgfBranchText(tree, c);
                            // Only a variation that actually wrote text breaks the identifier
                            // chain.
                            if (!branch.empty()) previousType = kNoPreviousType;
                            out += branch;
                        }
                        break;
                    case ItemKind::DiagramMark:
                        pending = sgfDiagramMarkText(tree, c);
                        previousType = kNoPreviousType;
                        break;
                    case ItemKind::Point:
                    case ItemKind::Node:
                        out += sgfNodeText(tree, c, previousType, size);
                        if (!pending.empty()) {
                            out += pending;
                            pending.clear();
                            previousType = kNoPreviousType;
                        }
                        break;
                    default: break;
                }
            }
            item = held;
        }
        out += ')';
    }
    if (first) out += sgfHeader(tree.gameInfo()) + ")";
    return out;
}

std::string sgfLayoutText(const CVariationTree& tree) {
    std::string out;
    bool first = true;
    for (ItemHandle game = tree.firstGame(); game != kNoItem; game = tree.nextSibling(game)) {
        std::string branch;
        // Each game is written through BranchWriter with its root text, so games with nothing in
        // them are still written.
        BranchWriter(tree, branch, sgfGameRootText(tree, game, first)).write(game);
        out += branch;
        first = false;
    }
    if (first) out += sgfHeader(tree.gameInfo()) + ")";
    return out;
}

std::string sgfSaveText(const CVariationTree& tree) {
    return tree.keepBranchLayout ? sgfLayoutText(tree) : sgfFullText(tree);
}

Status saveSgfFile(const CVariationTree& tree, const std::string& path) {
    return writeFileAtomically(path, sgfSaveText(tree));
}

std::string clipboardBranchText(const CVariationTree& tree, ItemHandle item) {
    // The root and items without children give "", so nothing is copied.
    if (item == kNoItem || item == tree.root() || !tree.hasChildren(item)) return {};
    return sgfBranchText(tree, item);
}

std::string clipboardSgfText(const CVariationTree& tree) { return sgfFullText(tree); }

// Labels are never written. A move always starts a node. A setup or mark point starts a node and
// writes its identifier only when its type differs from the previous entry's, so
// "AB[aa][bb];TR[cc]" puts same-type runs in one node. Comments are looked up only for written
// entries whose id is positive.
std::string sgfFlatBody(std::span<const ElementRecord> entries, const IdTextMap& comments, int boardSize) {
    std::string out;
    PreviousType previousType = kNoPreviousType;
    for (const ElementRecord& e : entries) {
        const bool pass = e.x == kPass && e.y == kPass;
        const std::optional<PointType> type = e.pointType();
        const bool written =
            (e.isMove() && pass) || (type && type != PointType::Label && onBoard(e.x, e.y, boardSize));
        if (written && e.isMove()) {
            out += ';';
            out += kTypeIds[static_cast<size_t>(e.type)];
            out += '[';
            if (!pass) appendPoint(out, e.x, e.y);
            out += ']';
        } else if (written) {
            if (type != previousType) {
                out += ';';
                out += kTypeIds[static_cast<size_t>(e.type)];
            }
            out += '[';
            appendPoint(out, e.x, e.y);
            out += ']';
        }
        if (written && e.id > 0) {
            const std::string comment = comments.get(static_cast<uint32_t>(e.id));
            if (!comment.empty()) appendValue(out, "C", comment);
        }
        // The type is recorded even for entries that were not written. A move's type therefore
        // makes the next setup point start a new node.
        previousType = type;
    }
    out += ')';
    return out;
}

// The header leaves "(;" open, and the body's final ')' closes it.
std::string sgfFlatText(const GameInfo& info, std::span<const ElementRecord> entries, const IdTextMap& comments) {
    return sgfHeader(info) + sgfFlatBody(entries, comments, info.boardSize);
}

}  // namespace vanto
