#pragma once
// Reading and writing record files, as the document needs it. The format
// readers and writers implement this interface; until they are wired in,
// UnavailableRecordIo answers every call with a failure and its reason.

#include <memory>
#include <optional>
#include <string>

namespace vanto {
class CVariationTree;
}

namespace vanto::shell {

// Where the shown record came from and how Save writes it.
enum RecordKind : int {
    kKindGameLibrary = 0,
    kKindVlo = 1,
    kKindSgf = 10,
    kKindTeachLibrary = 22,
};

struct RecordReadResult {
    bool ok = false;
    int kind = kKindSgf;     // the record kind of the format that was read
    std::string reason;      // why the read failed
};

struct RecordWriteResult {
    bool ok = false;
    std::string reason;
};

class RecordIo {
public:
    virtual ~RecordIo() = default;
    // Reads the file (format chosen from its content) into the tree. On
    // failure the tree must be left as it was.
    virtual RecordReadResult read(const std::string& path, CVariationTree& tree) = 0;
    // Writes the tree to the path in the format of the record kind.
    virtual RecordWriteResult write(const CVariationTree& tree, const std::string& path,
                                    int kind) = 0;
    // The whole tree as SGF text (the clipboard copy); nullopt without a writer.
    virtual std::optional<std::string> sgfText(const CVariationTree& tree);
    // Reads SGF text as a new record into the tree (the clipboard paste);
    // the tree stays as it was on failure.
    virtual RecordReadResult readSgfText(const std::string& text, CVariationTree& tree);
};

class UnavailableRecordIo : public RecordIo {
public:
    RecordReadResult read(const std::string& path, CVariationTree& tree) override;
    RecordWriteResult write(const CVariationTree& tree, const std::string& path, int kind) override;
};

// The record IO the program uses. WIRE: return the adapter over CGameRecord
// (SGF, VLO, NGF and the other formats) once those readers are in the tree.
std::unique_ptr<RecordIo> makeRecordIo();

}  // namespace vanto::shell
