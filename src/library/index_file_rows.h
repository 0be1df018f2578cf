#pragma once
// The rows an index file (".igo") lists in the game list: every listed file
// that the record reader reads, with its game information; the event, or
// the record name when the event is empty; the full path in the file name
// column. Files that cannot be read are left out.

#include <string>
#include <vector>

#include "base/result.h"
#include "library/game_list.h"

namespace vanto::library {

Result<std::vector<GameSlot>> indexFileRows(const std::string& indexPath);

}  // namespace vanto::library
