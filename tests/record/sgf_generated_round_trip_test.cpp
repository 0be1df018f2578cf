// Generated collections with every kind of node a player's record may hold
// (moves, passes, setup and markup nodes, labels, comments with escapes and
// soft line breaks, node names, annotations, private and multi-value
// properties, nested variations, games of different sizes): read, write and
// read again gives the same tree, every property the tree does not model
// comes back byte for byte, and a second write gives the same bytes.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "record/sgf_writer.h"
#include "tree_dump.h"

namespace vanto {
namespace {

// Builds random but repeatable SGF collections from a seed. While it writes, it stores in kept_
// every property the tree keeps as raw text, so the test can look for each one verbatim in the
// saved output.
class RecordGenerator {
public:
    explicit RecordGenerator(unsigned seed) : random_(seed) {}

    // One to three games, written one after another as a single collection.
    std::string collection() {
        std::string text;
        const int games = pick(1, 3);
        for (int g = 0; g < games; ++g) text += game();
        return text;
    }

    // Every property written that the tree keeps raw, as it was written.
    const std::vector<std::string>& kept() const { return kept_; }

private:
    // The bounds are inclusive, and every draw comes from the one random_ engine, so the text
    // depends only on the seed and the order of calls.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // True for `percent` of the 100 equally likely outcomes; chance(20), for example, holds for
    // draws 1 to 20.
    bool chance(int percent) { return pick(1, 100) <= percent; }

    // Letters stay inside size_, which game() sets first; on 19 lines the highest letter is 's',
    // so a generated point is never the pass "tt".
    std::string point() {
        std::string p;
        p += static_cast<char>('a' + pick(0, size_ - 1));
        p += static_cast<char>('a' + pick(0, size_ - 1));
        return p;
    }

    // Returns the property unchanged, so a call can sit inside the concatenation that writes it.
    std::string keep(std::string property) {
        kept_.push_back(property);
        return property;
    }

    // The pieces hold an escaped bracket, an escaped backslash, a backslash-newline soft break and
    // a raw newline, which are the escapes the reader must undo and the writer must restore.
    std::string text() {
        static const char* const pieces[] = {"fine",          "a\\]b",      "back\\\\slash",
                                             "soft\\\nbreak", "two\nlines", "ok"};
        std::string out;
        for (int n = pick(1, 3); n > 0; --n) out += std::string(pieces[pick(0, 5)]) + " ";
        return out;
    }

    // Comments and names are modelled by the tree and come back through its texts, so only the
    // annotation, XX and AR properties go into kept_.
    std::string extras() {
        static const char* const annotations[] = {"BM[1]",   "TE[2]",    "DO[]",  "IT[]",  "GB[1]",
                                                  "GW[2]",   "DM[1]",    "UC[1]", "HO[2]", "V[0.5]",
                                                  "BL[120]", "WL[30.5]", "OB[3]", "OW[1]"};
        std::string out;
        if (chance(20)) out += "C[" + text() + "]";
        if (chance(10)) out += "N[name " + std::to_string(pick(1, 99)) + "]";
        if (chance(20)) out += keep(annotations[pick(0, 13)]);
        // XX holds two values, and the second one contains an escaped bracket, to test that a
        // multi-value property is kept as it was written.
        if (chance(10)) out += keep("XX[" + std::to_string(pick(0, 999)) + "][second\\]value]");
        if (chance(5)) out += keep("AR[" + point() + ":" + point() + "]");
        return out;
    }

    // The colour flips only after a move or a pass; setup and markup nodes leave it as it is, so
    // moves still alternate across them.
    std::string node(bool& black) {
        const int kind = pick(1, 100);
        // Draws 1 to 5 give a pass (5%), 6 to 12 a setup or markup node (7%), and the rest an
        // ordinary move.
        if (kind <= 5) {  // a pass
            const std::string n = black ? ";B[]" : ";W[]";
            black = !black;
            return n + extras();
        }
        if (kind <= 12) {  // setup or markup in a node of its own
            static const char* const ids[] = {"AB", "AW", "AE", "TR", "SQ", "CR", "MA"};
            std::string n = ";" + std::string(ids[pick(0, 6)]);
            for (int i = pick(1, 3); i > 0; --i) n += "[" + point() + "]";
            return n + extras();
        }
        std::string n = black ? ";B[" : ";W[";
        n += point() + "]";
        black = !black;
        if (chance(10)) n += "LB[" + point() + ":A]";
        if (chance(8)) n += "TR[" + point() + "]";
        return n + extras();
    }

    // Depth is capped at 3, and each sibling variation gets the same starting colour by value; the
    // variations are written last, so nothing follows them in their sequence.
    std::string sequence(int depth, bool black) {
        std::string out;
        for (int i = pick(1, 12); i > 0; --i) out += node(black);
        if (depth < 3 && chance(40)) {
            for (int v = pick(2, 3); v > 0; --v) out += "(" + sequence(depth + 1, black) + ")";
        }
        return out;
    }

    std::string game() {
        static const int sizes[] = {9, 13, 19};
        // size_ must be set before the root's AB points and every later point are drawn.
        size_ = sizes[pick(0, 2)];
        std::string root =
            ";SZ[" + std::to_string(size_) + "]FF[4]PB[black " + std::to_string(pick(1, 9)) + "]PW[white]";
        if (chance(50)) root += "KM[6.5]";
        if (chance(50)) root += keep("CA[UTF-8]");
        if (chance(30)) root += keep("AP[Gen:1]");
        if (chance(30)) root += keep("PL[W]");
        if (chance(30)) root += "AB[" + point() + "][" + point() + "]";
        // Black moves first in about 70 of 100 games.
        return "(" + root + sequence(0, !chance(30)) + ")";
    }

    std::mt19937 random_;
    int size_ = 19;
    std::vector<std::string> kept_;
};

// Seeds 1 to 200 give 200 different collections, and each failure message names its seed so the
// case can be rebuilt.
TEST(SgfGenerated, CollectionsRoundTripWithEveryProperty) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        RecordGenerator generator(seed);
        const std::string source = generator.collection();
        CVariationTree first;
        CGameRecord record(first);
        ASSERT_TRUE(record.readBuffer(source).ok()) << source;
        const std::string written = sgfSaveText(first);
        // Each kept property must appear as a substring of the written text, byte for byte as
        // generated.
        for (const std::string& property : generator.kept())
            EXPECT_NE(written.find(property), std::string::npos) << "seed " << seed << ": " << property;

        CVariationTree second;
        CGameRecord again(second);
        ASSERT_TRUE(again.readBuffer(written).ok()) << written;
        EXPECT_EQ(test::canonicalTree(second), test::canonicalTree(first)) << "seed " << seed << "\n"
                                                                           << source;
        EXPECT_EQ(sgfSaveText(second), written) << "seed " << seed;
    }
}

}  // namespace
}  // namespace vanto
