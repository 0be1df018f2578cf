#pragma once
// The phrase lists of the edit view's phrase box: "Input.txt" for comments
// and "NetInput.txt" for chat. ';' ends a phrase; CR, LF and backspace are
// dropped; text after the last ';' is no phrase. A phrase keeps at most
// 199 characters (bytes); the rest of a longer one is cut off.

#include <string>
#include <string_view>
#include <vector>

namespace vanto::net {

constexpr size_t kMaxPhraseBytes = 199;

// The phrases in file order.
std::vector<std::string> parsePhrases(std::string_view bytes);

// The four phrases a list gets when its file is missing, in file order.
std::vector<std::string> builtinPhrases(bool chat);

// The file name of the list.
inline const char* phraseFileName(bool chat) { return chat ? "NetInput.txt" : "Input.txt"; }

}  // namespace vanto::net
