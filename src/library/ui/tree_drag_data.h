#pragma once
// Drag data of the library window: game list rows and directory nodes
// travel as lists of numbers (row numbers, or a node's path of child
// positions from the root).

#include <QByteArray>
#include <cstddef>
#include <vector>

class QMimeData;

namespace vanto::library_ui {

// The game list's rows as drag data: their row numbers.
inline constexpr const char* kGameRowsMime = "application/x-vanto-game-rows";
// A directory node as drag data: its path of child positions from the root.
inline constexpr const char* kDirectoryNodeMime = "application/x-vanto-directory-node";

// The numbers carried by drag data of the format: row numbers or a path.
std::vector<size_t> numbersOf(const QMimeData* data, const char* format);
QByteArray numbersText(const std::vector<size_t>& numbers);

}  // namespace vanto::library_ui
