// Territory counting on the position: area ("China Rule") and territory plus
// captures ("Japan Rule"), and the removal of dead groups in counting mode.

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/ui_text.h"
#include "board/board_position.h"

namespace vanto {

namespace {

// The four neighbours of a point: right, left, up and down.
constexpr int kStepX[4] = {1, -1, 0, 0};
constexpr int kStepY[4] = {0, 0, -1, 1};

// printf-style text without a fixed limit: a result under 128 bytes comes from the stack buffer,
// and a longer one is printed a second time into a string of the exact size; a formatting error
// gives an empty string.
std::string format(const char* pattern, auto... values) {
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, pattern, values...);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<size_t>(n));
    // The extra byte is for the terminating zero snprintf writes; the resize drops it again.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern, values...);
    text.resize(static_cast<size_t>(n));
    return text;
}

// "12+3->14.75": territory, captures and the total of one side.
std::string territoryPart(int territory, int captures, double score) {
    // Both parts are built with format, and the score always shows two decimals.
    return format("%d+%d%s", territory, captures, format("->%.2f", score).c_str());
}

}  // namespace

// Leading spaces and one '+' are skipped first, since from_chars accepts neither; trailing
// characters are ignored, so "6.5 pts" reads 6.5, while text that is no number, infinite or NaN
// gives 0.
double parseKomi(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    (void)end;
    if (error != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

// Floods the empty region that holds (x, y) into the region list, marking its
// points visited, and tells which colours touch it.
void BoardPosition::floodRegion(int x, int y, bool* touchesWhite, bool* touchesBlack) {
    // The region list restarts for each region, so when the flood returns it holds this region's
    // points alone, regionCount_ of them.
    regionCount_ = 0;
    int top = 0;
    // Points are marked when pushed, so each empty point enters the stack and the list at most
    // once.
    grid_[x][y].visited = true;
    regionList_[regionCount_++] = {x, y};
    floodStack_[top++] = {x, y};
    while (top > 0) {
        const GridPoint p = floodStack_[--top];
        for (int d = 0; d < 4; ++d) {
            const int nx = p.x + kStepX[d], ny = p.y + kStepY[d];
            if (!onBoard(nx, ny)) continue;
            BoardPoint& n = grid_[nx][ny];
            // Stones are only noted, never entered: the flood runs through empty points alone.
            if (n.colour == kColourWhite) {
                *touchesWhite = true;
            } else if (n.colour == kColourBlack) {
                *touchesBlack = true;
            } else if (!n.visited) {
                n.visited = true;
                regionList_[regionCount_++] = {nx, ny};
                floodStack_[top++] = {nx, ny};
            }
        }
    }
}

ScoreResult BoardPosition::countScore(double komi, bool splitNeutral, const ScoreWords& words) {
    clearScratch();
    scratchClear_ = false;
    ScoreResult r;
    for (int x = 1; x <= size_; ++x) {
        for (int y = 1; y <= size_; ++y) {
            BoardPoint& p = grid_[x][y];
            if (p.visited) continue;
            if (p.colour == kColourWhite) {
                p.visited = true;
                // Doubled counts keep half points of a split region whole: each stone counts 2 for
                // its side.
                r.whiteDoubled += 2;
                continue;
            }
            if (p.colour == kColourBlack) {
                p.visited = true;
                r.blackDoubled += 2;
                continue;
            }
            bool white = false, black = false;
            floodRegion(x, y, &white, &black);
            const int k = regionCount_;
            int owner = kColourEmpty;
            // Example: a region of 5 points touching only black adds 5 to blackTerritory and 10 to
            // blackDoubled; one touching both colours with splitNeutral adds 5 to each side's
            // doubled count, that is 2.5 points.
            if (black && !white) {
                r.blackTerritory += k;
                r.blackDoubled += 2 * k;
                owner = kColourBlack;
            } else if (white && !black) {
                r.whiteTerritory += k;
                r.whiteDoubled += 2 * k;
                owner = kColourWhite;
            } else if (white && black && splitNeutral) {
                r.blackDoubled += k;
                r.whiteDoubled += k;
            }
            // Each point records the region's owner, kColourEmpty for a region touching both
            // colours or none.
            for (int i = 0; i < k; ++i) grid_[regionList_[i].x][regionList_[i].y].regionOwner = owner;
        }
    }

    // Area halves the doubled counts, and komi moves from black to white; example: 185 and 176
    // doubled with komi 7.5 give 88.75 and 91.75.
    r.blackArea = (r.blackDoubled - komi) * 0.5;
    r.whiteArea = (r.whiteDoubled + komi) * 0.5;
    // Territory adds the captures; with half the komi taken from black and half given to white,
    // the difference moves by the whole komi.
    r.blackScore = r.blackTerritory + blackCaptures_ - komi * 0.5;
    r.whiteScore = r.whiteTerritory + whiteCaptures_ + komi * 0.5;

    const std::string blackPart = territoryPart(r.blackTerritory, blackCaptures_, r.blackScore);
    const std::string whitePart = territoryPart(r.whiteTerritory, whiteCaptures_, r.whiteScore);
    const auto text = [](const std::string& pattern, std::initializer_list<std::string_view> values) {
        // The patterns from words are translated by their own text, in the Board context.
        return formatText(uiText("Board", pattern.c_str()), values);
    };
    r.areaText = text(words.area, {format("%.2f", r.blackArea), format("%.2f", r.whiteArea)});
    r.territoryText = text(words.territory, {blackPart, whitePart});
    // The lines of the full text end in CR LF.
    r.fullText = text(words.areaHeading, {}) + "\r\n" + text(words.blackRank, {format("%.2f", r.blackArea)}) +
                 "\r\n" + text(words.whiteRank, {format("%.2f", r.whiteArea)}) + "\r\n" +
                 text(words.territoryHeading, {}) + "\r\n" + text(words.blackRank, {blackPart}) + "\r\n" +
                 text(words.whiteRank, {whitePart}) + "\r\n";
    return r;
}

void BoardPosition::removeDeadGroup(int x, int y) {
    // A point off the board or without a stone changes nothing.
    if (!onBoard(x, y)) return;
    const int colour = grid_[x][y].colour;
    if (colour != kColourWhite && colour != kColourBlack) return;
    clearScratch();
    scratchClear_ = false;
    // Every stone of this colour reachable through empty points goes, so one
    // click takes the scattered stones of a dead group together.
    groupCount_ = 0;
    int top = 0;
    grid_[x][y].visited = true;
    floodStack_[top++] = {x, y};
    while (top > 0) {
        const GridPoint p = floodStack_[--top];
        // Empty points are walked through, but only stones of the clicked colour are collected.
        if (grid_[p.x][p.y].colour == colour) groupList_[groupCount_++] = p;
        for (int d = 0; d < 4; ++d) {
            const int nx = p.x + kStepX[d], ny = p.y + kStepY[d];
            if (!onBoard(nx, ny)) continue;
            BoardPoint& n = grid_[nx][ny];
            // Stones of the other colour stop the walk.
            if (n.visited || (n.colour != colour && n.colour != kColourEmpty)) continue;
            n.visited = true;
            floodStack_[top++] = {nx, ny};
        }
    }
    (colour == kColourBlack ? whiteCaptures_ : blackCaptures_) += groupCount_;
    for (int i = 0; i < groupCount_; ++i) {
        BoardPoint& p = grid_[groupList_[i].x][groupList_[i].y];
        p.colour = kColourEmpty;
        // The move number on the point is cleared along with the stone.
        p.number = 0;
    }
}

}  // namespace vanto
