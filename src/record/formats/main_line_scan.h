#pragma once
// The main-line scan of SGF text for the library: without building a tree,
// every move (";B[xy]", ";W[xy]") and setup stone ("AB[xy][xy]...",
// "AW[...]") in text order goes into the move list. Variations are not told
// apart; passes and points beyond 19 lines are not stored.

#include <string_view>

#include "record/move_list.h"

namespace vanto::formats {

void scanMainLine(std::string_view sgfText, MoveList& list);

}  // namespace vanto::formats
