/*
 * Builds game list rows from the files an index file lists. Each file is read with a fresh tree
 * and record reader, and its game information fills the slot. The slots keep id and size at zero
 * and carry the path, so each row is one that shows a file.
 */
#include "library/index_file_rows.h"

#include "library/index_file.h"
#include "record/game_record.h"
#include "record/variation_tree.h"

namespace vanto::library {

Result<std::vector<GameSlot>> indexFileRows(const std::string& indexPath) {
    Result<std::vector<std::string>> files = readIndexFileList(indexPath);
    if (!files) return fail(files.reason());
    std::vector<GameSlot> rows;
    for (const std::string& path : *files) {
        CVariationTree tree;
        CGameRecord reader(tree);
        // A file that fails to read is skipped silently, so there may be fewer rows than listed
        // files.
        if (!reader.readForDisplay(path)) continue;
        const GameInfo& info = tree.gameInfo();
        GameSlot slot;
        slot.comments = info.hasComments ? 1 : 0;
        slot.texts.setAll({info.event.empty() ? info.recordName : info.event, info.date, info.blackPlayer,
                           info.whitePlayer, info.place, info.result, path});
        rows.push_back(std::move(slot));
    }
    return rows;
}

}  // namespace vanto::library
