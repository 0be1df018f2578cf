#include "network/phrase_list.h"

#include "base/ui_text.h"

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
    // They stand in for a phrase file, so they come in the user's language.
    if (chat) {
        return {uiText("Network", "I think you are better resign!"), uiText("Network", "Please move faster!"),
                uiText("Network", "This move is really good!"), uiText("Network", "Good to you!")};
    }
    return {uiText("Network", "Good Tesuji Move!"), uiText("Network", "Interesting Move!"),
            uiText("Network", "Good Move!"), uiText("Network", "Bad Move!")};
}

}  // namespace vanto::net
