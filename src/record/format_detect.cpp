/*
 * Chooses a format code from the first bytes of a file. detectFormat turns away buffers of two
 * bytes or fewer, then tries the kRules entries in order and returns the code of the first test
 * that matches. Most tests check for a fixed start on a buffer longer than 12 bytes; the rest
 * search a head window for marks. formatName and isFlatFormat use the separate kNames table, which
 * is only searched, so its order does not matter.
 */
#include "record/format_detect.h"

#include <algorithm>
#include <array>

#include "record/formats/ngf_format.h"

namespace vanto {

using namespace std::string_view_literals;

namespace {

bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

// Length > 12 and the given start.
bool longAndStarts(std::string_view bytes, std::string_view prefix) {
    return bytes.size() > 12 && startsWith(bytes, prefix);
}

bool looksLikeNgfFile(std::string_view bytes) {
    // The web address is sought only in bytes 1 to 198, and only in buffers over 100 bytes.
    // Otherwise, or when the address is absent, the layout test decides.
    if (bytes.size() > 100) {
        std::string_view head = bytes.substr(1, 198);
        if (head.find(formats::kNgfWebAddress) != std::string_view::npos) return true;
    }
    return formats::hasNgfLayout(bytes);
}

bool looksLikeTextDiagram(std::string_view bytes) {
    std::string_view head = bytes.substr(0, 199);
    for (std::string_view mark : {"\xA1\xF1"sv, "\xA1\xF0"sv, "\xA9\xE0"sv}) {
        if (head.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

// matches is a plain function pointer, so capture-free lambdas convert to it and the table can be
// constexpr. Order decides ties: a vloSgf file whose head also holds "(;" is still Vlo, because
// its rule comes before the SGF test.
struct Rule {
    FormatCode code;
    bool (*matches)(std::string_view);
};

// In order: the first matching rule decides. Buffers of two bytes or less
// never get here.
constexpr std::array kRules = {
    Rule{FormatCode::Vlo, [](std::string_view b) { return longAndStarts(b, "vloSgf"); }},
    Rule{FormatCode::Go2Binary, [](std::string_view b) { return longAndStarts(b, "go2"); }},
    Rule{FormatCode::Header14Binary, [](std::string_view b) { return longAndStarts(b, "\x14\x00\x00"sv); }},
    Rule{FormatCode::BfgBinary, [](std::string_view b) { return longAndStarts(b, "BF_G"); }},
    Rule{FormatCode::Sgf, looksLikeSgf},
    Rule{FormatCode::ManBinary,
         [](std::string_view b) { return longAndStarts(b, "\x03man\x03Lee\x00\x00"sv); }},
    Rule{FormatCode::KoreanKeys, [](std::string_view b) { return longAndStarts(b, "[MAIN]"); }},
    Rule{FormatCode::CountedBinary,
         [](std::string_view b) { return longAndStarts(b, "\x00\x00\x00\x01"sv); }},
    Rule{FormatCode::HeaderText, [](std::string_view b) { return longAndStarts(b, "[Heade"); }},
    Rule{FormatCode::HsText, [](std::string_view b) { return longAndStarts(b, "\\HS"); }},
    Rule{FormatCode::EventText, [](std::string_view b) { return longAndStarts(b, "EVENT"); }},
    Rule{FormatCode::Gl, [](std::string_view b) { return longAndStarts(b, "GL"); }},
    Rule{FormatCode::Ngf, looksLikeNgfFile},
    Rule{FormatCode::IndexFile,
         [](std::string_view b) { return b.size() > 100 && startsWith(b, kIndexFileSignature); }},
    Rule{FormatCode::TextDiagram, looksLikeTextDiagram},
};

// The names shown to users (vanto-cli prints them).
struct Name {
    FormatCode code;
    std::string_view name;
};

constexpr std::array kNames = {
    Name{FormatCode::Vlo, "VLO"},
    Name{FormatCode::HsText, "\\HS text"},
    Name{FormatCode::Go2Binary, "go2 binary"},
    Name{FormatCode::EventText, "EVENT text"},
    Name{FormatCode::Gl, "GL binary"},
    Name{FormatCode::Header14Binary, "binary B"},
    Name{FormatCode::BfgBinary, "BF_G binary"},
    Name{FormatCode::Ngf, "NGF"},
    Name{FormatCode::IndexFile, "library index file"},
    Name{FormatCode::Sgf, "SGF"},
    Name{FormatCode::KoreanKeys, "Korean key text"},
    Name{FormatCode::CountedBinary, "binary E"},
    Name{FormatCode::HeaderText, "[Header] text"},
    Name{FormatCode::ManBinary, "binary D"},
    Name{FormatCode::Unrecognised, "unrecognised"},
    Name{FormatCode::TextDiagram, "text diagram"},
};

}  // namespace

bool looksLikeSgf(std::string_view bytes) {
    // The window is the first 199 bytes, or all but the last byte of a shorter buffer: 50 bytes
    // give a 49-byte head. detectFormat calls this only with three or more bytes.
    std::string_view head = bytes.substr(0, std::min<size_t>(bytes.size() - 1, 199));
    for (std::string_view mark : {"(;"sv, "SZ["sv, "FF["sv, "EV["sv, "PW["sv, ";B["sv, ";W["sv}) {
        if (head.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

FormatCode detectFormat(std::string_view bytes) {
    if (bytes.size() <= 2) return FormatCode::Unrecognised;
    for (const Rule& rule : kRules) {
        if (rule.matches(bytes)) return rule.code;
    }
    return FormatCode::Unrecognised;
}

std::string_view formatName(FormatCode code) {
    for (const Name& n : kNames) {
        if (n.code == code) return n.name;
    }
    return "unrecognised";
}

bool isFlatFormat(FormatCode code) {
    switch (code) {
        case FormatCode::Vlo:
        case FormatCode::Sgf:
        case FormatCode::IndexFile:
        case FormatCode::Unrecognised: return false;
        default:
            // Vlo, Sgf and the index file have their own readers. Any other code that kNames lists
            // counts as flat, and a code not in kNames does not.
            return formatName(code) != "unrecognised";
    }
}

}  // namespace vanto
