#include "record/sgf_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "record/sgf_coords.h"
#include "record/sgf_lexer.h"

namespace vanto {

namespace {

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

// sgfCoordinate of every byte.
constexpr std::array<uint8_t, 256> kPointLetters = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<size_t>(c)] = static_cast<uint8_t>(sgfCoordinate(static_cast<char>(c)));
    return t;
}();

class SgfReader {
public:
    SgfReader(std::string_view text, CVariationTree& tree, GameInfo& info, SgfReadMode mode,
              ItemHandle target)
        : lexer_(text), tree_(tree), info_(info), game_(&info), mode_(mode), target_(target) {}

    SgfReadStats run();

private:
    using Handler = void (SgfReader::*)(std::string_view id);
    struct Entry {
        const char* id;
        Handler handler;
        bool fileOnly;  // game information: the file reader's
    };
    static const std::vector<Entry>& table();
    static const std::vector<int16_t>& index();
    const Entry* find(std::string_view id) const;
    const Entry* entries_ = table().data();
    const int16_t* index_ = index().data();

    // The node being read. Its owner is the first item made in it (the
    // game item for a game's first node); what belongs to the node as a
    // whole waits here until the owner exists.
    struct NodeState {
        ItemHandle owner = kNoItem;
        bool open = false;  // a ';' began it
        bool hasMove = false;
        bool firstOfVariation = false;  // a name alone here names the variation
        uint32_t listSerial = 0;        // the node's mark in listed_, given when it first lists a point
        std::string comment;
        std::string name;
        std::string kept;

        // Something waits for an owner.
        bool pending() const { return !comment.empty() || !name.empty() || !kept.empty(); }
        // A new node. Most nodes hold nothing but a move: the texts are
        // emptied in place, never rebuilt.
        void reset() {
            owner = kNoItem;
            open = hasMove = firstOfVariation = false;
            listSerial = 0;
            comment.clear();
            name.clear();
            kept.clear();
        }
    };
    void beginNode();
    void endNode();
    void takeOwner(ItemHandle item);
    void takeWaiting(ItemHandle owner);
    void nameOwner(ItemHandle owner, const std::string& name);

    void open();
    void storeGameInfo();
    void dropLoneCandidate(ItemHandle variation);
    void close();
    void property();
    void keepProperty(std::string_view id);

    void readPlainMoves();
    bool atQuietNode() const;
    void readMoveRun();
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
    void onDropped(std::string_view id);

    void readComment();
    void appendComment(std::string_view text);
    void addListValue(PointType type, const SgfValue& value);
    // Adds a listed point unless the node lists it with the same type already.
    void addListedPoint(int x, int y, PointType type);
    ItemHandle addPoint(int x, int y, PointType type);
    uint32_t commentKey(ItemHandle item) const;
    int coordinate(char c) const;

    // For each list type and point, the serial of the node that listed it
    // last: a point listed twice in one node is one item, however often a
    // compressed list repeats it.
    std::vector<uint32_t> listed_;
    uint32_t listSerials_ = 0;

    SgfLexer lexer_;
    CVariationTree& tree_;
    GameInfo& info_;  // the first game's
    GameInfo* game_;  // the game being read
    GameInfo gameInfo_;              // a later game's, read aside
    ItemHandle infoGame_ = kNoItem;  // the game gameInfo_ belongs to
    SgfReadMode mode_;
    ItemHandle target_;
    ItemHandle root_ = kNoItem;
    ItemHandle stopAt_ = kNoItem;       // ')' never climbs above this
    ItemHandle parent_ = kNoItem;       // receives new items
    ItemHandle last_ = kNoItem;         // the item made last (diagram marks go before it)
    ItemHandle marker_ = kNoItem;       // diagram mark of the property just read
    ItemHandle nameTarget_ = kNoItem;   // marker_ as seen by the current property
    bool swallowName_ = false;          // an MN that made no mark: its N goes too
    bool swallowThisName_ = false;      // swallowName_ as seen by the current property
    uint32_t serialAtStart_ = 0;        // ids above it belong to items of this read
    uint32_t lastCommentKey_ = 0;       // the key the last comment went to
    bool skipFirstOpen_ = false;
    ItemHandle gameNodeOwner_ = kNoItem;  // the game whose first node comes next
    bool variationOpened_ = false;        // '(' of a variation, no node yet
    NodeState node_;
    int gameCount_ = 0;
    SgfReadStats stats_;
    std::string scratch_;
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
        // The writer writes the format itself.
        t.push_back({"FF", &SgfReader::onDropped, false});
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
    return &entries_[static_cast<size_t>(slot)];
}

SgfReadStats SgfReader::run() {
    if (target_ != kNoItem) {
        root_ = tree_.root();
        parent_ = last_ = stopAt_ = target_;
        skipFirstOpen_ = true;
        // Pasted text keeps the board's size; into an empty game, its first
        // node is the game's.
        game_ = &tree_.gameInfoOf(tree_.gameOf(target_));
        if (tree_.kind(target_) == ItemKind::Game && !tree_.hasChildren(target_)) gameNodeOwner_ = target_;
        else variationOpened_ = tree_.kind(target_) == ItemKind::Variation;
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
                beginNode();
                readPlainMoves();
                break;
            default: break;
        }
    }
    endNode();
    storeGameInfo();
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

// ---- nodes -------------------------------------------------------------------

void SgfReader::beginNode() {
    // Properties written before a sequence's first ';' belong to the node it
    // begins; a name alone there names the variation.
    if (!node_.open && node_.owner == kNoItem) {
        const bool nameAlone = !node_.name.empty() && node_.comment.empty() && node_.kept.empty();
        if (nameAlone && variationOpened_ && tree_.kind(parent_) == ItemKind::Variation) {
            tree_.setText(parent_, node_.name);
            node_.reset();
        }
        // Whatever else waits goes on into the node that begins here.
    } else {
        endNode();
    }
    node_.open = true;
    node_.firstOfVariation = variationOpened_;
    variationOpened_ = false;
    if (gameNodeOwner_ != kNoItem) {
        const ItemHandle game = gameNodeOwner_;
        gameNodeOwner_ = kNoItem;
        takeOwner(game);
    }
}

// A node that made no item but holds something gets an item of its own,
// unless it is a name alone at the start of a variation: that names the
// variation (the writer writes variation names so). A node without any
// property leaves nothing.
void SgfReader::endNode() {
    if (node_.owner != kNoItem || parent_ == root_ || !node_.pending()) {
        node_.reset();
        return;
    }
    const bool nameAlone = !node_.name.empty() && node_.comment.empty() && node_.kept.empty();
    const bool atStart = node_.firstOfVariation || (!node_.open && variationOpened_);
    if (atStart && nameAlone && tree_.kind(parent_) == ItemKind::Variation) {
        tree_.setText(parent_, node_.name);
    } else {
        last_ = tree_.addNode(parent_);
        takeOwner(last_);
    }
    node_.reset();
}

// The first item of a node owns it and takes what waited for it.
void SgfReader::takeOwner(ItemHandle item) {
    node_.owner = item;
    tree_.setStartsNode(item, true);
    if (node_.pending()) takeWaiting(item);
}

void SgfReader::takeWaiting(ItemHandle item) {
    if (!node_.comment.empty()) {
        std::string comment = std::move(node_.comment);
        node_.comment.clear();
        appendComment(comment);
    }
    if (!node_.name.empty()) nameOwner(item, node_.name);
    if (!node_.kept.empty()) tree_.appendKeptProperty(tree_.idOf(item), node_.kept);
    node_.name.clear();
    node_.kept.clear();
}

void SgfReader::nameOwner(ItemHandle owner, const std::string& name) {
    if (tree_.isPointItem(owner)) tree_.setNodeName(owner, name);
    else tree_.setText(owner, name);
}

void SgfReader::open() {
    endNode();
    if (skipFirstOpen_) {
        skipFirstOpen_ = false;
        return;
    }
    if (parent_ == root_) {
        // The game before hands on what it read (the last of the tree's games
        // is the quickest to find).
        storeGameInfo();
        char name[32] = "Game Record";
        size_t length = 11;
        if (gameCount_ > 0)
            length = static_cast<size_t>(std::to_chars(name + 11, name + sizeof name, gameCount_).ptr - name);
        ++gameCount_;
        parent_ = last_ = tree_.addGame(std::string_view(name, length));
        gameNodeOwner_ = parent_;
        // Every game has its own information; a game without SZ is on 19 lines.
        if (gameCount_ == 1) {
            game_ = &info_;
        } else {
            // A later game's information is read aside and goes to the tree
            // when the next game begins or the text ends.
            for (const GameInfoField& field : gameInfoHeaderFields()) (gameInfo_.*(field.member)).clear();
            gameInfo_.boardSize = GameInfo{}.boardSize;
            game_ = &gameInfo_;
            infoGame_ = parent_;
        }
    } else {
        // A variation beside another one is not the only way on, and neither
        // is the one before it.
        const ItemHandle before = tree_.lastChild(parent_);
        const bool besideAnother = before != kNoItem && tree_.kind(before) == ItemKind::Variation;
        parent_ = last_ = tree_.addVariation(parent_);
        if (besideAnother) dropLoneCandidate(before);
        else stats_.variations.push_back(parent_);
        variationOpened_ = true;
    }
}

// Items made by a read into a cleared tree have rising handles, so the list
// is in order; anywhere else a miss only leaves the variation to the check
// at the end.
void SgfReader::dropLoneCandidate(ItemHandle variation) {
    auto& list = stats_.variations;
    const auto it = std::lower_bound(list.begin(), list.end(), variation);
    if (it != list.end() && *it == variation) *it = kNoItem;
}

void SgfReader::storeGameInfo() {
    if (infoGame_ == kNoItem) return;
    tree_.storeGameInfo(infoGame_, gameInfo_);
    infoGame_ = kNoItem;
}

void SgfReader::close() {
    endNode();
    gameNodeOwner_ = kNoItem;
    variationOpened_ = false;
    if (parent_ != stopAt_ && parent_ != root_) parent_ = tree_.parent(parent_);
}

void SgfReader::property() {
    const std::string_view id = lexer_.identifier();
    const Entry* entry = find(id);
    if (!entry) {
        keepProperty(id);
        return;
    }
    // Text read into a record carries no game information of its own.
    if (entry->fileOnly && mode_ != SgfReadMode::File) {
        onDropped(id);
        return;
    }
    ++stats_.properties;
    (this->*entry->handler)(id);
}

// Properties of a record's first node that say what the whole record is:
// text pasted into a branch leaves them behind.
bool isRecordProperty(std::string_view id) { return id == "GM" || id == "CA" || id == "AP" || id == "ST"; }

// A property the tree does not model stays with its node as it was read.
void SgfReader::keepProperty(std::string_view id) {
    if (id.empty() || (target_ != kNoItem && isRecordProperty(id))) {
        lexer_.takeValue();
        while (lexer_.atValue()) lexer_.takeValue();
        return;
    }
    std::string raw(id);
    do {
        const SgfValue value = lexer_.takeValue();
        raw += '[';
        raw += value.raw;
        raw += ']';
    } while (lexer_.atValue());
    if (node_.owner != kNoItem) tree_.appendKeptProperty(commentKey(node_.owner), raw);
    else node_.kept += raw;
}

void SgfReader::onDropped(std::string_view) {
    lexer_.takeValue();
    while (lexer_.atValue()) lexer_.takeValue();
}

int SgfReader::coordinate(char c) const {
    const int v = sgfCoordinate(c);
    return v <= game_->boardSize ? v : 0;
}

ItemHandle SgfReader::addPoint(int x, int y, PointType type) {
    if (parent_ == root_) return kNoItem;  // outside any game
    last_ = tree_.appendPoint(x, y, type, parent_);
    ++stats_.items;
    const bool move = isMoveType(type);
    if (node_.owner == kNoItem) {
        if (move) {
            // A new move begins its node as it is.
            node_.owner = last_;
            if (node_.pending()) takeWaiting(last_);
        } else {
            takeOwner(last_);
        }
    } else if (move && node_.hasMove) {
        // A second move in one node: it goes on as a node of its own.
        node_.reset();
        node_.owner = last_;
    } else if (move) {
        tree_.setStartsNode(last_, false);  // shares the node of the items before it
    }
    node_.hasMove = node_.hasMove || move;
    return last_;
}

uint32_t SgfReader::commentKey(ItemHandle item) const {
    const ItemKind kind = tree_.kind(item);
    return kind == ItemKind::Game || kind == ItemKind::Point || kind == ItemKind::Node ? tree_.idOf(item) : 0;
}

// Most nodes are a plain move, and most moves follow one another directly
// (";B[pd];W[dp]"): read them without the dispatch. Stops at anything else,
// with the cursor after the last ';' taken.
void SgfReader::readPlainMoves() {
    std::string_view value;
    for (;;) {
        if (atQuietNode()) readMoveRun();
        const char color = lexer_.takePlainMove(value);
        if (!color) return;
        beginToken();
        ++stats_.properties;
        addMove(color == 'W' ? PointType::WhiteMove : PointType::BlackMove, value);
        if (!lexer_.takeSemicolon()) return;
        beginToken();
        beginNode();
    }
}

// A node just begun inside a game that nothing waits for and nothing from
// before reaches into.
bool SgfReader::atQuietNode() const {
    return node_.open && node_.owner == kNoItem && !node_.hasMove && !node_.firstOfVariation &&
           node_.listSerial == 0 && !node_.pending() && parent_ != root_ && gameNodeOwner_ == kNoItem &&
           marker_ == kNoItem && nameTarget_ == kNoItem && !swallowName_ && !swallowThisName_;
}

// A comment or a label text of a run, waiting for its item.
struct RunText {
    size_t item;  // index in the batch
    const char* raw;
    size_t length;
    bool escaped;
    bool label;  // else the comment of the move's node
};

// The line (from 0) of a point letter on a board of this size, or size.
unsigned runLine(char c, unsigned size) {
    const unsigned v = kPointLetters[static_cast<unsigned char>(c)] - 1u;
    return v < size ? v : size;
}

// What may follow a move of a run before its ';': blanks, and once each a
// comment, marks (TR, SQ, CR, MA) and a label, each with one value. Puts
// the items after the move (batch[move]) and the texts aside and returns
// the ';'; nullptr when the unit is anything else (then nothing counts).
const char* takeMoveExtras(const char* next, const char* end, unsigned size, size_t move,
                           CVariationTree::NewPoint* batch, size_t& items, RunText* texts, size_t& texted,
                           size_t& properties) {
    auto skipBlanks = [&](const char* at) {
        while (at < end && isSgfBlank(*at)) ++at;
        return at;
    };
    constexpr PointType kMarks[] = {PointType::MarkTriangle, PointType::MarkSquare, PointType::MarkCircle,
                                    PointType::MarkX};
    unsigned seen = 0;  // the properties the unit has had, by bit
    for (;;) {
        next = skipBlanks(next);
        if (next == end) return nullptr;
        if (*next == ';') return next;
        // A property of its own, then one value.
        const char a = next[0], b = end - next > 1 ? next[1] : '\0';
        int kind = -1;
        if (a == 'C' && b == '[') kind = 0;
        else if (a == 'T' && b == 'R') kind = 1;
        else if (a == 'S' && b == 'Q') kind = 2;
        else if (a == 'C' && b == 'R') kind = 3;
        else if (a == 'M' && b == 'A') kind = 4;
        else if (a == 'L' && b == 'B') kind = 5;
        if (kind < 0 || (seen >> kind & 1)) return nullptr;
        seen |= 1u << kind;
        const char* open = next + (kind == 0 ? 1 : 2);
        if (open == end || *open != '[') return nullptr;
        bool escaped = false;
        const char* raw = open + 1;
        const char* close = sgfValueEnd(raw, end, escaped);
        if (close == end) return nullptr;
        const auto length = static_cast<size_t>(close - raw);
        next = skipBlanks(close + 1);
        if (next < end && *next == '[') return nullptr;  // a list of values
        ++properties;
        if (kind == 0) {
            texts[texted++] = {move, raw, length, escaped, false};
            continue;
        }
        const unsigned x = length >= 2 ? runLine(raw[0], size) : size;
        const unsigned y = length >= 2 ? runLine(raw[1], size) : size;
        if (x == size || y == size) return nullptr;
        const size_t item = move + items;
        if (kind == 5) {
            if (length < 3 || raw[2] != ':') return nullptr;
            texts[texted++] = {item, raw + 3, length - 3, escaped, true};
            batch[item] = {static_cast<uint8_t>(x + 1), static_cast<uint8_t>(y + 1), PointType::Label};
        } else {
            if (length != 2) return nullptr;
            batch[item] = {static_cast<uint8_t>(x + 1), static_cast<uint8_t>(y + 1), kMarks[kind - 1]};
        }
        ++items;
    }
}

// In a run of nodes that are each one move on the board and nothing else
// but perhaps its comment, marks and a label (";B[pd];W[dp]C[Why?]TR[dp];B[pp]"),
// every ';' brings the reader back to the quiet node it started from: the
// items are appended straight from the text, and only the item read last is
// remembered. Stops before the first unit that is anything else (a pass, a
// point off the board, another property, a property given twice or with
// more than one value, a missing ';'), which the general path reads.
void SgfReader::readMoveRun() {
    const std::string_view rest = lexer_.rest();
    const char* const start = rest.data();
    const char* const end = start + rest.size();
    const char* p = start;
    const auto size = static_cast<unsigned>(game_->boardSize);
    // Read in batches that the tree writes in one sweep; the texts wait for
    // their items. Left unset until used (the reader comes here for every
    // run).
    std::array<CVariationTree::NewPoint, 256> batch;
    std::array<RunText, batch.size()> texts;
    // A unit adds at most its move, four marks and a label.
    constexpr size_t kUnitItems = 6;
    for (;;) {
        size_t count = 0, texted = 0;
        while (count + kUnitItems <= batch.size() && end - p >= 6) {
            const char color = p[0];
            if ((color != 'B' && color != 'W') || p[1] != '[' || p[4] != ']') break;
            // Lines from 0; a byte that is no point letter gives a line far off.
            const unsigned x = kPointLetters[static_cast<unsigned char>(p[2])] - 1u;
            const unsigned y = kPointLetters[static_cast<unsigned char>(p[3])] - 1u;
            if (x >= size || y >= size) break;
            const char* next = p + 5;
            size_t items = 1;
            if (*next != ';') {
                const size_t textsBefore = texted, propertiesBefore = stats_.properties;
                next = takeMoveExtras(next, end, size, count, batch.data(), items, texts.data(), texted,
                                      stats_.properties);
                if (!next) {
                    texted = textsBefore;
                    stats_.properties = propertiesBefore;
                    break;
                }
            }
            batch[count] = {static_cast<uint8_t>(x + 1), static_cast<uint8_t>(y + 1),
                            color == 'W' ? PointType::WhiteMove : PointType::BlackMove};
            count += items;
            ++stats_.properties;
            p = next + 1;
        }
        if (count == 0) break;
        last_ = tree_.appendPoints(parent_, std::span(batch.data(), count));
        stats_.items += count;
        // A comment goes to its move and a label text to its label: new
        // items, so new entries.
        for (size_t k = 0; k < texted; ++k) {
            const RunText& t = texts[k];
            std::string_view text(t.raw, t.length);
            if (t.escaped) {
                scratch_.clear();
                SgfValue{text, true}.appendText(scratch_);
                text = scratch_;
            }
            if (text.empty()) continue;
            const uint32_t key = tree_.idOf(last_ - static_cast<ItemHandle>(count - 1 - t.item));
            if (t.label) {
                tree_.labels().add(key, text);
            } else {
                tree_.comments().add(key, text);
                lastCommentKey_ = key;
            }
        }
        if (count + kUnitItems <= batch.size()) break;  // it stopped before a unit
    }
    lexer_.skip(static_cast<size_t>(p - start));
}

void SgfReader::onMove(std::string_view id) {
    const SgfValue value = lexer_.takeValue();
    addMove(id == "W" ? PointType::WhiteMove : PointType::BlackMove, value.compact(scratch_));
}

void SgfReader::addMove(PointType type, std::string_view v) {
    if (v.empty() || (v == "tt" && game_->boardSize <= 19)) {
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
        if (x && y) addListedPoint(x, y, type);
        return;
    }
    // A compressed list "aa:cc" stands for the rectangle between two corners.
    if (v.size() != 5 || v[2] != ':') return;
    const int x1 = coordinate(v[0]), y1 = coordinate(v[1]);
    const int x2 = coordinate(v[3]), y2 = coordinate(v[4]);
    if (!x1 || !y1 || !x2 || !y2) return;
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) addListedPoint(x, y, type);
}

void SgfReader::addListedPoint(int x, int y, PointType type) {
    constexpr size_t kLines = 53;  // coordinates run from 1 to 52
    if (listed_.empty()) listed_.assign(kPointLists.size() * kLines * kLines, 0);
    if (node_.listSerial == 0) node_.listSerial = ++listSerials_;
    size_t list = 0;
    while (list + 1 < kPointLists.size() && kPointLists[list].type != type) ++list;
    uint32_t& mark = listed_[(list * kLines + size_t(y)) * kLines + size_t(x)];
    if (mark == node_.listSerial) return;
    mark = node_.listSerial;
    addPoint(x, y, type);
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
        const SgfValue raw = lexer_.takeValue();
        std::string_view value = raw.raw;
        if (raw.escaped) {
            scratch_.clear();
            raw.appendText(scratch_);
            value = scratch_;
        }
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
    if (!value.escaped) {
        appendComment(value.raw);
        return;
    }
    scratch_.clear();
    value.appendText(scratch_);
    appendComment(scratch_);
}

// A comment belongs to its node: to the owner, or it waits for one.
void SgfReader::appendComment(std::string_view text) {
    if (node_.owner == kNoItem && parent_ != root_) {
        node_.comment += text;
        return;
    }
    const uint32_t key = commentKey(node_.owner != kNoItem ? node_.owner : last_);
    // An item made by this read that has no comment yet takes a new entry.
    if (key > serialAtStart_ && key != lastCommentKey_) tree_.comments().add(key, text);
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
    if (node_.owner != kNoItem) nameOwner(node_.owner, name);
    else if (parent_ != root_) node_.name = name;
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
    game_->boardSize = size;
    if (game_ == &info_) tree_.gameInfo().boardSize = size;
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
    std::string& slot = game_->*(field->member);
    if (id == "GC") slot += value;
    else slot = std::move(value);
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

namespace {

// A text read into a cleared tree: the game comment read before the first
// item goes to the first game, and an empty variation opening it goes.
void settleTextRead(CVariationTree& tree) {
    const ItemHandle game = tree.firstGame();
    if (game == kNoItem) return;
    if (const std::optional<std::string_view> gameComment = tree.comments().find(0);
        gameComment && !gameComment->empty()) {
        tree.comments().append(tree.idOf(game), *gameComment);
        tree.comments().set(0, "");
    }
    const ItemHandle first = tree.firstChild(game);
    if (first != kNoItem && tree.kind(first) == ItemKind::Variation && !tree.hasChildren(first))
        tree.deleteItem(first);
}

}  // namespace

size_t readSgfText(std::string_view text, CVariationTree& tree, GameInfo& info, ItemHandle target) {
    const SgfReadStats stats = readSgf(text, tree, info, SgfReadMode::Text, target);
    if (target == kNoItem) settleTextRead(tree);
    return stats.items;
}

size_t readSgfRecordText(std::string_view text, CVariationTree& tree, GameInfo& info) {
    const SgfReadStats stats = readSgf(text, tree, info, SgfReadMode::File);
    settleTextRead(tree);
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
