// The readers CGameRecord runs for the flat formats and the index file.
#include "base/ui_text.h"
#include "record/format_detect.h"
#include "record/formats/flat_readers.h"
#include "record/game_record.h"

namespace vanto {

// The list's info is seeded from the record so a reader changes only the fields it finds, then
// copied back; the returned item count is the number of children under the first game once the
// tree is built.
Result<ReadInfo> readFlatRecord(CGameRecord& record) {
    MoveList& list = record.moveList();
    list.dropEntries();
    list.info = record.gameInfo();
    formats::readFlatFormat(record.formatCode(), record.buffer(), list, record.prompt());
    record.gameInfo() = list.info;
    CVariationTree& tree = record.tree();
    tree.keepBranchLayout = false;
    buildTreeFromMoveList(list, tree);
    size_t items = 0;
    for (ItemHandle i = tree.firstChild(tree.firstGame()); i; i = tree.nextSibling(i)) ++items;
    return ReadInfo{record.formatCode(), items};
}

// An index file is refused with a message and the record is left as it was.
Result<ReadInfo> readIndexFileRecord(CGameRecord&) {
    return fail(uiText("Record", "this is a library index file, not a record; open it from the library"));
}

}  // namespace vanto
