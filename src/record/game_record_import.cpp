// CGameRecord's reads for the library: the import read and the index scan.
#include <fstream>
#include <iterator>
#include <optional>

#include "record/format_detect.h"
#include "record/formats/flat_readers.h"
#include "record/formats/main_line_scan.h"
#include "record/formats/vlo_format.h"
#include "record/game_record.h"
#include "record/sgf_info_scan.h"

namespace vanto {
namespace {

std::optional<std::string> loadFile(const std::string& path, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = "cannot open " + path;
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        *why = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool CGameRecord::load(std::string bytes, std::string_view sourceName, ReadOutcome& failure) {
    buffer_ = std::move(bytes);
    moves_.clear();
    format_ = detectFormat(buffer_);
    if (buffer_.size() < 3 || format_ == FormatCode::Unrecognised) {
        failure = {false, "the file is of no known record format", format_, 0};
        return false;
    }
    info_.reset();
    info_.sourcePath = std::string(sourceName);
    moves_.info = info_;
    return true;
}

ReadOutcome CGameRecord::readForImport(const std::string& path) {
    std::string why;
    std::optional<std::string> bytes = loadFile(path, &why);
    if (!bytes) return {false, why, FormatCode::Unrecognised, 0};
    return readBufferForImport(std::move(*bytes), path);
}

ReadOutcome CGameRecord::readBufferForImport(std::string bytes, std::string_view sourceName) {
    if (format_ = detectFormat(bytes); format_ != FormatCode::Sgf && format_ != FormatCode::Vlo) {
        ReadOutcome outcome = readBuffer(std::move(bytes), sourceName);
        outcome.items = static_cast<size_t>(moves_.count());
        return outcome;
    }
    ReadOutcome failure;
    if (!load(std::move(bytes), sourceName, failure)) return failure;
    std::string_view text = buffer_;
    std::string vloText;
    if (format_ == FormatCode::Vlo) {
        size_t body = formats::readVloHeader(buffer_, moves_.info);
        vloText = formats::unscrambleVloBody(text.substr(body));
        text = vloText;
        info_ = moves_.info;
    }
    formats::scanMainLine(text, moves_);
    return {true, {}, format_, static_cast<size_t>(moves_.count())};
}

ReadOutcome CGameRecord::indexScan(std::string bytes, std::string_view sourceName) {
    ReadOutcome failure;
    if (!load(std::move(bytes), sourceName, failure)) return failure;
    if (format_ == FormatCode::Sgf) {
        bool found = scanSgfGameInfo(buffer_, info_);
        return {found, found ? "" : "no game information found", format_, 0};
    }
    if (format_ == FormatCode::Vlo) {
        formats::scanVloInfo(buffer_, info_);
        return {true, {}, format_, 0};
    }
    if (!formats::readFlatFormat(format_, buffer_, moves_, prompt_)) {
        return {false, "the file holds no record", format_, 0};
    }
    info_ = moves_.info;
    return {true, {}, format_, static_cast<size_t>(moves_.count())};
}

}  // namespace vanto
