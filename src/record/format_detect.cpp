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

struct Rule {
    int code;
    bool (*matches)(std::string_view);
};

// In order: the first matching rule decides. Buffers of two bytes or less
// never get here.
constexpr std::array kRules = {
    Rule{kFormatVlo, [](std::string_view b) { return longAndStarts(b, "vloSgf"); }},
    Rule{kFormatBinaryA, [](std::string_view b) { return longAndStarts(b, "go2"); }},
    Rule{kFormatBinaryB, [](std::string_view b) { return longAndStarts(b, "\x14\x00\x00"sv); }},
    Rule{kFormatBinaryC, [](std::string_view b) { return longAndStarts(b, "BF_G"); }},
    Rule{kFormatSgf, looksLikeSgf},
    Rule{kFormatBinaryD,
         [](std::string_view b) { return longAndStarts(b, "\x03man\x03Lee\x00\x00"sv); }},
    Rule{kFormatKoreanKeys, [](std::string_view b) { return longAndStarts(b, "[MAIN]"); }},
    Rule{kFormatBinaryE, [](std::string_view b) { return longAndStarts(b, "\x00\x00\x00\x01"sv); }},
    Rule{kFormatHeaderText, [](std::string_view b) { return longAndStarts(b, "[Heade"); }},
    Rule{kFormatHsText, [](std::string_view b) { return longAndStarts(b, "\\HS"); }},
    Rule{kFormatEventText, [](std::string_view b) { return longAndStarts(b, "EVENT"); }},
    Rule{kFormatGl, [](std::string_view b) { return longAndStarts(b, "GL"); }},
    Rule{kFormatNgf, looksLikeNgfFile},
    Rule{kFormatIndexFile,
         [](std::string_view b) { return b.size() > 100 && startsWith(b, kIndexFileSignature); }},
    Rule{kFormatTextDiagram, looksLikeTextDiagram},
};

struct Name {
    int code;
    std::string_view name;
};

constexpr std::array kNames = {
    Name{kFormatVlo, "VLO"},
    Name{kFormatHsText, "\\HS text"},
    Name{kFormatBinaryA, "go2 binary"},
    Name{kFormatEventText, "EVENT text"},
    Name{kFormatGl, "GL binary"},
    Name{kFormatBinaryB, "binary B"},
    Name{kFormatBinaryC, "BF_G binary"},
    Name{kFormatNgf, "NGF"},
    Name{kFormatIndexFile, "library index file"},
    Name{kFormatSgf, "SGF"},
    Name{kFormatKoreanKeys, "Korean key text"},
    Name{kFormatBinaryE, "binary E"},
    Name{kFormatHeaderText, "[Header] text"},
    Name{kFormatBinaryD, "binary D"},
    Name{kFormatUnrecognised, "unrecognised"},
    Name{kFormatTextDiagram, "text diagram"},
};

}  // namespace

bool looksLikeSgf(std::string_view bytes) {
    std::string_view head = bytes.substr(0, std::min<size_t>(bytes.size() - 1, 199));
    for (std::string_view mark : {"(;"sv, "SZ["sv, "FF["sv, "EV["sv, "PW["sv, ";B["sv, ";W["sv}) {
        if (head.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

int detectFormat(std::string_view bytes) {
    if (bytes.size() <= 2) return kFormatUnrecognised;
    for (const Rule& rule : kRules) {
        if (rule.matches(bytes)) return rule.code;
    }
    return kFormatUnrecognised;
}

std::string_view formatName(int code) {
    for (const Name& n : kNames) {
        if (n.code == code) return n.name;
    }
    return "unrecognised";
}

bool isFlatFormat(int code) {
    switch (code) {
        case kFormatVlo: case kFormatSgf: case kFormatIndexFile: case kFormatUnrecognised:
            return false;
        default:
            return formatName(code) != "unrecognised";
    }
}

}  // namespace vanto
