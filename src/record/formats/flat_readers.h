#pragma once
// The readers of the foreign record formats. Each fills a flat move list
// (moves, setup stones and the game information it finds) from the file's
// bytes; none reads outside the buffer. Every entry the file holds is
// stored, in file order, and the work and memory stay in proportion to the
// bytes: a count field in the file only ever limits a reader, never sizes
// anything. A reader that gives up leaves the list without entries.

#include <string_view>

#include "record/format_detect.h"
#include "record/move_list.h"

namespace vanto {
class UserPrompt;
}

namespace vanto::formats {

// The [Header] reader tells the user through prompt when it gives up.
void readHeaderText(std::string_view bytes, MoveList& list, UserPrompt* prompt);  // HeaderText
void readEventText(std::string_view bytes, MoveList& list);                       // EventText
void readHsText(std::string_view bytes, MoveList& list);                          // HsText
void readGl(std::string_view bytes, MoveList& list);                              // Gl
void readGo2Binary(std::string_view bytes, MoveList& list);                       // Go2Binary
void readHeader14Binary(std::string_view bytes, MoveList& list);                  // Header14Binary
void readBfgBinary(std::string_view bytes, MoveList& list);                       // BfgBinary
void readManBinary(std::string_view bytes, MoveList& list);                       // ManBinary
void readCountedBinary(std::string_view bytes, MoveList& list);                   // CountedBinary
void readKoreanKeyText(std::string_view bytes, MoveList& list);                   // KoreanKeys
void readTextDiagram(std::string_view bytes, MoveList& list);                     // TextDiagram
void readNgf(std::string_view bytes, MoveList& list);                             // Ngf

// Runs the reader of a flat format code; false when the code has none.
bool readFlatFormat(FormatCode code, std::string_view bytes, MoveList& list, UserPrompt* prompt);

}  // namespace vanto::formats
