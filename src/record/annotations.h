#pragma once
// The annotation properties of a node (good or bad move, who is ahead,
// hotspot ...) are kept with the node as they were read; this gives the
// phrases that show them.

#include <string>
#include <string_view>
#include <vector>

namespace vanto {

// True for BM, TE, DO, IT, GB, GW, DM, UC and HO.
bool isAnnotationProperty(std::string_view identifier);

// The phrases of the annotation properties among a node's kept properties,
// in their order: "Bad move", "White Favor", ... in the user's language.
std::vector<std::string> annotationPhrases(std::string_view keptProperties);

}  // namespace vanto
