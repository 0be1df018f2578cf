#pragma once
// Reading and writing the program's own format with the game tree: the
// body is the record's SGF text (see vlo_format.h for its transform).

#include <span>
#include <string>

#include "base/result.h"
#include "record/game_record.h"

namespace vanto::formats {

// The reader CGameRecord runs for the own format: the header into the
// record's game information, the body through the SGF text reader into a
// cleared tree, each later game taking the information its first node
// holds. An empty body gives one game without moves.
Result<ReadInfo> readVloRecord(CGameRecord& record);

// The SGF text of the body: the game comment, "VF[]" when move numbers
// restart in variations, then every game as it stands, empty ones too,
// each after the first opening with its own size and information.
std::string vloBodySgf(const CVariationTree& tree);
// The whole file: header and scrambled body.
std::string vloFileText(const CVariationTree& tree);
// The flat writer of diagram editing in the own format: the header and the
// scrambled flat body (see sgfFlatBody).
std::string vloFlatText(const GameInfo& info, std::span<const ElementRecord> entries, const IdTextMap& comments);
// Writes the file through a temporary file beside the target; false (and
// the old file intact) when it cannot be written.
Status writeVlo(const CVariationTree& tree, const std::string& path);

}  // namespace vanto::formats
