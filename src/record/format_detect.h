#pragma once
// Recognises a record file's format from its content, never its name.

#include <string_view>

namespace vanto {

enum FormatCode : int {
    kFormatSgf = 10,
    kFormatUnrecognised = 21,
};

// The format code of the bytes: kFormatUnrecognised for nothing known.
int detectFormat(std::string_view bytes);

// SGF: the first 199 bytes (all but the last byte of shorter files) contain
// "(;", "SZ[", "FF[", "EV[", "PW[", ";B[" or ";W[".
bool looksLikeSgf(std::string_view bytes);

}  // namespace vanto
