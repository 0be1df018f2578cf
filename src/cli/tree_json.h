#pragma once
// The JSON document of vanto-cli tree: a record's game information and its
// whole game tree, item by item.

#include <string_view>

#include "cli/json_writer.h"
#include "record/game_record.h"
#include "record/variation_tree.h"

namespace vanto::cli {

// Writes the document for the record read from file into json (one object).
void writeTreeDocument(JsonWriter& json, std::string_view file, const ReadInfo& read,
                       const CVariationTree& tree);

}  // namespace vanto::cli
