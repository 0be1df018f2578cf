// The whole reading entry over arbitrary bytes: detection and the reader it
// picks, the library's import read and index scan, and every flat reader
// and the own-format body transform whatever the detection says.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "record/format_detect.h"
#include "record/formats/flat_readers.h"
#include "record/formats/ngf_format.h"
#include "record/formats/vlo_record.h"
#include "record/formats/vlo_format.h"
#include "record/game_record.h"
#include "record/move_list.h"
#include "base/user_prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // A move list stays in proportion to the file: every entry takes at
    // least two of its bytes, except the nine handicap stones one byte can
    // ask for.
    const int entryBound = static_cast<int>(size / 2 + 9);
    vanto::SilentPrompt prompt;
    {
        vanto::CVariationTree tree;
        vanto::CGameRecord record(tree);
        record.setPrompt(&prompt);
        if (record.readBuffer(bytes, "fuzz").ok()) {
            // What was read can be written in the own format and NGF and
            // read back.
            vanto::formats::ngfText(tree);
            vanto::CVariationTree back;
            vanto::CGameRecord again(back);
            if (!again.readBuffer(vanto::formats::vloFileText(tree), "again").ok()) __builtin_trap();
        }
    }
    {
        vanto::CVariationTree tree;
        vanto::CGameRecord record(tree);
        record.setPrompt(&prompt);
        const vanto::Result<vanto::ReadInfo> imported = record.readBufferForImport(bytes, "fuzz");
        if (record.moveList().count() > entryBound) __builtin_trap();
        // The import counts what it put into the move list.
        if (imported && imported->items != static_cast<size_t>(record.moveList().count())) __builtin_trap();
    }
    {
        vanto::CVariationTree tree;
        vanto::CGameRecord record(tree);
        // A scan succeeds only for a record format, the one it detected.
        const vanto::Result<vanto::ReadInfo> scanned = record.indexScan(bytes, "fuzz");
        if (scanned &&
            (scanned->format != record.formatCode() || scanned->format == vanto::FormatCode::Unrecognised ||
             scanned->format == vanto::FormatCode::IndexFile)) {
            __builtin_trap();
        }
    }
    using vanto::FormatCode;
    for (FormatCode code : {FormatCode::HsText, FormatCode::Go2Binary, FormatCode::EventText, FormatCode::Gl,
                            FormatCode::Header14Binary, FormatCode::BfgBinary, FormatCode::Ngf,
                            FormatCode::KoreanKeys, FormatCode::CountedBinary, FormatCode::HeaderText,
                            FormatCode::ManBinary, FormatCode::TextDiagram}) {
        vanto::MoveList list;
        vanto::formats::readFlatFormat(code, bytes, list, &prompt);
        if (list.count() > entryBound) __builtin_trap();
    }
    std::string text = vanto::formats::vloBodyText(bytes);
    if (vanto::formats::unscrambleVloBody(vanto::formats::scrambleVloBody(text)) != text) __builtin_trap();
    return 0;
}
