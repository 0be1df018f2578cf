#pragma once
// The SGF writers: turn the game tree into one line of SGF text (line
// breaks only inside comments). Every value is escaped: '\' and ']' get a
// backslash, so any name, comment or label reads back as it was.
//
//   header                 GameInfo -> "(;SZ[19]FF[4]PB[..]..."
//   node text              one point item (moves start a node with ';')
//   branch text            a game or variation item as it stands
//   full text              the whole tree, each game's main line continued
//                          in its own sequence and its variations after it
//   main-line-first text   the first variation of each branch held back and
//                          appended, so it reads back as the main line
//   save                   the layout-preserving text when the tree asks
//                          for it, else the full text; written safely

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "record/game_info.h"
#include "record/id_text_map.h"
#include "record/variation_tree.h"

namespace vanto {

// The type of the point written last; none at the start of a node list.
using PreviousType = std::optional<PointType>;
inline constexpr PreviousType kNoPreviousType = std::nullopt;

// '\' -> "\\", ']' -> "\]".
std::string escapeSgfValue(std::string_view text);
// "(;SZ[n]FF[4]" and every non-empty field in header order.
std::string sgfHeader(const GameInfo& info);
// The non-empty fields alone, in header order ("GN[..]EV[..]...").
std::string sgfInfoProperties(const GameInfo& info);
// The comment, name and kept properties of a game or node item.
std::string sgfOwnerProperties(const CVariationTree& tree, ItemHandle owner);
// The text of one point or node item with its comment, name and kept
// properties; ';' before an item that begins a node. previousType (in/out)
// decides whether a setup, mark or label identifier must be repeated;
// points beyond boardSize are not written.
std::string sgfNodeText(const CVariationTree& tree, ItemHandle item, PreviousType& previousType,
                        int boardSize);
// The first node of a game: the header of its own information, VF[] for the
// first game when move numbers restart in variations, the comment (the
// first game's joined with the record's game comment), the name and the
// kept properties of the game's first node.
std::string sgfGameRootText(const CVariationTree& tree, ItemHandle game, bool first);
// The diagram-mark text "MN[n]N[name]".
std::string sgfDiagramMarkText(const CVariationTree& tree, ItemHandle mark);
// "(" ... ")" of a game or variation item as it stands; "" for an item
// without children or without anything to write.
std::string sgfBranchText(const CVariationTree& tree, ItemHandle item);
// A game as it stands, written even when it holds nothing: rootText ("(;"
// and the properties of the game's first node) opens it.
std::string sgfGameText(const CVariationTree& tree, ItemHandle game, std::string rootText);
// The whole tree with each game's main line restructured.
std::string sgfFullText(const CVariationTree& tree);
// The whole tree with first variations moved behind their siblings.
std::string sgfMainLineFirstText(const CVariationTree& tree);
// The whole tree as it stands (used when keepBranchLayout is set).
std::string sgfLayoutText(const CVariationTree& tree);
// What Save writes: sgfLayoutText when keepBranchLayout, else sgfFullText.
std::string sgfSaveText(const CVariationTree& tree);

// Writes the save text to path through a temporary file beside it, renamed
// over the target only when everything was written. False (and the old
// file intact) on any failure, with the reason.
Status saveSgfFile(const CVariationTree& tree, const std::string& path);

// "Copy Branch": the branch text of item; "" for the root or an item without
// children. "Copy SGF to Clipboard": the full text.
std::string clipboardBranchText(const CVariationTree& tree, ItemHandle item);
std::string clipboardSgfText(const CVariationTree& tree);

// The flat writer for move lists kept outside the tree (diagram editing):
// moves as ";B[xy]" with the entry's comment (keyed by the entry's id),
// setup and marks as ";AB[xy]" with the identifier repeated only when the
// type changes. The own format writes the same body (formats::vloFlatText).
// The body: entries then ")".
std::string sgfFlatBody(std::span<const ElementRecord> entries, const IdTextMap& comments, int boardSize);
// The SGF header and the body.
std::string sgfFlatText(const GameInfo& info, std::span<const ElementRecord> entries, const IdTextMap& comments);

}  // namespace vanto
