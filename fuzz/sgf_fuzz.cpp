// The SGF readers over arbitrary bytes: the file reader through
// CGameRecord, the text reader into a fresh tree and into an item, the
// legacy reader and the information scan; then every writer over the trees
// they built. Nothing may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "record/game_record.h"
#include "record/sgf_info_scan.h"
#include "record/sgf_legacy_reader.h"
#include "record/sgf_writer.h"

namespace {

void writeAll(const vanto::CVariationTree& tree) {
    std::string texts = vanto::sgfFullText(tree);
    texts += vanto::sgfLayoutText(tree);
    texts += vanto::sgfMainLineFirstText(tree);
    if (tree.firstGame() != vanto::kNoItem) texts += vanto::clipboardBranchText(tree, tree.firstGame());
    // What was written must read again.
    vanto::CVariationTree again;
    vanto::CGameRecord record(again);
    record.readText(texts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    vanto::CVariationTree fileTree;
    vanto::CGameRecord fileRecord(fileTree);
    if (fileRecord.readBuffer(bytes, "fuzz").ok) writeAll(fileTree);

    vanto::CVariationTree textTree;
    vanto::CGameRecord textRecord(textTree);
    textRecord.readText(bytes);
    writeAll(textTree);
    if (const vanto::ItemHandle game = textTree.firstGame(); game != vanto::kNoItem) {
        vanto::CGameRecord branch(textTree);
        branch.readText(bytes, game);
        writeAll(textTree);
    }

    vanto::CVariationTree legacyTree;
    vanto::readSgfLegacy(bytes, legacyTree);
    writeAll(legacyTree);

    vanto::GameInfo info;
    vanto::scanSgfGameInfo(bytes, info);
    return 0;
}
