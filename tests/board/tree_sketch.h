#pragma once
// Game trees written as short sketches for the board tests. Tokens are
// separated by spaces and added to the first game in order:
//   B:dd W:pp        moves at SGF letters (column, row from the top); B:pass
//   AB:cc AW:cc AE:cc TR:cc SQ:cc CR:cc MA:cc LB:cc  setup stones and marks
//   ( ... )          a variation item holding the tokens inside
//   DM:50            a diagram mark with start number 50
//   GAME             a further game item; the tokens after it go there
// A token may end in #name; the test finds the item with at("name").

#include <cassert>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "record/variation_tree.h"

namespace vanto::test {

class TreeSketch {
public:
    explicit TreeSketch(const std::string& sketch, int boardSize = 19) {
        tree.gameInfo().boardSize = boardSize;
        tree.clear();
        tree.addRoot();
        game = tree.addGame("Game Record");
        std::vector<ItemHandle> parents{game};
        std::istringstream in(sketch);
        std::string token;
        while (in >> token) {
            std::string tag;
            if (const auto hash = token.find('#'); hash != std::string::npos) {
                tag = token.substr(hash + 1);
                token = token.substr(0, hash);
            }
            ItemHandle item = kNoItem;
            if (token == "(") {
                item = tree.addVariation(parents.back());
                parents.push_back(item);
            } else if (token == ")") {
                parents.pop_back();
                continue;
            } else if (token == "GAME") {
                item = tree.addGame("Game Record");
                parents.assign(1, item);
            } else {
                item = addToken(token, parents.back());
            }
            items.push_back(item);
            if (!tag.empty()) tags[tag] = item;
        }
    }

    ItemHandle at(const std::string& tag) const {
        const auto found = tags.find(tag);
        assert(found != tags.end());
        return found->second;
    }
    ItemHandle last() const { return items.back(); }

    CVariationTree tree;
    ItemHandle game = kNoItem;
    std::vector<ItemHandle> items;
    std::map<std::string, ItemHandle> tags;

private:
    ItemHandle addToken(const std::string& token, ItemHandle parent) {
        const auto colon = token.find(':');
        assert(colon != std::string::npos);
        const std::string id = token.substr(0, colon), where = token.substr(colon + 1);
        if (id == "DM") {
            return tree.addDiagramMark("Turn to next diagram", static_cast<uint32_t>(std::stoi(where)), parent);
        }
        static const std::map<std::string, PointType> kTypes = {
            {"W", PointType::WhiteMove},     {"B", PointType::BlackMove},   {"AE", PointType::Erase},
            {"AB", PointType::AddBlack},     {"AW", PointType::AddWhite},   {"MA", PointType::MarkX},
            {"TR", PointType::MarkTriangle}, {"SQ", PointType::MarkSquare}, {"CR", PointType::MarkCircle},
            {"LB", PointType::Label}};
        const PointType type = kTypes.at(id);
        if (where == "pass") return tree.addPoint(kPass, kPass, type, parent);
        return tree.addPoint(where[0] - 'a' + 1, where[1] - 'a' + 1, type, parent);
    }
};

}  // namespace vanto::test
