#include "shell/record_io.h"

// The record readers and the SGF writer plug in here as soon as they are part
// of the build (the build defines VANTO_HAVE_GAME_RECORD then); until then
// every read and write reports that it is missing.
#ifdef VANTO_HAVE_GAME_RECORD
#include "record/formats/ngf_format.h"
#include "record/formats/vlo_record.h"
#include "record/game_record.h"
#include "record/sgf_writer.h"
#endif

namespace vanto::shell {

std::optional<std::string> RecordIo::sgfText(const CVariationTree&) { return std::nullopt; }

RecordReadResult RecordIo::readSgfText(const std::string&, CVariationTree&) {
    return {false, kKindSgf, "no SGF text reader is available in this build"};
}

RecordWriteResult RecordIo::writeNgf(const CVariationTree&, const std::string&) {
    return {false, "no NGF writer is available in this build"};
}

RecordReadResult UnavailableRecordIo::read(const std::string&, CVariationTree&) {
    return {false, kKindSgf, "no record reader is available in this build"};
}

RecordWriteResult UnavailableRecordIo::write(const CVariationTree&, const std::string&, int) {
    return {false, "no record writer is available in this build"};
}

#ifdef VANTO_HAVE_GAME_RECORD
namespace {

// CGameRecord reads every format; the SGF writer writes kind 10 and the
// own-format writer kind 1. The format
// code of a read is the record kind (SGF 10, VLO 1, ...).
class GameRecordIo : public RecordIo {
public:
    RecordReadResult read(const std::string& path, CVariationTree& tree) override {
        CGameRecord record(tree);
        record.setPrompt(userPrompt);
        const ReadOutcome outcome = record.readForDisplay(path);
        return {outcome.ok, outcome.format, outcome.reason};
    }

    RecordWriteResult write(const CVariationTree& tree, const std::string& path, int kind) override {
        if (kind == kKindVlo) {
            const Status saved = formats::writeVlo(tree, path);
            return {saved.ok(), saved.reason()};
        }
        if (kind != kKindSgf) return {false, "no writer for this record kind"};
        const Status saved = saveSgfFile(tree, path);
        return {saved.ok(), saved.reason()};
    }

    RecordWriteResult writeNgf(const CVariationTree& tree, const std::string& path) override {
        const Status saved = formats::writeNgf(tree, path);
        return {saved.ok(), saved.reason()};
    }

    std::optional<std::string> sgfText(const CVariationTree& tree) override {
        return clipboardSgfText(tree);
    }

    RecordReadResult readSgfText(const std::string& text, CVariationTree& tree) override {
        CGameRecord record(tree);
        record.setPrompt(userPrompt);
        const ReadOutcome outcome = record.readBuffer(text);
        return {outcome.ok, kKindSgf, outcome.reason};
    }
};

}  // namespace
#endif

std::unique_ptr<RecordIo> makeRecordIo() {
#ifdef VANTO_HAVE_GAME_RECORD
    return std::make_unique<GameRecordIo>();
#else
    return std::make_unique<UnavailableRecordIo>();
#endif
}

}  // namespace vanto::shell
