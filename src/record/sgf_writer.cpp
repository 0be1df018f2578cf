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

namespace vanto {

namespace {

constexpr std::array<const char*, 10> kTypeIds{"W", "B", "AE", "AB", "AW", "MA", "TR", "SQ", "CR", "LB"};

// Texts the readers give by themselves: not written as names. Later games
// of a collection are numbered ("Game Record1").
bool isDefaultText(std::string_view text) {
    if (text == "Variation" || text == "Game Information") return true;
    if (!text.starts_with("Game Record")) return false;
    for (char c : text.substr(11)) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

void appendValue(std::string& out, const char* id, std::string_view value) {
    out += id;
    out += '[';
    out += escapeSgfValue(value);
    out += ']';
}

void appendPoint(std::string& out, int x, int y) {
    out += sgfLetter(x);
    out += sgfLetter(y);
}

bool onBoard(int x, int y, int size) { return x >= 1 && y >= 1 && x <= size && y <= size; }

// Writes a game or variation item as it stands, without recursion: nested
// variations are kept on an explicit stack.
class BranchWriter {
public:
    BranchWriter(const CVariationTree& tree, std::string& out, bool gameComment = true)
        : tree_(tree), out_(out), gameComment_(gameComment) {}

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
            f.child = tree_.nextSibling(c);
            switch (tree_.kind(c)) {
                case ItemKind::Variation:
                    if (tree_.hasChildren(c)) open(c);   // one without items writes nothing
                    break;
                case ItemKind::DiagramMark:
                    f.pending = sgfDiagramMarkText(tree_, c);
                    f.previousType = kNoPreviousType;
                    break;
                case ItemKind::Point: {
                    emit(sgfNodeText(tree_, c, f.previousType));
                    if (!f.pending.empty()) {
                        emit(f.pending);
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
        if (text.empty()) return;
        Frame& f = stack_.back();
        if (!f.started && text[0] != ';') out_ += ';';
        f.started = true;
        out_ += text;
    }

    void open(ItemHandle item) {
        Frame f;
        f.child = tree_.firstChild(item);
        f.restoreTo = out_.size();
        if (!stack_.empty()) {
            // A sequence must hold a node before a variation.
            Frame& parent = stack_.back();
            f.parentWasStarted = parent.started;
            if (!parent.started) out_ += ';';
            parent.started = true;
        }
        out_ += '(';
        const std::string text = tree_.text(item);
        if (tree_.kind(item) == ItemKind::Game) {
            // The game's first node holds its comment and name.
            out_ += ';';
            f.started = true;
            f.contentMark = out_.size();
            if (gameComment_) {
                const std::string comment = tree_.commentOf(tree_.idOf(item));
                if (!comment.empty()) appendValue(out_, "C", comment);
            }
            if (!isDefaultText(text)) appendValue(out_, "N", text);
        } else {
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
        const Frame f = std::move(stack_.back());
        stack_.pop_back();
        if (out_.size() == f.contentMark) {
            out_.resize(f.restoreTo);   // nothing inside: no "()"
            if (!stack_.empty()) stack_.back().started = f.parentWasStarted;
            return;
        }
        out_ += ')';
        if (!stack_.empty()) afterVariation(stack_.back());
    }

    // A diagram mark waits for the next point of its sequence: MN is read
    // as a mark before the point just read, never after a variation.
    void afterVariation(Frame& f) { f.previousType = kNoPreviousType; }

    const CVariationTree& tree_;
    std::string& out_;
    bool gameComment_;
    std::vector<Frame> stack_;
};

// What follows the header: VF[] for the move-number mode, then the game
// comment joined with the first game's own (they share the header's node
// and read back as one comment).
std::string gameCommentPrefix(const CVariationTree& tree) {
    std::string out = tree.recountVariations ? "VF[]" : "";
    std::string comment = tree.commentOf(0);
    if (const ItemHandle game = tree.firstGame(); game != kNoItem) comment += tree.commentOf(tree.idOf(game));
    if (!comment.empty()) appendValue(out, "C", comment);
    return out;
}

std::string fullGameText(const CVariationTree& tree, ItemHandle game, bool first) {
    std::string g = first ? "" : "(;";
    // Comment, then name: the same order as the branch text.
    const std::string comment = first ? std::string() : tree.commentOf(tree.idOf(game));
    if (!comment.empty()) appendValue(g, "C", comment);
    const std::string text = tree.text(game);
    if (!isDefaultText(text)) appendValue(g, "N", text);
    std::string collected;                 // variations met since the last point
    std::vector<std::string> tails;        // closed groups, written after the main line
    std::string pending;
    PreviousType previousType = kNoPreviousType;
    bool opened = false;
    for (ItemHandle c = tree.firstChild(game); c != kNoItem; c = tree.nextSibling(c)) {
        switch (tree.kind(c)) {
            case ItemKind::Variation: {
                const std::string branch = sgfBranchText(tree, c);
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
            case ItemKind::Point: {
                const std::string node = sgfNodeText(tree, c, previousType);
                if (node.empty() && pending.empty()) break;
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
    for (auto it = tails.rbegin(); it != tails.rend(); ++it) {
        g += *it;
        g += ')';
    }
    return g;
}

}  // namespace

std::string escapeSgfValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == ']') out += '\\';
        out += c;
    }
    return out;
}

std::string sgfHeader(const GameInfo& info) {
    std::string out = "(;SZ[" + std::to_string(info.boardSize) + "]FF[4]";
    for (const auto& field : gameInfoHeaderFields()) {
        const std::string& value = info.*field.member;
        if (!value.empty()) appendValue(out, field.sgfId, value);
    }
    return out;
}

std::string sgfNodeText(const CVariationTree& tree, ItemHandle item, PreviousType& previousType) {
    std::string out;
    const ElementRecord e = tree.decode(item);
    if (e.x == 0 || e.y == 0) return out;
    const std::optional<PointType> type = e.pointType();
    const int size = tree.boardSize();
    const bool pass = e.x == kPass && e.y == kPass;
    if (type && isMoveType(*type)) {
        if (pass || onBoard(e.x, e.y, size)) {
            out += ';';
            out += kTypeIds[static_cast<size_t>(e.type)];
            out += '[';
            if (!pass) appendPoint(out, e.x, e.y);
            out += ']';
        }
    } else if (type && onBoard(e.x, e.y, size)) {
        if (type != previousType) out += kTypeIds[static_cast<size_t>(e.type)];
        out += '[';
        appendPoint(out, e.x, e.y);
        if (type == PointType::Label) {
            out += ':';
            out += escapeSgfValue(tree.labelOf(static_cast<uint32_t>(e.id)));
        }
        out += ']';
    }
    if (e.id != 0) {
        const std::string comment = tree.commentOf(static_cast<uint32_t>(e.id));
        if (!comment.empty()) appendValue(out, "C", comment);
    }
    previousType = type;
    const std::string text = tree.text(item);
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
        appendValue(out, "N", std::string_view(text).substr(colon + 1));
        // A name ends a value list: the next point repeats its identifier.
        previousType = kNoPreviousType;
    }
    return out;
}

std::string sgfDiagramMarkText(const CVariationTree& tree, ItemHandle mark) {
    std::string out = "MN[" + std::to_string(tree.data(mark)) + "]";
    appendValue(out, "N", tree.text(mark));
    return out;
}

std::string sgfBranchText(const CVariationTree& tree, ItemHandle item) {
    std::string out;
    BranchWriter(tree, out).write(item);
    return out;
}

std::string sgfFullText(const CVariationTree& tree) {
    std::string out = sgfHeader(tree.gameInfo()) + gameCommentPrefix(tree);
    bool first = true;
    for (ItemHandle game = tree.firstGame(); game != kNoItem; game = tree.nextSibling(game)) {
        out += fullGameText(tree, game, first);
        first = false;
    }
    if (first) out += ')';
    return out;
}

std::string sgfMainLineFirstText(const CVariationTree& tree) {
    std::string out = sgfHeader(tree.gameInfo());
    if (tree.recountVariations) out += "VF[]";
    bool first = true;
    for (ItemHandle game = tree.firstGame(); game != kNoItem; game = tree.nextSibling(game)) {
        if (!first) out += "(;";
        std::string comment = first ? tree.commentOf(0) : std::string();
        comment += tree.commentOf(tree.idOf(game));
        if (!comment.empty()) appendValue(out, "C", comment);
        first = false;
        for (ItemHandle item = game; item != kNoItem;) {
            const std::string text = tree.text(item);
            if (!isDefaultText(text)) appendValue(out, "N", text);
            ItemHandle held = kNoItem;
            std::string pending;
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
                        if (!branch.empty()) previousType = kNoPreviousType;
                        out += branch;
                    }
                        break;
                    case ItemKind::DiagramMark:
                        pending = sgfDiagramMarkText(tree, c);
                        previousType = kNoPreviousType;
                        break;
                    case ItemKind::Point:
                        out += sgfNodeText(tree, c, previousType);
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
    if (first) out += ')';
    return out;
}

std::string sgfLayoutText(const CVariationTree& tree) {
    std::string out = sgfHeader(tree.gameInfo()) + gameCommentPrefix(tree);
    bool first = true;
    for (ItemHandle game = tree.firstGame(); game != kNoItem; game = tree.nextSibling(game)) {
        std::string branch;
        BranchWriter(tree, branch, !first).write(game);
        if (first) {
            // The header opened the first game's node already.
            out += branch.empty() ? ")" : std::string_view(branch).substr(2);
            first = false;
        } else {
            out += branch.empty() ? "(;)" : branch;
        }
    }
    if (first) out += ')';
    return out;
}

std::string sgfSaveText(const CVariationTree& tree) {
    return tree.keepBranchLayout ? sgfLayoutText(tree) : sgfFullText(tree);
}

Status saveSgfFile(const CVariationTree& tree, const std::string& path) {
    return writeFileAtomically(path, sgfSaveText(tree));
}

std::string clipboardBranchText(const CVariationTree& tree, ItemHandle item) {
    if (item == kNoItem || item == tree.root() || !tree.hasChildren(item)) return {};
    return sgfBranchText(tree, item);
}

std::string clipboardSgfText(const CVariationTree& tree) { return sgfFullText(tree); }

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
        previousType = type;
    }
    out += ')';
    return out;
}

std::string sgfFlatText(const GameInfo& info, std::span<const ElementRecord> entries, const IdTextMap& comments) {
    return sgfHeader(info) + sgfFlatBody(entries, comments, info.boardSize);
}

}  // namespace vanto
