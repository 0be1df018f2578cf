// The SGF readers over arbitrary bytes: the file reader through
// CGameRecord, the text reader into a fresh tree and into an item, the
// legacy reader and the information scan; then every writer over the trees
// they built. Nothing may crash, hang or trip a sanitizer, and a record
// the program wrote saves again to the same bytes. With SGF_FUZZ_STRICT=1
// the first save must already be final (read back and saved again, it
// gives the same bytes); without it the second save must be.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

// Once the program has written a record, reading and writing it again
// gives the same bytes.
std::string saveAgain(const std::string& text) {
    vanto::CVariationTree tree;
    vanto::CGameRecord record(tree);
    if (!record.readBuffer(text, "fuzz").ok()) __builtin_trap();
    return vanto::sgfSaveText(tree);
}

void checkStableSave(const vanto::CVariationTree& tree) {
    const std::string first = vanto::sgfSaveText(tree);
    const std::string second = saveAgain(first);
    if (std::getenv("SGF_FUZZ_STRICT") && first != second) __builtin_trap();
    const std::string third = saveAgain(second);
    if (second != third) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    vanto::CVariationTree fileTree;
    vanto::CGameRecord fileRecord(fileTree);
    if (fileRecord.readBuffer(bytes, "fuzz").ok()) {
        writeAll(fileTree);
        checkStableSave(fileTree);
    }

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
