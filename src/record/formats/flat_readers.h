#pragma once
// The readers of the foreign record formats. Each fills a flat move list
// (moves, setup stones and the game information it finds) from the file's
// bytes; none reads outside the buffer, and none stores more than the list
// holds. A reader that gives up leaves the list without entries.

#include <string_view>

#include "record/move_list.h"

namespace vanto {
class UserPrompt;
}

namespace vanto::formats {

// The message the [Header] reader shows before it gives up.
inline constexpr std::string_view kFailedToReadFile = "Failed to read the file";

void readHeaderText(std::string_view bytes, MoveList& list, UserPrompt* prompt);  // code 14
void readEventText(std::string_view bytes, MoveList& list);                       // code 4
void readHsText(std::string_view bytes, MoveList& list);                          // code 2
void readGl(std::string_view bytes, MoveList& list);                              // code 5
void readBinaryA(std::string_view bytes, MoveList& list);                         // code 3
void readBinaryB(std::string_view bytes, MoveList& list);                         // code 6
void readBinaryC(std::string_view bytes, MoveList& list);                         // code 7
void readBinaryD(std::string_view bytes, MoveList& list);                         // code 15
void readBinaryE(std::string_view bytes, MoveList& list);                         // code 13
void readKoreanKeyText(std::string_view bytes, MoveList& list);                   // code 12
void readTextDiagram(std::string_view bytes, MoveList& list);                     // code 23
void readNgf(std::string_view bytes, MoveList& list);                             // code 8

// Runs the reader of a flat format code; false when the code has none.
bool readFlatFormat(int code, std::string_view bytes, MoveList& list, UserPrompt* prompt);

}  // namespace vanto::formats
