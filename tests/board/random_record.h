#pragma once
// Random records for the rebuild tests: games on small boards (captures
// and single-stone captures come often on 5 to 9 lines) of legal moves with
// passes, a colour playing twice, setup stones, erasures of stones and of
// empty points, marks and labels, diagram marks, node items, PL
// properties, nested variations, an occasional point item holding items
// (it decodes as no point), and each game on its own board size.

#include <random>
#include <string>

#include "board/board_position.h"
#include "record/variation_tree.h"

namespace vanto::test {

class RandomRecord {
public:
    // Builds games of about `length` items each into a cleared tree.
    RandomRecord(CVariationTree& tree, unsigned seed, int games, int length) : tree_(tree), random_(seed) {
        tree_.clear();
        tree_.addRoot();
        for (int g = 0; g < games; ++g) {
            const ItemHandle game = tree_.addGame("Game Record");
            static constexpr int kSizes[] = {5, 7, 9, 7};
            const int size = kSizes[pick(4)];
            tree_.gameInfoOf(game).boardSize = size;
            BoardPosition position;
            position.setSize(size);
            if (pick(4) == 0) tree_.setKeptValue(tree_.idOf(game), "PL", pick(2) ? "W" : "B");
            line(game, position, length, 0);
        }
    }

private:
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // A sequence of items under parent, played on a copy of the position.
    void line(ItemHandle parent, BoardPosition position, int length, int depth) {
        const int size = position.size();
        int colour = pick(5) == 0 ? kColourWhite : kColourBlack;
        for (int i = 0; i < length; ++i) {
            const int k = pick(100);
            const int x = pick(size) + 1, y = pick(size) + 1;
            if (k < 7 && depth < 3) {
                // Alternatives to the item that comes next.
                line(tree_.addVariation(parent), position, 2 + pick(12), depth + 1);
            } else if (k < 72) {
                if (pick(15) == 0) colour = 1 - colour;  // the same colour twice
                addMove(parent, position, colour);
                colour = 1 - colour;
            } else if (k < 78) {
                const PointType type = pick(2) ? PointType::AddBlack : PointType::AddWhite;
                tree_.addPoint(x, y, type, parent);
                position.place(x, y, -1, 0, type, true);
            } else if (k < 83) {
                tree_.addPoint(x, y, PointType::Erase, parent);
                position.place(x, y, -1, 0, PointType::Erase, true);
            } else if (k < 92) {
                static constexpr PointType kMarks[] = {PointType::MarkX, PointType::MarkTriangle,
                                                       PointType::MarkSquare, PointType::MarkCircle,
                                                       PointType::Label};
                const PointType type = kMarks[pick(5)];
                const ItemHandle mark = tree_.addPoint(x, y, type, parent);
                if (type == PointType::Label)
                    tree_.setLabel(tree_.idOf(mark), std::string(1, static_cast<char>('A' + pick(26))));
            } else if (k < 95) {
                tree_.addDiagramMark("Turn to next diagram", static_cast<uint32_t>(1 + pick(200)), parent);
            } else if (k < 97) {
                const ItemHandle node = tree_.addNode(parent);
                if (pick(2) == 0) tree_.setKeptValue(tree_.idOf(node), "PL", pick(2) ? "W" : "B");
            } else if (k < 98) {
                const ItemHandle holder = tree_.addPoint(x, y, PointType::BlackMove, parent);
                tree_.addPoint(x, y, PointType::WhiteMove, holder);
            } else {
                tree_.addPoint(kPass, kPass, moveOfColour(colour), parent);
                colour = 1 - colour;
            }
        }
    }

    // A legal move of the colour at a random point, or a pass when a few
    // tries find none.
    void addMove(ItemHandle parent, BoardPosition& position, int colour) {
        const PointType type = moveOfColour(colour);
        for (int tries = 0; tries < 12; ++tries) {
            const int x = pick(position.size()) + 1, y = pick(position.size()) + 1;
            if (position.colourAt(x, y) != kColourEmpty || position.isIllegal(x, y, 0, 0, type, false))
                continue;
            tree_.addPoint(x, y, type, parent);
            position.place(x, y, 0, 0, type, false);
            return;
        }
        tree_.addPoint(kPass, kPass, type, parent);
        position.place(kPass, kPass, 0, 0, type, false);
    }

    CVariationTree& tree_;
    std::mt19937 random_;
};

}  // namespace vanto::test
