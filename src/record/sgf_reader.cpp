#include "record/sgf_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

#include "record/sgf_coords.h"
#include "record/sgf_lexer.h"

namespace vanto {

namespace {

// Fixed phrases that annotation properties append to the comment.
struct Annotation {
    const char* id;
    const char* onEmpty;   // value [] (DO, IT)
    const char* onOne;     // value [1]
    const char* onTwo;     // value [2]
};

constexpr std::array<Annotation, 9> kAnnotations{{
    {"DO", "Move in doubt\r\n", nullptr, nullptr},
    {"IT", "Interesting move\r\n", nullptr, nullptr},
    {"GB", nullptr, "In black Favor\r\n", "Black Favor\r\n"},
    {"GW", nullptr, "In white favor\r\n", "White Favor\r\n"},
    {"BM", nullptr, "Bad move\r\n", "Bad Move\r\n"},
    {"TE", nullptr, "Local point good move\r\n", "Local point good move\r\n"},
    {"DM", nullptr, "Situation is running smooth so far\r\n", "Situation is running smooth sofar\r\n"},
    {"UC", nullptr, "Difficult to judge situation favor which size\r\n",
     "Situation now is entry into cticial phase\r\n"},
    {"HO", nullptr, "Situation now entry into important phase\r\n", nullptr},
}};

struct ListType {
    const char* id;
    PointType type;
};

constexpr std::array<ListType, 7> kPointLists{{
    {"AB", PointType::AddBlack},
    {"AW", PointType::AddWhite},
    {"AE", PointType::Erase},
    {"MA", PointType::MarkX},
    {"TR", PointType::MarkTriangle},
    {"SQ", PointType::MarkSquare},
    {"CR", PointType::MarkCircle},
}};

constexpr const char* kDiagramMarkText = "Turn to next diagram";

class SgfReader {
public:
    SgfReader(std::string_view text, CVariationTree& tree, GameInfo& info, SgfReadMode mode,
              ItemHandle target)
        : lexer_(text), tree_(tree), info_(info), mode_(mode), target_(target) {}

    SgfReadStats run();

private:
    using Handler = void (SgfReader::*)(std::string_view id);
    struct Entry {
        const char* id;
        Handler handler;
        bool fileOnly;    // game information: file reader, first game only
    };
    static const std::vector<Entry>& table();
    static const std::vector<int16_t>& index();
    const Entry* find(std::string_view id) const;
    const Entry* entries_ = table().data();
    const int16_t* index_ = index().data();

    void open();
    void close();
    void property();

    void readPlainMoves();
    void onMove(std::string_view id);
    void addMove(PointType type, std::string_view value);
    void beginToken();
    void onPointList(std::string_view id);
    void onLabels(std::string_view id);
    void onComment(std::string_view id);
    void onName(std::string_view id);
    void onSize(std::string_view id);
    void onRecount(std::string_view id);
    void onDiagramBreak(std::string_view id);
    void onDiagramMark(std::string_view id);
    void onGameInfo(std::string_view id);
    void onAnnotation(std::string_view id);

    void readComment();
    void appendComment(std::string_view text);
    void addListValue(PointType type, const SgfValue& value);
    ItemHandle addPoint(int x, int y, PointType type);
    uint32_t commentKey(ItemHandle item) const;
    int coordinate(char c) const;
    void retextMixedSizes();

    SgfLexer lexer_;
    CVariationTree& tree_;
    GameInfo& info_;
    SgfReadMode mode_;
    ItemHandle target_;
    ItemHandle root_ = kNoItem;
    ItemHandle stopAt_ = kNoItem;       // ')' never climbs above this
    ItemHandle parent_ = kNoItem;       // receives new items
    ItemHandle last_ = kNoItem;         // comments and names attach here
    ItemHandle marker_ = kNoItem;       // diagram mark of the property just read
    ItemHandle nameTarget_ = kNoItem;   // marker_ as seen by the current property
    bool swallowName_ = false;          // an MN that made no mark: its N goes too
    bool swallowThisName_ = false;      // swallowName_ as seen by the current property
    uint32_t serialAtStart_ = 0;        // ids above it belong to items of this read
    uint32_t lastCommentKey_ = 0;       // the key the last comment went to
    bool skipFirstOpen_ = false;
    bool afterFirstClose_ = false;
    int gameCount_ = 0;
    SgfReadStats stats_;
    std::string scratch_;
    // Board size in force at each point item, for collections that mix sizes.
    // Items of a fresh tree get rising handles, so a run of points made
    // under one size is a range of handles.
    struct SizeRun { ItemHandle firstItem; int size; };
    std::vector<SizeRun> sizeRuns_;
};

const std::vector<SgfReader::Entry>& SgfReader::table() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> t{
            {"VF", &SgfReader::onRecount, false},
            {"SZ", &SgfReader::onSize, false},
            {"RF", &SgfReader::onDiagramBreak, false},
            {"MN", &SgfReader::onDiagramMark, false},
            {"W", &SgfReader::onMove, false},
            {"B", &SgfReader::onMove, false},
            {"C", &SgfReader::onComment, false},
            {"LB", &SgfReader::onLabels, false},
            {"N", &SgfReader::onName, false},
        };
        for (const auto& list : kPointLists) t.push_back({list.id, &SgfReader::onPointList, false});
        for (const auto& field : gameInfoHeaderFields())
            t.push_back({field.sgfId, &SgfReader::onGameInfo, true});
        for (const auto& a : kAnnotations) t.push_back({a.id, &SgfReader::onAnnotation, false});
        return t;
    }();
    return entries;
}

// Identifiers of one or two upper-case letters, indexed for a direct lookup.
size_t identifierIndex(std::string_view id) {
    const size_t first = static_cast<size_t>(id[0] - 'A');
    const size_t second = id.size() == 2 ? static_cast<size_t>(id[1] - 'A') + 1 : 0;
    return first * 27 + second;
}

const std::vector<int16_t>& SgfReader::index() {
    static const std::vector<int16_t> slots = [] {
        std::vector<int16_t> t(26 * 27, -1);
        const auto& entries = table();
        for (size_t i = 0; i < entries.size(); ++i) t[identifierIndex(entries[i].id)] = static_cast<int16_t>(i);
        return t;
    }();
    return slots;
}

const SgfReader::Entry* SgfReader::find(std::string_view id) const {
    if (id.empty() || id.size() > 2) return nullptr;
    const int16_t slot = index_[identifierIndex(id)];
    if (slot < 0) return nullptr;
    const Entry& e = entries_[static_cast<size_t>(slot)];
    if (e.fileOnly && (mode_ != SgfReadMode::File || afterFirstClose_)) return nullptr;
    return &e;
}

SgfReadStats SgfReader::run() {
    if (target_ != kNoItem) {
        root_ = tree_.root();
        parent_ = last_ = stopAt_ = target_;
        skipFirstOpen_ = true;
        info_.boardSize = tree_.boardSize();   // pasted text keeps the board's size
    } else {
        tree_.clear();
        tree_.gameInfo().boardSize = info_.boardSize;
        root_ = parent_ = last_ = stopAt_ = tree_.addRoot();
    }
    serialAtStart_ = tree_.serialCounter();
    // A move takes at least six bytes (";B[dd]"), so this is room for a
    // record of moves without growing. Reserved memory that is never
    // touched costs nothing; lists of points may still make the tree grow.
    tree_.reserve(lexer_.text().size() / 6 + 2);
    for (;;) {
        const SgfLexer::Token token = lexer_.next();
        if (token == SgfLexer::Token::End) break;
        beginToken();
        switch (token) {
            case SgfLexer::Token::Open: open(); break;
            case SgfLexer::Token::Close: close(); break;
            case SgfLexer::Token::Property: property(); break;
            case SgfLexer::Token::Semicolon:
                readPlainMoves();
                break;
            default: break;
        }
    }
    if (target_ == kNoItem) retextMixedSizes();
    tree_.gameInfo().copyFrom(info_);
    return stats_;
}

// What one property may hand to the next ends with each token.
void SgfReader::beginToken() {
    nameTarget_ = marker_;
    marker_ = kNoItem;
    swallowThisName_ = swallowName_;
    swallowName_ = false;
}

void SgfReader::open() {
    if (skipFirstOpen_) {
        skipFirstOpen_ = false;
        return;
    }
    if (parent_ == root_) {
        std::string name = "Game Record";
        if (gameCount_ > 0) name += std::to_string(gameCount_);
        ++gameCount_;
        parent_ = last_ = tree_.addGame(name);
    } else {
        parent_ = last_ = tree_.addVariation(parent_);
    }
}

void SgfReader::close() {
    afterFirstClose_ = true;
    if (parent_ != stopAt_ && parent_ != root_) parent_ = tree_.parent(parent_);
}

void SgfReader::property() {
    const std::string_view id = lexer_.identifier();
    const Entry* entry = find(id);
    if (!entry) {
        lexer_.takeValue();   // not ours: skipped whole
        return;
    }
    ++stats_.properties;
    (this->*entry->handler)(id);
}

int SgfReader::coordinate(char c) const {
    const int v = sgfCoordinate(c);
    return v <= info_.boardSize ? v : 0;
}

ItemHandle SgfReader::addPoint(int x, int y, PointType type) {
    if (parent_ == root_) return kNoItem;   // outside any game
    const bool newRun = sizeRuns_.empty() || sizeRuns_.back().size != info_.boardSize;
    last_ = tree_.appendPoint(x, y, type, parent_);
    if (newRun) sizeRuns_.push_back({last_, info_.boardSize});
    ++stats_.items;
    return last_;
}

uint32_t SgfReader::commentKey(ItemHandle item) const {
    const ItemKind kind = tree_.kind(item);
    return kind == ItemKind::Game || kind == ItemKind::Point ? tree_.idOf(item) : 0;
}

// Most nodes are a plain move, and most moves follow one another directly
// (";B[pd];W[dp]"): read them without the dispatch. Stops at anything else,
// with the cursor after the last ';' taken.
void SgfReader::readPlainMoves() {
    std::string_view value;
    while (const char color = lexer_.takePlainMove(value)) {
        beginToken();
        ++stats_.properties;
        addMove(color == 'W' ? PointType::WhiteMove : PointType::BlackMove, value);
        if (!lexer_.takeSemicolon()) return;
        beginToken();
    }
}

void SgfReader::onMove(std::string_view id) {
    const SgfValue value = lexer_.takeValue();
    addMove(id == "W" ? PointType::WhiteMove : PointType::BlackMove, value.compact(scratch_));
}

void SgfReader::addMove(PointType type, std::string_view v) {
    if (v.empty() || (v == "tt" && info_.boardSize <= 19)) {
        addPoint(kPass, kPass, type);
        return;
    }
    if (v.size() != 2) return;
    const int x = coordinate(v[0]), y = coordinate(v[1]);
    if (x && y) addPoint(x, y, type);
}

void SgfReader::addListValue(PointType type, const SgfValue& value) {
    const std::string_view v = value.compact(scratch_);
    if (v.size() == 2) {
        const int x = coordinate(v[0]), y = coordinate(v[1]);
        if (x && y) addPoint(x, y, type);
        return;
    }
    // A compressed list "aa:cc" stands for the rectangle between two corners.
    if (v.size() != 5 || v[2] != ':') return;
    const int x1 = coordinate(v[0]), y1 = coordinate(v[1]);
    const int x2 = coordinate(v[3]), y2 = coordinate(v[4]);
    if (!x1 || !y1 || !x2 || !y2) return;
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) addPoint(x, y, type);
}

void SgfReader::onPointList(std::string_view id) {
    PointType type = PointType::AddBlack;
    for (const auto& list : kPointLists) {
        if (id == list.id) type = list.type;
    }
    for (;;) {
        addListValue(type, lexer_.takeValue());
        for (;;) {
            if (lexer_.atValue()) break;
            if (lexer_.takeShortIdentifier('C')) {
                readComment();
                continue;
            }
            return;
        }
    }
}

void SgfReader::onLabels(std::string_view) {
    for (;;) {
        const std::string value = lexer_.takeValue().text();
        if (value.size() >= 3 && value[2] == ':') {
            const int x = coordinate(value[0]), y = coordinate(value[1]);
            if (x && y) {
                if (const ItemHandle item = addPoint(x, y, PointType::Label))
                    tree_.labels().set(tree_.idOf(item), value.substr(3));
            }
        }
        for (;;) {
            if (lexer_.atValue()) break;
            if (lexer_.takeShortIdentifier('C')) {
                readComment();
                continue;
            }
            return;
        }
    }
}

void SgfReader::readComment() {
    const SgfValue value = lexer_.takeValue();
    if (value.raw.empty()) return;
    if (value.escaped) appendComment(value.text());
    else appendComment(value.raw);
}

void SgfReader::appendComment(std::string_view text) {
    const uint32_t key = commentKey(last_);
    // An item made by this read that has no comment yet takes a new entry.
    if (key > serialAtStart_ && key != lastCommentKey_) tree_.comments().add(key, std::string(text));
    else tree_.comments().append(key, text);
    lastCommentKey_ = key;
}

void SgfReader::onComment(std::string_view) { readComment(); }

void SgfReader::onName(std::string_view) {
    const std::string name = lexer_.takeValue().text();
    if (name.empty() || swallowThisName_) return;
    if (nameTarget_ != kNoItem && tree_.isValid(nameTarget_)) {
        tree_.setText(nameTarget_, name);
        return;
    }
    switch (tree_.kind(last_)) {
        case ItemKind::Point: tree_.setText(last_, tree_.text(last_) + ":" + name); break;
        case ItemKind::Game:
        case ItemKind::Variation: tree_.setText(last_, name); break;
        default: break;
    }
}

void SgfReader::onSize(std::string_view) {
    const std::string_view v = lexer_.takeValue().compact(scratch_);
    if (target_ != kNoItem) return;   // a pasted branch keeps the board's size
    if (v.empty() || v.size() > 2) return;
    int size = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return;
        size = size * 10 + (c - '0');
    }
    if (size < 2 || size > kMaxBoardSize) return;
    info_.boardSize = size;
    tree_.gameInfo().boardSize = size;
}

void SgfReader::onRecount(std::string_view) {
    if (!lexer_.takeValue().compact(scratch_).empty()) return;
    tree_.recountVariations = true;
    stats_.layoutBreaker = true;
}

void SgfReader::onDiagramBreak(std::string_view) {
    if (!lexer_.takeValue().compact(scratch_).empty()) return;
    stats_.layoutBreaker = true;
    if (parent_ != root_) last_ = tree_.addDiagramMark(kDiagramMarkText, 1, parent_);
}

void SgfReader::onDiagramMark(std::string_view) {
    const std::string_view v = lexer_.takeValue().compact(scratch_);
    uint32_t number = 0;
    for (char c : v) {
        if (c < '0' || c > '9') break;
        if (number < 100000000u) number = number * 10 + static_cast<uint32_t>(c - '0');
    }
    // The mark goes right before the point just read, in the same sequence
    // (that is where the writers put MN). Anywhere else the mark and the
    // name that belongs to it are dropped.
    swallowName_ = true;
    if (parent_ == root_ || last_ == kNoItem || !tree_.isPointItem(last_) || tree_.parent(last_) != parent_)
        return;
    const ItemHandle before = tree_.prevSibling(last_);
    marker_ = tree_.addDiagramMark(kDiagramMarkText, number, parent_, before == kNoItem ? kInsertFirst : before);
    swallowName_ = false;
}

void SgfReader::onGameInfo(std::string_view id) {
    std::string value = lexer_.takeValue().text();
    if (value.empty()) return;
    const GameInfoField* field = gameInfoFieldFor(id[0], id[1]);
    std::string& slot = info_.*(field->member);
    if (id == "GC") slot += value;
    else slot = std::move(value);
}

void SgfReader::onAnnotation(std::string_view id) {
    const std::string_view v = lexer_.takeValue().compact(scratch_);
    for (const auto& a : kAnnotations) {
        if (id != a.id) continue;
        const char* phrase = v.empty() ? a.onEmpty : v == "1" ? a.onOne : v == "2" ? a.onTwo : nullptr;
        if (phrase) appendComment(phrase);
        return;
    }
}

// Point texts depend on the board size. A collection that mixes sizes is
// shown on the largest of them; points made under a smaller size get their
// text again so that every point keeps its place.
void SgfReader::retextMixedSizes() {
    int finalSize = info_.boardSize;
    for (const auto& run : sizeRuns_) finalSize = std::max(finalSize, run.size);
    const bool mixed = std::any_of(sizeRuns_.begin(), sizeRuns_.end(),
                                   [&](const SizeRun& r) { return r.size != finalSize; });
    info_.boardSize = finalSize;
    tree_.gameInfo().boardSize = finalSize;
    if (!mixed) return;
    const ItemHandle end = static_cast<ItemHandle>(tree_.itemCount() + 1);
    for (size_t run = 0; run < sizeRuns_.size(); ++run) {
        const int size = sizeRuns_[run].size;
        if (size == finalSize) continue;
        const ItemHandle last = run + 1 < sizeRuns_.size() ? sizeRuns_[run + 1].firstItem : end;
        for (ItemHandle item = sizeRuns_[run].firstItem; item < last; ++item) {
            if (tree_.isValid(item) && tree_.isPointItem(item)) tree_.retextPoint(item, size);
        }
    }
}

}  // namespace

SgfReadStats readSgf(std::string_view text, CVariationTree& tree, GameInfo& info, SgfReadMode mode,
                     ItemHandle target) {
    if (mode == SgfReadMode::Text && target != kNoItem) {
        // Only a game or variation item (or the root) can take a sequence.
        const bool usable = tree.isValid(target) && tree.kind(target) != ItemKind::Point &&
                            tree.kind(target) != ItemKind::DiagramMark;
        if (!usable) return {};
    }
    SgfReader reader(text, tree, info, mode, mode == SgfReadMode::Text ? target : kNoItem);
    return reader.run();
}

SgfReadStats readSgfFile(std::string_view text, CVariationTree& tree, GameInfo& info) {
    const SgfReadStats stats = readSgf(text, tree, info, SgfReadMode::File);
    tree.keepBranchLayout =
        !stats.layoutBreaker && text.size() <= kLayoutTestLimit && passesLayoutTest(tree);
    return stats;
}

size_t readSgfText(std::string_view text, CVariationTree& tree, GameInfo& info, ItemHandle target) {
    const SgfReadStats stats = readSgf(text, tree, info, SgfReadMode::Text, target);
    if (target != kNoItem) return stats.items;
    const ItemHandle game = tree.firstGame();
    if (game == kNoItem) return stats.items;
    if (const std::string* gameComment = tree.comments().find(0); gameComment && !gameComment->empty()) {
        tree.comments().append(tree.idOf(game), *gameComment);
        tree.comments().set(0, "");
    }
    const ItemHandle first = tree.firstChild(game);
    if (first != kNoItem && tree.kind(first) == ItemKind::Variation && !tree.hasChildren(first))
        tree.deleteItem(first);
    return stats.items;
}

bool passesLayoutTest(const CVariationTree& tree) {
    // Variation items without items are never written: they do not count.
    auto isVariation = [&](ItemHandle c) { return tree.kind(c) == ItemKind::Variation; };
    const ItemHandle game = tree.firstGame();
    if (game == kNoItem) return false;
    bool seenVariation = false, allVariations = true;
    int count = 0;
    ItemHandle firstVariation = kNoItem;
    for (ItemHandle c = tree.firstChild(game); c != kNoItem; c = tree.nextSibling(c)) {
        if (isVariation(c) && !tree.hasChildren(c)) continue;
        ++count;
        if (isVariation(c)) {
            if (!seenVariation) firstVariation = c;
            seenVariation = true;
        } else {
            if (seenVariation) return false;
            allVariations = false;
        }
    }
    if (!seenVariation) return false;
    if (allVariations && count >= 4) return false;
    int inner = 0;
    for (ItemHandle c = tree.firstChild(firstVariation); c != kNoItem; c = tree.nextSibling(c))
        inner += isVariation(c) && tree.hasChildren(c) ? 1 : 0;
    return inner >= 2;
}

}  // namespace vanto
