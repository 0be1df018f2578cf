#pragma once
// Recognising a record file by its content (never by its extension). The
// rules are tried in a fixed order and the first that matches wins.

#include <string_view>

namespace vanto {

// The numbers of the format codes are fixed: vanto-cli prints them.
enum class FormatCode : int {
    Vlo = 1,             // the program's own format, "vloSgf"
    HsText = 2,          // \HS text
    Go2Binary = 3,       // "go2": players at 40 and 72, handicap at 116, three-byte moves from 141
    EventText = 4,       // EVENT text
    Gl = 5,              // GL binary
    Header14Binary = 6,  // 14 00 00: handicap at 4, three-byte moves from 20
    BfgBinary = 7,       // "BF_G": three-byte moves from 160
    Ngf = 8,             // NGF text
    IndexFile = 9,       // the library's index file, not a record
    Sgf = 10,            // SGF
    KoreanKeys = 12,     // "[MAIN]" text with EUC-KR keys
    CountedBinary = 13,  // 00 00 00 01: result, big-endian move count, five-byte moves
    HeaderText = 14,     // "[Header]" text
    ManBinary = 15,      // 03 "man" 03 "Lee": length-prefixed players and result, byte pairs
    Unrecognised = 21,
    TextDiagram = 23,  // GBK box-drawing diagram
};

// The stored number of a format code.
constexpr int codeValue(FormatCode code) { return static_cast<int>(code); }

// The 17 bytes that start the library's index files.
inline constexpr std::string_view kIndexFileSignature = "VanteloKifuStudio";

// The format code of the bytes: FormatCode::Unrecognised for nothing known.
FormatCode detectFormat(std::string_view bytes);

// detectFormat looks at no more than this many bytes from the start (the
// NGF layout test reads the first 8 KiB and needs to know whether more
// follows): the start of a file is recognised as the whole file is.
inline constexpr size_t kDetectionBytes = 8192 + 1;

// SGF: the first 199 bytes (all but the last byte of shorter files) contain
// "(;", "SZ[", "FF[", "EV[", "PW[", ";B[" or ";W[".
bool looksLikeSgf(std::string_view bytes);

// A short name of a format code ("SGF", "VLO", "NGF", ...); "unrecognised"
// for unknown codes.
std::string_view formatName(FormatCode code);

// True for the formats whose reader fills the flat move list.
bool isFlatFormat(FormatCode code);

}  // namespace vanto
