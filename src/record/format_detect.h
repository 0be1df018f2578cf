#pragma once
// Recognising a record file by its content (never by its extension). The
// rules are tried in a fixed order and the first that matches wins.

#include <string_view>

namespace vanto {

enum FormatCode : int {
    kFormatVlo = 1,            // the program's own format, "vloSgf"
    kFormatHsText = 2,         // \HS text
    kFormatBinaryA = 3,        // "go2" binary
    kFormatEventText = 4,      // EVENT text
    kFormatGl = 5,             // GL binary
    kFormatBinaryB = 6,        // 14 00 00 binary
    kFormatBinaryC = 7,        // "BF_G" binary
    kFormatNgf = 8,            // NGF text
    kFormatIndexFile = 9,      // the library's index file, not a record
    kFormatSgf = 10,           // SGF
    kFormatKoreanKeys = 12,    // "[MAIN]" text with EUC-KR keys
    kFormatBinaryE = 13,       // 00 00 00 01 binary
    kFormatHeaderText = 14,    // "[Header]" text
    kFormatBinaryD = 15,       // 03 "man" 03 "Lee" binary
    kFormatUnrecognised = 21,
    kFormatTextDiagram = 23,   // GBK box-drawing diagram
};

// The 17 bytes that start the library's index files.
inline constexpr std::string_view kIndexFileSignature = "VanteloKifuStudio";

// The format code of the bytes: kFormatUnrecognised for nothing known.
int detectFormat(std::string_view bytes);

// SGF: the first 199 bytes (all but the last byte of shorter files) contain
// "(;", "SZ[", "FF[", "EV[", "PW[", ";B[" or ";W[".
bool looksLikeSgf(std::string_view bytes);

// A short name of a format code ("SGF", "VLO", "NGF", ...); "unrecognised"
// for unknown codes.
std::string_view formatName(int code);

// True for the formats whose reader fills the flat move list.
bool isFlatFormat(int code);

}  // namespace vanto
