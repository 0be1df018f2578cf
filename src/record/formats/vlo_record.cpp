#include "record/formats/vlo_record.h"

#include "base/atomic_file.h"
#include "record/format_detect.h"
#include "record/formats/vlo_format.h"
#include "record/sgf_reader.h"
#include "record/sgf_writer.h"

namespace vanto::formats {

std::string vloFlatText(const GameInfo& info, std::span<const ElementRecord> entries, const IdTextMap& comments) {
    return vloFlatFileText(info, "(" + sgfFlatBody(entries, comments, info.boardSize));
}

Result<ReadInfo> readVloRecord(CGameRecord& record) {
    GameInfo& info = record.gameInfo();
    size_t body = readVloHeader(record.buffer(), info);
    std::string_view scrambled = record.buffer().substr(body);
    CVariationTree& tree = record.tree();
    tree.keepBranchLayout = false;
    if (scrambled.empty()) {
        // Earlier versions wrote a record without moves as its header alone:
        // one game without moves, with the header's information.
        tree.clear();
        tree.addRoot();
        tree.addGame("Game Record");
        tree.gameInfo() = info;
        return ReadInfo{FormatCode::Vlo, 0};
    }
    size_t items = readSgfRecordText(unscrambleVloBody(scrambled), tree, info);
    return ReadInfo{FormatCode::Vlo, items};
}

std::string vloBodySgf(const CVariationTree& tree) {
    std::string text;
    // Escaped, so that a comment holding ']' reads back whole.
    if (std::string comment = tree.commentOf(0); !comment.empty()) text += "C[" + escapeSgfValue(comment) + "]";
    if (tree.recountVariations) text += "VF[]";
    // Every game is written, one without items too. The header holds the
    // first game's information; each later game carries its own in its
    // first node.
    for (ItemHandle game = tree.firstGame(); game; game = tree.nextSibling(game)) {
        std::string root = "(;";
        if (game != tree.firstGame()) {
            const GameInfo& info = tree.gameInfoOf(game);
            root += "SZ[" + std::to_string(info.boardSize) + "]" + sgfInfoProperties(info);
        }
        text += sgfGameText(tree, game, root + sgfOwnerProperties(tree, game));
    }
    return text;
}

std::string vloFileText(const CVariationTree& tree) {
    return vloHeaderText(tree.gameInfo()) + scrambleVloBody(vloBodySgf(tree));
}

Status writeVlo(const CVariationTree& tree, const std::string& path) {
    return writeFileAtomically(path, vloFileText(tree));
}

}  // namespace vanto::formats
