/*
 * Fills a GameInfo from SGF text in one pass of the lexer, without building a tree. Seven
 * identifiers map to fields through a table of member pointers, and a C property only sets the
 * comments flag. When none of the seven gave a non-empty value, a fallback searches the raw text
 * for old long names and takes everything up to the next ']'. The result reports whether any of
 * five fields holds text, so player names alone do not count.
 */
#include "record/sgf_info_scan.h"

#include <algorithm>
#include <array>
#include <string>

#include "record/sgf_lexer.h"
#include "record/sgf_text.h"

namespace vanto {

namespace {

struct ScanField {
    std::string_view id;  // a view, so comparing costs no strlen per property
    // The GameInfo field the value is written into, through .* in both tables.
    std::string GameInfo::*member;
};

constexpr std::array<ScanField, 7> kScanFields{{
    {"GN", &GameInfo::recordName}, {"EV", &GameInfo::event},  {"DT", &GameInfo::date},
    {"RE", &GameInfo::result},     {"PC", &GameInfo::place},  {"PB", &GameInfo::blackPlayer},
    {"PW", &GameInfo::whitePlayer},
}};

struct LongName {
    std::string_view name;
    std::string GameInfo::*member;
};

// Written in lower case with the bracket included, because findNoCase lowers only the text side.
// Players have no long name here.
constexpr std::array<LongName, 5> kLongNames{{
    {"gamename[", &GameInfo::recordName}, {"event[", &GameInfo::event}, {"date[", &GameInfo::date},
    {"result[", &GameInfo::result},       {"place[", &GameInfo::place},
}};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-insensitive search that expects the word already in lower case; it returns npos when the
// word is absent.
size_t findNoCase(std::string_view text, std::string_view lowerWord) {
    auto it = std::search(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(),
                          [](char a, char b) { return lower(a) == b; });
    return it == text.end() ? std::string_view::npos : static_cast<size_t>(it - text.begin());
}

bool anySet(const GameInfo& info) {
    return !info.recordName.empty() || !info.event.empty() || !info.date.empty() ||
           !info.result.empty() || !info.place.empty();
}

}  // namespace

bool scanSgfGameInfo(std::string_view text, GameInfo& info) {
    SgfLexer lexer(text);
    bool found = false;
    for (SgfLexer::Token t; (t = lexer.next()) != SgfLexer::Token::End;) {
        if (t != SgfLexer::Token::Property) continue;
        const std::string_view id = lexer.identifier();
        // The value is taken for every property, including unknown ones, so the lexer is past its
        // brackets before the next token is read.
        const SgfValue value = lexer.takeValue();
        if (id == "C") {
            info.hasComments = true;
            continue;
        }
        for (const auto& field : kScanFields) {
            if (id != field.id) continue;
            // Escapes are removed and soft breaks dropped. An empty result keeps any earlier
            // value, so "RE[B+R]RE[]" leaves "B+R".
            std::string v = withoutSoftBreaks(value.text());
            if (!v.empty()) {
                info.*field.member = std::move(v);
                found = true;
            }
        }
    }
    // Also runs when the seven identifiers were present but every value was empty.
    if (!found) {
        for (const auto& name : kLongNames) {
            const size_t at = findNoCase(text, name.name);
            if (at == std::string_view::npos) continue;
            const size_t start = at + name.name.size();
            const size_t close = text.find(']', start);
            // The raw text is kept with its escapes, and only the first occurrence of each name
            // counts. A missing ']' takes the rest of the text.
            info.*name.member = std::string(text.substr(start, close == std::string_view::npos ? text.npos : close - start));
        }
    }
    // info is not cleared by this function, so fields that were set before the call count too.
    return anySet(info);
}

}  // namespace vanto
