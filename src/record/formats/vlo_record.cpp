#include "record/formats/vlo_record.h"

#include "base/atomic_file.h"
#include "record/format_detect.h"
#include "record/formats/vlo_format.h"
#include "record/sgf_writer.h"

namespace vanto::formats {

std::string vloFlatText(const GameInfo& info, std::span<const ElementRecord> entries, const IdTextMap& comments) {
    return vloFlatFileText(info, "(" + sgfFlatBody(entries, comments, info.boardSize));
}

Result<ReadInfo> readVloRecord(CGameRecord& record) {
    GameInfo& info = record.gameInfo();
    size_t body = readVloHeader(record.buffer(), info);
    std::string_view scrambled = record.buffer().substr(body);
    if (scrambled.empty()) return ReadInfo{FormatCode::Vlo, 0};
    record.tree().keepBranchLayout = false;
    size_t items = record.readText(unscrambleVloBody(scrambled));
    return ReadInfo{FormatCode::Vlo, items};
}

std::string vloBodySgf(const CVariationTree& tree) {
    std::string text;
    // Escaped, so that a comment holding ']' reads back whole.
    if (std::string comment = tree.commentOf(0); !comment.empty()) text += "C[" + escapeSgfValue(comment) + "]";
    if (tree.recountVariations) text += "VF[]";
    for (ItemHandle game = tree.firstGame(); game; game = tree.nextSibling(game)) {
        text += sgfBranchText(tree, game);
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
