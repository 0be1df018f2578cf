#include "network/phrase_list.h"

namespace vanto::net {

std::vector<std::string> parsePhrases(std::string_view bytes) {
    std::vector<std::string> phrases;
    std::string current;
    for (char c : bytes) {
        if (c == '\r' || c == '\n' || c == '\b') continue;
        if (c == ';') {
            phrases.push_back(std::move(current));
            current.clear();
            continue;
        }
        if (current.size() < kMaxPhraseBytes) current.push_back(c);
    }
    return phrases;
}

std::vector<std::string> builtinPhrases(bool chat) {
    // The box inserts each phrase at the top, so the last one shows first.
    if (chat) {
        return {"I think you are better resign!", "Please move faster!", "This move is really good!",
                "Good to you!"};
    }
    return {"Good Tesuji Move!", "Interesting Move!", "Good Move!", "Bad Move!"};
}

}  // namespace vanto::net
