#pragma once
// The program's own record format (".vlo"):
//
//   vloSgf
//   event / date / black player / white player / place / result   (one line each)
//   GC<background text, may span lines>     only when not empty
//   EndGC
//   SZ<board size>
//   RO.. BR.. BT.. WR.. WT.. TM.. OT.. RU.. KM.. HA.. US.. SO.. AN.. CP.. GN..
//   End
//   <body>
//
// Header lines end in CR LF; the tagged lines are written for non-empty
// fields only. Values are written as they are, unless one of them holds a
// line break (or a background would not come back from its lines): then
// the first line is "vloSgf\" and every value is escaped onto one line,
// '\' as "\\", CR as "\r" and LF as "\n". Earlier versions wrote
// "vloSgf" alone there and read any first line alike, so their files read
// as before and they still read ours.
//
// The body is the record's SGF text, compacted and scrambled:
//   1. "];W[" becomes byte 01 and "];B[" byte 02; a literal 01 or 02 is
//      written as ten bytes 0E or ten bytes 0F, and a literal 0E, 0F or 10
//      as 10 followed by the byte itself;
//   2. body byte i (from 0) is XORed with the low eight bits of i + 7.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "record/game_info.h"

namespace vanto::formats {

inline constexpr std::string_view kVloSignature = "vloSgf";
// The first line of a header whose values are escaped.
inline constexpr std::string_view kVloEscapedSignature = "vloSgf\\";

// The header text, from "vloSgf" to "End" with its CR LF.
std::string vloHeaderText(const GameInfo& info);

// Reads the header into info (fields the header does not carry stay as they
// were) and returns the offset of the first body byte (the end of the bytes
// when the header has no "End" line).
size_t readVloHeader(std::string_view bytes, GameInfo& info);

// Compaction and scrambling of a body, and their reverse.
std::string scrambleVloBody(std::string_view sgfText);
std::string unscrambleVloBody(std::string_view body);

// The SGF text held in the body of a whole own-format file.
std::string vloBodyText(std::string_view fileBytes);

// Load File to Branch: the SGF text of an own-format file, nullopt for
// bytes of any other format.
std::optional<std::string> vloBranchText(std::string_view fileBytes);

// The whole file of a flat move list's SGF body (diagram editing), as the
// flat writer hands it over, "(" included: the header, then the body
// compacted and scrambled.
std::string vloFlatFileText(const GameInfo& info, std::string_view sgfBody);

// The library's information scan: the header, and the has-comments flag
// when the body's text holds "C[" after its first character.
void scanVloInfo(std::string_view fileBytes, GameInfo& info);

}  // namespace vanto::formats
