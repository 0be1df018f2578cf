// CGameRecord's reads for the library: the import read and the index scan.
#include "base/file_reader.h"
#include "base/ui_text.h"
#include "record/format_detect.h"
#include "record/formats/flat_readers.h"
#include "record/formats/main_line_scan.h"
#include "record/formats/vlo_format.h"
#include "record/game_record.h"
#include "record/sgf_info_scan.h"

namespace vanto {

// Takes the bytes into buffer_, detects their format and starts fresh game information that
// carries only the source name. The information is copied into moves_.info, so readers that fill
// moves_.info start from the same source path.
Status CGameRecord::load(std::string bytes, std::string_view sourceName) {
    takeBytes(std::move(bytes));
    moves_.clear();
    format_ = detectFormat(buffer_);
    // The format is detected before this check, so format_ holds the detected code even when the
    // load fails. On failure info_ is left as it was.
    if (buffer_.size() < 3 || format_ == FormatCode::Unrecognised) {
        return fail(uiText("Record", "the file is of no known record format"));
    }
    info_.reset();
    info_.sourcePath = std::string(sourceName);
    moves_.info = info_;
    return {};
}

// format_ is reset first, so a file that cannot be read leaves Unrecognised rather than the format
// of the previous record.
Result<ReadInfo> CGameRecord::readForImport(const std::string& path) {
    format_ = FormatCode::Unrecognised;
    Result<std::string> bytes = readRegularFile(path);
    if (!bytes) return fail(bytes.reason());
    return readBufferForImport(std::move(*bytes), path);
}

Result<ReadInfo> CGameRecord::readBufferForImport(std::string bytes, std::string_view sourceName) {
    // Formats other than SGF and Vlo go through readBuffer. On success the item count is then
    // taken from moves_.
    if (format_ = detectFormat(bytes); format_ != FormatCode::Sgf && format_ != FormatCode::Vlo) {
        Result<ReadInfo> read = readBuffer(std::move(bytes), sourceName);
        if (read) read->items = static_cast<size_t>(moves_.count());
        return read;
    }
    if (Status loaded = load(std::move(bytes), sourceName); !loaded) return fail(loaded.reason());
    // text views buffer_. For Vlo the header goes into moves_.info and the body after it is
    // unscrambled into vloText, which must stay alive while text views it. info_ then takes the
    // header's information.
    std::string_view text = buffer_;
    std::string vloText;
    if (format_ == FormatCode::Vlo) {
        size_t body = formats::readVloHeader(buffer_, moves_.info);
        vloText = formats::unscrambleVloBody(text.substr(body));
        text = vloText;
        info_ = moves_.info;
    }
    // Only the main line is scanned, so the count returned is the number of entries scanMainLine
    // stored in moves_.
    formats::scanMainLine(text, moves_);
    return ReadInfo{format_, static_cast<size_t>(moves_.count())};
}

// SGF and Vlo records are only scanned for game information and report 0 items. Flat formats are
// read in full, since their entries and information come from the same pass.
Result<ReadInfo> CGameRecord::indexScan(std::string bytes, std::string_view sourceName) {
    if (Status loaded = load(std::move(bytes), sourceName); !loaded) return fail(loaded.reason());
    if (format_ == FormatCode::Sgf) {
        if (!scanSgfGameInfo(buffer_, info_)) return fail(uiText("Record", "no game information found"));
        return ReadInfo{format_, 0};
    }
    if (format_ == FormatCode::Vlo) {
        formats::scanVloInfo(buffer_, info_);
        return ReadInfo{format_, 0};
    }
    // prompt_ is handed to the flat reader. The information it filled into moves_ becomes info_
    // only on success.
    if (!formats::readFlatFormat(format_, buffer_, moves_, prompt_))
        return fail(uiText("Record", "the file holds no record"));
    info_ = moves_.info;
    return ReadInfo{format_, static_cast<size_t>(moves_.count())};
}

}  // namespace vanto
