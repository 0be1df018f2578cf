// A game of 1,500 moves through every format that passes a flat move list
// and can hold that many: written by our own writers where we have one,
// otherwise assembled from the reader's layout. Every move must come back,
// in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/format_detect.h"
#include "record/formats/ngf_format.h"
#include "record/formats/vlo_record.h"
#include "record/game_record.h"
#include "record_bytes.h"

namespace vanto::formats {
namespace {

using test::RecordBytes;

constexpr int kMoves = 1500;

struct Move {
    int x;
    int y;
    bool black;
};

// Colours alternate from black; the points walk the board row by row, over
// and over, so every column and row is met many times.
std::vector<Move> longGame() {
    std::vector<Move> moves;
    for (int i = 0; i < kMoves; ++i) moves.push_back({i % 19 + 1, (i / 19) % 19 + 1, i % 2 == 0});
    return moves;
}

// "B 4,16" for each move.
std::vector<std::string> texts(const std::vector<Move>& moves) {
    std::vector<std::string> out;
    for (const Move& m : moves)
        out.push_back(std::string(m.black ? "B " : "W ") + std::to_string(m.x) + "," + std::to_string(m.y));
    return out;
}

// The same for the point items of the tree's first game; other types show
// as "?", so a setup stone where a move belongs is caught.
std::vector<std::string> texts(const CVariationTree& tree) {
    std::vector<std::string> out;
    const ItemHandle game = tree.firstGame();
    for (ItemHandle i = game ? tree.firstChild(game) : kNoItem; i; i = tree.nextSibling(i)) {
        const ElementRecord e = tree.decode(i);
        const char* type = e.pointType() == PointType::BlackMove   ? "B "
                           : e.pointType() == PointType::WhiteMove ? "W "
                                                                   : "? ";
        out.push_back(type + std::to_string(e.x) + "," + std::to_string(e.y));
    }
    return out;
}

void buildTree(CVariationTree& tree, const std::vector<Move>& moves) {
    tree.clear();
    tree.gameInfo().blackPlayer = "Lee";
    tree.gameInfo().whitePlayer = "Cho";
    tree.addRoot();
    const ItemHandle game = tree.addGame("Game Record");
    for (const Move& m : moves)
        tree.addPoint(m.x, m.y, m.black ? PointType::BlackMove : PointType::WhiteMove, game);
}

// ---- files of the formats we only read, each following its reader's layout

// From 228 a little-endian value (y - 1) * 20 + (x - 1) per move; colours
// alternate from black without handicap.
std::string glFile(const std::vector<Move>& moves) {
    RecordBytes file(228);
    file.put(0, "GL").put(100, "Lee").put(140, "Cho").put(184, {0});
    for (const Move& m : moves) {
        const int v = (m.y - 1) * 20 + (m.x - 1);
        file.append({v & 0xFF, v >> 8});
    }
    return file.str();
}

// From 141 records (colour, 19 - x, 19 - y); colour 0 is black.
std::string go2File(const std::vector<Move>& moves) {
    RecordBytes file(141);
    file.put(0, "go2").put(40, "Lee").put(72, "Cho").put(116, {0});
    for (const Move& m : moves) file.append({m.black ? 0 : 1, 19 - m.x, 19 - m.y});
    return file.str();
}

// From 20 records (colour, x - 1, y - 1); colour 0 is black.
std::string header14File(const std::vector<Move>& moves) {
    RecordBytes file(20);
    file.put(0, {0x14, 0, 0}).put(4, {0});
    for (const Move& m : moves) file.append({m.black ? 0 : 1, m.x - 1, m.y - 1});
    return file.str();
}

// From 160 records (x - 1, y - 1, colour); colour 1 is black.
std::string bfgFile(const std::vector<Move>& moves) {
    RecordBytes file(160);
    file.put(0, "BF_G");
    for (const Move& m : moves) file.append({m.x - 1, m.y - 1, m.black ? 1 : 2});
    return file.str();
}

// Three length-prefixed texts from 10, eight bytes, then pairs (x - 1,
// y - 1); colours alternate from black.
std::string manFile(const std::vector<Move>& moves) {
    RecordBytes file;
    file.put(0, {3, 'm', 'a', 'n', 3, 'L', 'e', 'e', 0, 0});
    file.append({3}).append("Lee").append({3}).append("Cho").append({3}).append("B+R");
    file.append({0, 0, 0, 0, 0, 0, 0, 0});
    for (const Move& m : moves) file.append({m.x - 1, m.y - 1});
    return file.str();
}

// The result, a 16-bit count, five-byte records (x - 1, y - 1, colour, 0, 0)
// with colour 1 black, then the names and the order byte.
std::string countedFile(const std::vector<Move>& moves) {
    const int count = static_cast<int>(moves.size());
    RecordBytes file;
    file.put(0, {0, 0, 0, 1, 0}).append({3}).append("B+R").append({0, 0}).append({count >> 8, count & 0xFF});
    for (const Move& m : moves) file.append({m.x - 1, m.y - 1, m.black ? 1 : 2, 0, 0});
    const size_t nameAt = moves.size() * 5 + 3 + 47;
    file.put(nameAt, {3}).put(nameAt + 1, "Lee").put(nameAt + 15, {3}).put(nameAt + 16, "Cho");
    file.put(file.size() + 100, {0});
    file.put(file.size() - 69, {1});
    return file.str();
}

// "=C,x,y," with x and y from 0; C is 1 for black, 2 for white.
std::string koreanKeyFile(const std::vector<Move>& moves) {
    std::string file = "[MAIN]\r\n[MOVES]\r\n";
    for (const Move& m : moves)
        file += std::string("=") + (m.black ? '1' : '2') + "," + std::to_string(m.x - 1) + "," +
                std::to_string(m.y - 1) + ",\r\n";
    return file;
}

// Data lines: column and row letters from A, the colour, a non-zero
// seventh character (a move, not a setup stone).
std::string headerTextFile(const std::vector<Move>& moves) {
    std::string file = "[Header]\r\nBMember=Lee\r\n[Data]\r\n";
    for (const Move& m : moves) {
        file += static_cast<char>('A' + m.x - 1);
        file += static_cast<char>('A' + m.y - 1);
        file += m.black ? " B  1 xx\r\n" : " W  1 xx\r\n";
    }
    return file;
}

// Move lines: the colour, the move number, then the column letter (no i)
// and the row counted from the bottom.
std::string eventTextFile(const std::vector<Move>& moves) {
    std::string file = "EVENT\r\n\r\n\r\n>W: _Cho_ _Lee_ \r\nENDCOMMENTS\r\n";
    for (size_t i = 0; i < moves.size(); ++i) {
        const Move& m = moves[i];
        const char column = static_cast<char>('a' + m.x - 1 + (m.x >= 9 ? 1 : 0));
        file += std::string(m.black ? "B " : "W ") + std::to_string(i + 1) + " " + column +
                std::to_string(20 - m.y) + "\r\n";
    }
    return file;
}

// Eleven header lines, eight skipped lines, then "STO" lines whose third
// number is the colour (1 black) and whose last two are x and y from 0.
std::string hsTextFile(const std::vector<Move>& moves) {
    std::string file = test::crlfLines({
        "\\HS",
        "x",
        "y",
        "\\[GAMENAME=Cup]\\",
        "\\[GAMEDATE=2026]\\",
        "\\[GAMEPLACE=Seoul]\\",
        "\\[GAMECONDITION=HA0 rule]\\",
        "\\[GAMETIME=1 hour]\\",
        "\\[GAMEWHITENAME=Cho]\\",
        "\\[GAMEBLACKNAME=Lee]\\",
        "\\[GAMERESULT=B+R]\\",
        "1",
        "2",
        "3",
        "4",
        "5",
        "6",
        "7",
        "8",
    });
    for (size_t i = 0; i < moves.size(); ++i) {
        const Move& m = moves[i];
        file += "STO 0 " + std::to_string(i + 1) + (m.black ? " 1 " : " 2 ") + std::to_string(m.x - 1) + " " +
                std::to_string(m.y - 1) + "\r\n";
    }
    return file;
}

// ---- the formats we write

std::string ngfFile(const std::vector<Move>& moves) {
    CVariationTree tree;
    buildTree(tree, moves);
    return ngfText(tree);
}

std::string vloFile(const std::vector<Move>& moves) {
    CVariationTree tree;
    buildTree(tree, moves);
    return vloFileText(tree);
}

struct LongGameCase {
    const char* name;
    FormatCode format;
    std::string (*file)(const std::vector<Move>&);
};

const LongGameCase kCases[] = {
    {"GL", FormatCode::Gl, glFile},
    {"go2", FormatCode::Go2Binary, go2File},
    {"14 00 00", FormatCode::Header14Binary, header14File},
    {"BF_G", FormatCode::BfgBinary, bfgFile},
    {"man", FormatCode::ManBinary, manFile},
    {"counted", FormatCode::CountedBinary, countedFile},
    {"Korean keys", FormatCode::KoreanKeys, koreanKeyFile},
    {"[Header]", FormatCode::HeaderText, headerTextFile},
    {"EVENT", FormatCode::EventText, eventTextFile},
    {"\\HS", FormatCode::HsText, hsTextFile},
    {"NGF", FormatCode::Ngf, ngfFile},
    {"VLO", FormatCode::Vlo, vloFile},
};

TEST(LongGame, EveryMoveComesBackInOrderFromEveryFormat) {
    const std::vector<Move> moves = longGame();
    const std::vector<std::string> expected = texts(moves);
    for (const LongGameCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CVariationTree tree;
        CGameRecord record(tree);
        const Result<ReadInfo> read = record.readBuffer(c.file(moves), "long");
        ASSERT_TRUE(read.ok()) << read.reason();
        EXPECT_EQ(read->format, c.format);
        EXPECT_EQ(read->items, static_cast<size_t>(kMoves));
        EXPECT_EQ(texts(tree), expected);
    }
}

// The library's import keeps the whole main line too: the flat list of a
// foreign format, the scan of our own format's body.
TEST(LongGame, ImportKeepsEveryMove) {
    const std::vector<Move> moves = longGame();
    for (const LongGameCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CVariationTree tree;
        CGameRecord record(tree);
        const Result<ReadInfo> read = record.readBufferForImport(c.file(moves), "long");
        ASSERT_TRUE(read.ok()) << read.reason();
        ASSERT_EQ(record.moveList().count(), kMoves);
        EXPECT_EQ(record.moveList().at(kMoves).x, moves.back().x);
        EXPECT_EQ(record.moveList().at(kMoves).y, moves.back().y);
    }
}

}  // namespace
}  // namespace vanto::formats
