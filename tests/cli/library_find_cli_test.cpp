// vanto-cli library find against a brute-force search: every record of the
// library read and replayed by the record reader and the board, its main
// line compared with the pattern's eight images one by one. The library
// holds generated games that open in every orientation, with transposed
// move orders, setup stones, variations and passes, and the stress corpus.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "board/board_position.h"
#include "board/position_builder.h"
#include "cli/cli_json.h"
#include "library/library_records.h"
#include "record/game_record.h"
#include "record/tree_navigation.h"

namespace vanto::test {
namespace {

namespace fs = std::filesystem;

// A 1-based board point plus colour. The defaulted comparisons go x, then y, then colour, which
// lets std::set order stones in bruteMatch; it also makes a white stone on a point unequal to a
// black one there.
struct Stone {
    int x, y;
    bool black;
    friend bool operator==(const Stone&, const Stone&) = default;
    friend auto operator<=>(const Stone&, const Stone&) = default;
};

// Maps a 1-based 19x19 point to one of eight images: indices 0-3 rotate, 4-7 mirror or flip across
// a diagonal. m is 20, so m - x turns 1 into 19. For example, (16,4) goes to (16,16) under 1 and
// to (4,16) under both 2 and 6. symmetry must be 0..7, and the colour is kept.
Stone image(Stone s, int symmetry) {
    const int m = 20;
    const std::array<std::pair<int, int>, 8> images{{{s.x, s.y},
                                                     {m - s.y, s.x},
                                                     {m - s.x, m - s.y},
                                                     {s.y, m - s.x},
                                                     {m - s.x, s.y},
                                                     {s.x, m - s.y},
                                                     {s.y, s.x},
                                                     {m - s.y, m - s.x}}};
    return {images[symmetry].first, images[symmetry].second, s.black};
}

// Turns 1-based coordinates into SGF letters: (16,4) becomes "pd".
std::string sgfPoint(int x, int y) {
    return {static_cast<char>('a' + x - 1), static_cast<char>('a' + y - 1)};
}

// Writes a stone as --moves takes it: the column table has no I, and rows count from the bottom as
// 20 - y. For example, (16,4,black) becomes "B:Q16".
std::string pointText(Stone s) {
    const char letters[] = "ABCDEFGHJKLMNOPQRST";
    return std::string(s.black ? "B:" : "W:") + letters[s.x - 1] + std::to_string(20 - s.y);
}

// The main line as the board replays it: stones, setup stones and passes.
std::vector<Stone> mainLineOf(std::string bytes) {
    CVariationTree tree;
    CGameRecord record(tree);
    // An unreadable record, or one without a game, gives an empty line, which only an empty
    // pattern matches.
    if (!record.readBuffer(std::move(bytes))) return {};
    const ItemHandle game = tree.firstGame();
    if (game == kNoItem) return {};
    BoardPosition position;
    position.setSize(tree.boardSizeOf(game));
    PositionState state;
    // Rebuilds the board up to the game's last position; state.path is then read as the sequence
    // of elements on the way there.
    rebuildPosition(tree, nav::lastPosition(tree, game), {}, position, state);
    std::vector<Stone> out;
    for (size_t i = 0; i < state.path.size(); ++i) {
        const ElementRecord r = state.path[i];
        // Types 1 and 3 count as black and 0 and 4 as white. Path entries of any other type are
        // dropped, so they take no place in the sequence that patterns are compared with.
        if (r.type == 1 || r.type == 3) out.push_back({r.x, r.y, true});
        if (r.type == 0 || r.type == 4) out.push_back({r.x, r.y, false});
    }
    return out;
}

// Tries each of the eight images of the pattern. Ordered, an image must be a prefix of the game.
// Unordered, every image stone, colour included, must be among the game's first steps stones, in
// any order. An empty pattern matches any game.
bool bruteMatch(const std::vector<Stone>& game, const std::vector<Stone>& pattern, bool ordered,
                size_t steps) {
    for (int sym = 0; sym < 8; ++sym) {
        std::vector<Stone> p;
        for (const Stone& s : pattern) p.push_back(image(s, sym));
        if (ordered) {
            if (game.size() >= p.size() && std::equal(p.begin(), p.end(), game.begin())) return true;
        } else {
            // min keeps the window inside the game, so steps 40 on a 25-stone line looks at all
            // 25.
            const std::set<Stone> seen(game.begin(),
                                       game.begin() + static_cast<long>(std::min(steps, game.size())));
            if (std::all_of(p.begin(), p.end(), [&](const Stone& s) { return seen.count(s) > 0; }))
                return true;
        }
    }
    return false;
}

// Games opening with one of the joseki-like sequences in a random
// orientation and order, continued at random; some hold the opening only
// in a variation, some start from setup stones, some pass.
std::string generatedGame(std::mt19937& rng, const std::vector<Stone>& opening, int n) {
    std::vector<Stone> moves = opening;
    // One orientation for the whole opening, so its stones stay in the same shape relative to each
    // other.
    const int sym = static_cast<int>(rng() % 8);
    for (Stone& s : moves) s = image(s, sym);
    // Indices 0 and 2 are black in every opening, so the swap keeps colours alternating but
    // changes the order. An ordered search for three or more opening stones then misses these
    // games, while an unordered one can still find them.
    if (rng() % 4 == 0) std::swap(moves[0], moves[2]);  // same stones, other order
    // Adds 10 to 69 random points; black falls on even indices, which continues the opening's
    // alternation. The points may repeat or land on occupied ones.
    const int extra = 10 + static_cast<int>(rng() % 60);
    for (int i = 0; i < extra; ++i)
        moves.push_back(
            {1 + static_cast<int>(rng() % 19), 1 + static_cast<int>(rng() % 19), moves.size() % 2 == 0});
    std::string sgf = "(;GM[1]FF[4]SZ[19]PB[Black " + std::to_string(n) + "]PW[White]EV[League]DT[2025-0" +
                      std::to_string(1 + n % 9) + "-11]RE[W+2.5]KM[6.5]C[game " + std::to_string(n) + "]";
    size_t from = 0;
    if (rng() % 5 == 0) {  // the first two stones as setup
        sgf += "AB[" + sgfPoint(moves[0].x, moves[0].y) + "]AW[" + sgfPoint(moves[1].x, moves[1].y) + "]";
        // The first two stones are written as AB and AW, so the loop starts its moves at index 2.
        from = 2;
    }
    const bool variation = rng() % 6 == 0;
    const size_t branchAt = 3;
    for (size_t i = from; i < moves.size(); ++i) {
        // At index 3 the main line takes aa and ss and ends, and the rest of the game goes into a
        // sibling branch. mainLineOf then sees the first three stones followed by (1,1) and
        // (19,19).
        if (variation && i == branchAt) {
            // The main line goes elsewhere; the opening continues in the variation.
            sgf += "(;B[aa];W[ss])(";
        }
        // A pass of the same colour as move 40, written just before it.
        if (i == 40 && rng() % 3 == 0) sgf += moves[i].black ? ";B[]" : ";W[]";
        sgf += std::string(moves[i].black ? ";B[" : ";W[") + sgfPoint(moves[i].x, moves[i].y) + "]";
        // The label and triangle on move 5 are markup only and add no stones.
        if (i == 5) sgf += "LB[" + sgfPoint(moves[i].x, moves[i].y) + ":A]TR[aa]";
    }
    if (variation && moves.size() > branchAt) sgf += ")";
    return sgf + ")";
}

TEST(LibraryFindCli, FindsTheSameGamesAsABruteForceSearchInEveryOrientation) {
    const fs::path dir = scratchDir("cli_library_find");
    const std::string data = "library --data " + quoted(dir / "data") + " ";
    ASSERT_FALSE(cliJson(data + "init").is_null());
    const std::vector<std::vector<Stone>> openings{
        {{16, 4, true}, {4, 16, false}, {16, 16, true}, {4, 4, false}, {3, 14, true}, {6, 17, false}},
        {{17, 4, true}, {4, 16, false}, {16, 17, true}, {4, 3, false}, {15, 3, true}, {10, 17, false}},
        {{16, 4, true}, {4, 16, false}, {17, 16, true}, {4, 4, false}, {16, 10, true}, {3, 6, false}},
    };
    // A fixed seed gives the same ninety games on every run.
    std::mt19937 rng(19);
    for (int n = 0; n < 90; ++n) {
        // Files g0..g89; game n uses opening n % 3.
        std::ofstream(dir / "in" / ("g" + std::to_string(n) + ".sgf"), std::ios::binary)
            << (fs::create_directories(dir / "in"), generatedGame(rng, openings[n % openings.size()], n));
    }
    // The stress records join the generated ones when they are there.
    for (const auto& entry :
         fs::is_directory(corpusDir()) ? fs::directory_iterator(corpusDir()) : fs::directory_iterator())
        fs::copy_file(entry.path(), dir / "in" / ("corpus-" + entry.path().filename().string()));
    // Without a corpus directory the copy loop is empty, since a default directory_iterator is the
    // end iterator. A single import call reads every file in in/.
    const Json imported = cliJson(data + "import " + quoted(dir / "in"));
    ASSERT_FALSE(imported.is_null());

    // Every record of the library, its stored bytes replayed by the board.
    const library::LibraryFiles files = library::LibraryFiles::inDataDir(dir / "data");
    // Keyed by library id; std::map iterates the ids in ascending order, so each expected list
    // comes out sorted.
    std::map<int, std::vector<Stone>> games;
    for (const Json& row : cliJson(data + "list")) {
        const int id = row["nId"];
        // Replays the bytes the library stored, not the input files, so the comparison covers what
        // import wrote.
        Result<std::string> bytes = library::loadRecord(files, library::LibraryKind::Game, id);
        ASSERT_TRUE(bytes) << bytes.reason();
        games[id] = mainLineOf(*bytes);
    }
    // Requires more than ninety records.
    ASSERT_GT(games.size(), 90u);

    // options go to find verbatim. stones is how many opening stones are entered, and steps is the
    // window of an unordered search. The keep flags choose which colours the brute force compares
    // in unordered searches.
    struct Search {
        const char* options;
        bool ordered;
        size_t steps;
        size_t stones;
        bool keepBlack = true;
        bool keepWhite = true;
    };
    // For example, the fourth search looks for the first four stones anywhere in the first 40; the
    // fifth keeps only the three white stones within the first 30.
    const Search searches[] = {{"", true, 0, 6},
                               {"", true, 0, 3},
                               {"--unordered --steps 6", false, 6, 6},
                               {"--unordered --steps 40", false, 40, 4},
                               {"--unordered --steps 30 --no-black", false, 30, 6, false, true},
                               {"--no-black", true, 0, 5}};
    // Three openings, eight orientations and six searches make 144 find calls.
    size_t found = 0;
    for (const auto& opening : openings) {
        for (int sym = 0; sym < 8; ++sym) {
            for (const Search& search : searches) {
                std::vector<Stone> entered;
                std::string text;
                for (size_t i = 0; i < search.stones; ++i) {
                    const Stone s = image(opening[i], sym);
                    entered.push_back(s);
                    text += (text.empty() ? "" : " ") + pointText(s);
                }
                std::vector<Stone> kept;
                for (const Stone& s : entered) {
                    // Ordered searches keep every stone whatever the flags say, so the last search
                    // expects --no-black not to narrow an ordered match.
                    if (search.ordered || (s.black ? search.keepBlack : search.keepWhite)) kept.push_back(s);
                }
                std::vector<int> expected;
                for (const auto& [id, game] : games) {
                    if (bruteMatch(game, kept, search.ordered, search.steps)) expected.push_back(id);
                }
                const Json result = cliJson(data + "find --moves \"" + text + "\" " + search.options);
                ASSERT_FALSE(result.is_null());
                // Exact equality, so the CLI must list the same ids in ascending order, without
                // duplicates.
                EXPECT_EQ(result["ids"].get<std::vector<int>>(), expected)
                    << "--moves \"" << text << "\" " << search.options;
                found += expected.size();
            }
        }
    }
    EXPECT_GT(found, 500u);  // the searches find games, not only nothing
}

// Each case is a malformed pattern or option. The cases are: no --moves, an empty pattern, a
// column outside the table, a point without colour, a zero window, a window above 500, a
// non-numeric item and a stray argument. Each must give exit 1, a message and no output.
TEST(LibraryFindCli, BadPatternsAreUsageErrors) {
    const fs::path dir = scratchDir("cli_library_find_bad");
    const std::string data = "library --data " + quoted(dir / "data") + " ";
    ASSERT_FALSE(cliJson(data + "init").is_null());
    for (const char* args :
         {"find", "find --moves \"\"", "find --moves \"B:Z9\"", "find --moves \"Q16\"",
          "find --moves \"B:Q16\" --unordered --steps 0", "find --moves \"B:Q16\" --steps 501",
          "find --moves \"B:Q16\" --item x", "find --moves \"B:Q16\" extra"}) {
        const CliResult r = runCli(data + args);
        EXPECT_EQ(r.exitCode, 1) << args;
        EXPECT_FALSE(r.err.empty()) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
}

}  // namespace
}  // namespace vanto::test
