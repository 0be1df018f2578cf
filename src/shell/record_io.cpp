/*
 * Connects the document to the record readers and writers. Reading builds the record in a separate
 * tree and moves it into the caller's tree only when the read succeeds. Writing picks a writer by
 * record kind, and SGF text is converted both ways for the clipboard. makeRecordIo returns the one
 * implementation here, which hands its prompt to each record reader.
 */
#include "shell/record_io.h"

#include <new>
#include <stdexcept>

#include "base/ui_text.h"
#include "record/format_detect.h"
#include "record/formats/ngf_format.h"
#include "record/formats/vlo_record.h"
#include "record/game_record.h"
#include "record/sgf_writer.h"

namespace vanto::shell {

namespace {

// Any format other than SGF or VLO becomes OtherFormat, for which write has no writer.
RecordKind kindOfFormat(FormatCode format) {
    if (format == FormatCode::Sgf) return RecordKind::Sgf;
    if (format == FormatCode::Vlo) return RecordKind::Vlo;
    return RecordKind::OtherFormat;
}

class GameRecordIo : public RecordIo {
public:
    explicit GameRecordIo(UserPrompt& prompt) : prompt_(prompt) {}

    // The record is read aside and replaces the shown one only when whole:
    // a failure, running out of memory included, leaves the shown record.
    Result<RecordKind> read(const std::string& path, CVariationTree& tree) override {
        try {
            CVariationTree aside;
            CGameRecord record(aside);
            record.setPrompt(&prompt_);
            const Result<ReadInfo> read = record.readForDisplay(path);
            if (!read) return fail(read.reason());
            // The caller's tree is replaced only after a complete read, so every failure path
            // leaves it untouched.
            tree = std::move(aside);
            return kindOfFormat(read->format);
        } catch (const std::bad_alloc&) {
            return fail(formatText(uiText("App", "not enough memory to read %1"), {path}));
        } catch (const std::length_error&) {
            return fail(formatText(uiText("App", "%1 is too large to read"), {path}));
        }
    }

    Status write(const CVariationTree& tree, const std::string& path, RecordKind kind) override {
        if (kind == RecordKind::Vlo) return formats::writeVlo(tree, path);
        // Library kinds and OtherFormat land here and fail with a message instead of writing.
        if (kind != RecordKind::Sgf) return fail(uiText("App", "no writer for this record kind"));
        return saveSgfFile(tree, path);
    }

    Status writeNgf(const CVariationTree& tree, const std::string& path) override {
        return formats::writeNgf(tree, path);
    }

    std::string sgfText(const CVariationTree& tree) override { return clipboardSgfText(tree); }

    Status readSgfText(const std::string& text, CVariationTree& tree) override {
        // Unlike read, this parses straight into the given tree.
        CGameRecord record(tree);
        record.setPrompt(&prompt_);
        const Result<ReadInfo> read = record.readBuffer(text);
        if (!read) return fail(read.reason());
        // An empty Status means success.
        return {};
    }

private:
    UserPrompt& prompt_;
};

}  // namespace

std::unique_ptr<RecordIo> makeRecordIo(UserPrompt& prompt) { return std::make_unique<GameRecordIo>(prompt); }

}  // namespace vanto::shell
