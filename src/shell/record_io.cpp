#include "shell/record_io.h"

namespace vanto::shell {

std::optional<std::string> RecordIo::sgfText(const CVariationTree&) { return std::nullopt; }

RecordReadResult RecordIo::readSgfText(const std::string&, CVariationTree&) {
    return {false, kKindSgf, "no SGF text reader is available in this build"};
}

RecordReadResult UnavailableRecordIo::read(const std::string&, CVariationTree&) {
    return {false, kKindSgf, "no record reader is available in this build"};
}

RecordWriteResult UnavailableRecordIo::write(const CVariationTree&, const std::string&, int) {
    return {false, "no record writer is available in this build"};
}

std::unique_ptr<RecordIo> makeRecordIo() {
    // WIRE: CGameRecord-based reading and writing goes here.
    return std::make_unique<UnavailableRecordIo>();
}

}  // namespace vanto::shell
