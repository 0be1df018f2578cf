#pragma once
// Reading and writing record files as the document needs it: every format
// is read (chosen by content), SGF and the own format are written, NGF on
// request. Tests replace it with a stand-in.

#include <memory>
#include <string>

#include "base/result.h"
#include "record/record_kind.h"

namespace vanto {
class CVariationTree;
class UserPrompt;
}

namespace vanto::shell {

class RecordIo {
public:
    virtual ~RecordIo() = default;
    // Reads the file into the tree and tells the record kind of its format.
    // On failure the tree is left as it was.
    virtual Result<RecordKind> read(const std::string& path, CVariationTree& tree) = 0;
    // Writes the tree to the path in the format of the record kind (SGF or
    // the own format).
    virtual Status write(const CVariationTree& tree, const std::string& path, RecordKind kind) = 0;
    // The whole tree as SGF text (the clipboard copy).
    virtual std::string sgfText(const CVariationTree& tree) = 0;
    // Reads SGF text as a new record into the tree (the clipboard paste);
    // the tree stays as it was on failure.
    virtual Status readSgfText(const std::string& text, CVariationTree& tree) = 0;
    // "Save As NGF File": the main line of the first game in NGF.
    virtual Status writeNgf(const CVariationTree& tree, const std::string& path) = 0;
};

// The readers and writers of the record core. The readers' messages ("Failed
// to read the file") go to the prompt.
std::unique_ptr<RecordIo> makeRecordIo(UserPrompt& prompt);

}  // namespace vanto::shell
