#pragma once
// CGameRecord: the one-shot reader of record files. Created for one read and
// bound to the tree it fills; it owns the file's bytes and its own game
// information, which is copied into the tree when a read succeeds.
//
//   CGameRecord record(tree);
//   Result<ReadInfo> r = record.readForDisplay(path);
//   if (!r) show(r.reason());
//
// A read that fails says why; the format detected stays in formatCode().

#include <cstddef>
#include <string>
#include <string_view>

#include "base/byte_block.h"
#include "base/result.h"
#include "record/format_detect.h"
#include "record/game_info.h"
#include "record/move_list.h"
#include "record/variation_tree.h"

namespace vanto {

class UserPrompt;

// What a read found.
struct ReadInfo {
    FormatCode format = FormatCode::Unrecognised;  // the detected format code
    size_t items = 0;                              // point items read
};

class CGameRecord {
public:
    // The reader's game information starts as a copy of the tree's, so a
    // read into a branch keeps the record's information.
    explicit CGameRecord(CVariationTree& tree);
    CGameRecord(const CGameRecord&) = delete;
    CGameRecord& operator=(const CGameRecord&) = delete;

    // Loads the file, detects its format and runs its reader. Fails, with
    // the tree untouched, for a file that cannot be opened, is shorter than
    // three bytes or is of no known format, and when the format's reader
    // fails.
    Result<ReadInfo> readForDisplay(const std::string& path);
    // The same over bytes already in memory (a library row); sourceName
    // becomes the source path.
    Result<ReadInfo> readBuffer(std::string bytes, std::string_view sourceName = {});

    // The library's import read: SGF and the own format are scanned for
    // their main line into moveList() (the tree is not touched); every
    // other format is read as for display, and a flat format's moves are
    // in moveList() as well.
    Result<ReadInfo> readForImport(const std::string& path);
    Result<ReadInfo> readBufferForImport(std::string bytes, std::string_view sourceName = {});

    // The index scan of the library: the game information only, where the
    // format allows (SGF: scanSgfGameInfo; own format: its header and the
    // comments flag); other formats run their reader into moveList(). The
    // tree stays untouched. Fails for unreadable or unrecognised bytes, for
    // the library's index file and for SGF without any of record name,
    // event, date, result and place.
    Result<ReadInfo> indexScan(std::string bytes, std::string_view sourceName = {});

    // Where readers put questions and messages ("Failed to read the file");
    // none by default, and then nothing is shown.
    void setPrompt(UserPrompt* prompt) { prompt_ = prompt; }
    UserPrompt* prompt() const { return prompt_; }

    // The flat move list of the formats that pass through one.
    MoveList& moveList() { return moves_; }
    const MoveList& moveList() const { return moves_; }

    // The SGF text reader: without a target the tree is cleared and built
    // from the text; with one, the items go under that game or variation
    // item. The tree's game information becomes this reader's. Returns the
    // number of point items read.
    size_t readText(std::string_view text, ItemHandle target = kNoItem);

    GameInfo& gameInfo() { return info_; }
    const GameInfo& gameInfo() const { return info_; }
    CVariationTree& tree() { return tree_; }
    std::string_view buffer() const { return buffer_; }
    FormatCode formatCode() const { return format_; }

private:
    // Loads bytes and detects; fails for short or unknown bytes.
    Status load(std::string bytes, std::string_view sourceName);
    // The bytes to read from now on: a string handed in, or a file's.
    void takeBytes(std::string bytes);
    void takeBytes(ByteBlock bytes);
    // Detects the format of buffer_ and runs its reader.
    Result<ReadInfo> readLoaded(std::string_view sourceName);

    CVariationTree& tree_;
    GameInfo info_;
    std::string givenBytes_;
    ByteBlock fileBytes_;
    std::string_view buffer_;  // the one of the two in use
    FormatCode format_ = FormatCode::Unrecognised;
    MoveList moves_;
    UserPrompt* prompt_ = nullptr;
};

// The reader of one format: fills record.tree() from record.buffer() and
// reports the number of point items. Readers that can fail must leave the
// tree untouched when they do.
using FormatReaderFn = Result<ReadInfo> (*)(CGameRecord& record);

struct FormatReaderEntry {
    FormatCode code;
    FormatReaderFn read;
};

// Code -> reader, see format_readers.cpp.
const FormatReaderEntry* formatReaderFor(FormatCode code);

// The reader of every format that fills the flat move list: runs the
// format's reader into record.moveList() and builds one game from it.
Result<ReadInfo> readFlatRecord(CGameRecord& record);
// The library's index file is recognised but holds no record.
Result<ReadInfo> readIndexFileRecord(CGameRecord& record);

// The SGF reader as run for display: the file reader, and the legacy reader
// of long property names when the file reader found no point item.
Result<ReadInfo> readSgfRecord(CGameRecord& record);

}  // namespace vanto
