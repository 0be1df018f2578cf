#include "record/game_record.h"

#include "base/file_reader.h"
#include "base/ui_text.h"
#include "record/format_detect.h"
#include "record/lone_variations.h"
#include "record/sgf_legacy_reader.h"
#include "record/sgf_reader.h"

namespace vanto {

CGameRecord::CGameRecord(CVariationTree& tree) : tree_(tree) { info_.copyFrom(tree.gameInfo()); }

void CGameRecord::takeBytes(std::string bytes) {
    fileBytes_ = ByteBlock();
    givenBytes_ = std::move(bytes);
    buffer_ = givenBytes_;
}

void CGameRecord::takeBytes(ByteBlock bytes) {
    givenBytes_ = std::string();
    fileBytes_ = std::move(bytes);
    buffer_ = fileBytes_.view();
}

Result<ReadInfo> CGameRecord::readForDisplay(const std::string& path) {
    format_ = FormatCode::Unrecognised;
    // Read into memory that is neither zero-filled first nor, for a large
    // file, fresh from the kernel: the bytes are parsed once.
    Result<ByteBlock> bytes = readFileIntoBlock(path);
    if (!bytes) return fail(bytes.reason());
    takeBytes(std::move(*bytes));
    return readLoaded(path);
}

Result<ReadInfo> CGameRecord::readBuffer(std::string bytes, std::string_view sourceName) {
    takeBytes(std::move(bytes));
    return readLoaded(sourceName);
}

Result<ReadInfo> CGameRecord::readLoaded(std::string_view sourceName) {
    format_ = FormatCode::Unrecognised;
    if (buffer_.size() < 3) return fail(uiText("Record", "the file is too short to be a record"));
    format_ = detectFormat(buffer_);
    const FormatReaderEntry* reader = formatReaderFor(format_);
    if (!reader) return fail(uiText("Record", "the file is of no known record format"));
    info_.reset();
    info_.sourcePath = std::string(sourceName);
    Result<ReadInfo> read = reader->read(*this);
    if (read) read->format = format_;
    return read;
}

size_t CGameRecord::readText(std::string_view text, ItemHandle target) {
    return readSgfText(text, tree_, info_, target);
}

Result<ReadInfo> readSgfRecord(CGameRecord& record) {
    CVariationTree& tree = record.tree();
    tree.keepBranchLayout = false;
    ReadInfo read{FormatCode::Sgf, 0};
    const SgfReadStats stats = readSgfFile(record.buffer(), tree, record.gameInfo());
    read.items = stats.items;
    inlineLoneVariations(tree, stats.variations);
    if (stats.items == 0 && stats.properties == 0) {
        // Only the earliest files spell their properties out (a file with
        // any property of today's form is not one of them, and its comments
        // are never scanned for old names). The legacy reader replaces the
        // tree only when it finds points.
        CVariationTree trial;
        trial.gameInfo().boardSize = tree.boardSize();
        if (readSgfLegacy(record.buffer(), trial) > 0) {
            read.items = readSgfLegacy(record.buffer(), tree);
            tree.keepBranchLayout = false;
        }
    }
    return read;
}

}  // namespace vanto
