// vanto-cli figure: a whole game as printed figures in PDF, SVG, PNG and
// BMP, and its usage errors.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "cli/cli_json.h"

namespace vanto::test {
namespace {

// Reads four bytes from offset at as an unsigned little-endian number, lowest byte first; bytes 36
// 00 00 00 give 54. The unsigned char cast stops bytes above 0x7F from sign-extending. Callers
// check the size first.
uint32_t le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

// The words of a PDF's text through pdftotext; nullopt without the tool.
std::optional<std::vector<std::string>> pdfWords(const std::filesystem::path& pdf) {
    // command -v exits non-zero when pdftotext is not on the PATH. That case gives nullopt so
    // callers can skip rather than fail.
    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0) return std::nullopt;
    const std::string command = "pdftotext -layout " + quoted(pdf) + " -";
    // pclose as the deleter closes the pipe and waits for the tool on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string text;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) text.append(buffer.data(), n);
    std::vector<std::string> words;
    std::istringstream in(text);
    // Splitting on whitespace turns the -layout text into separate words, so move numbers, "="
    // signs and captions can be counted one by one.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// game.sgf need not exist. Every case must exit 1 with the usage line, so option checks come
// before any file is read.
TEST(CliFigure, UsageErrors) {
    const auto dir = scratchDir("cli-figure-usage");
    const std::string out = quoted(dir / "out.pdf");
    struct Case {
        std::string args;
        const char* why;
    };
    const Case cases[] = {
        {"figure", "no file"},
        {"figure game.sgf", "no output"},
        {"figure game.sgf -o " + quoted(dir / "out.gif"), "unknown output type"},
        {"figure game.sgf -o " + out + " --move 3 --from 1 --to 2", "move and range"},
        {"figure game.sgf -o " + out + " --from 5", "from without to"},
        {"figure game.sgf -o " + out + " --from 9 --to 3", "empty range"},
        {"figure game.sgf -o " + out + " --every 0", "every 0"},
        {"figure game.sgf -o " + out + " --size 20", "size too small"},
        {"figure game.sgf -o " + quoted(dir / "out.bmp") + " --bits 16", "bad depth"},
        {"figure game.sgf -o " + out + " --bits 8", "depth for a PDF"},
        {"figure game.sgf -o " + out + " --game 0", "game 0"},
    };
    for (const auto& c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.exitCode, 1) << c.why << "\n" << result.err;
        EXPECT_NE(result.err.find("usage: vanto-cli figure"), std::string::npos) << c.why;
    }
}

// An empty file, game 2 of a one-game record and moves 50 to 60 of a two-move game are record
// errors with exit 2. None may leave a.pdf behind.
TEST(CliFigure, BadRecordsAreReportedNotCrashed) {
    const auto dir = scratchDir("cli-figure-bad");
    const auto empty = dir / "empty.sgf";
    std::ofstream(empty) << "";
    EXPECT_EQ(runCli("figure " + quoted(empty) + " -o " + quoted(dir / "a.pdf")).exitCode, 2);
    const auto game = dir / "g.sgf";
    std::ofstream(game) << "(;SZ[19];B[dd];W[pp])";
    const auto result = runCli("figure " + quoted(game) + " --game 2 -o " + quoted(dir / "a.pdf"));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("no game 2"), std::string::npos) << result.err;
    EXPECT_EQ(runCli("figure " + quoted(game) + " --from 50 --to 60 -o " + quoted(dir / "a.pdf")).exitCode,
              2);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.pdf"));
}

TEST(CliFigure, WholeGameAsPdfFiguresHoldsEveryMoveNumber) {
    const auto record = corpusFile("random-19x19.sgf");
    if (!record) GTEST_SKIP() << "the shared corpus is absent";
    const auto dir = scratchDir("cli-figure-pdf");
    const auto pdf = dir / "game.pdf";
    const Json report = cliJson("figure " + quoted(*record) + " --every 100 -o " + quoted(pdf));
    ASSERT_TRUE(report.is_object());
    const Json& figures = report["figures"];
    // With --every 100, 361 moves make four figures, the last holding only moves 301 to 361.
    ASSERT_EQ(figures.size(), 4u);
    EXPECT_EQ(figures[0]["caption"], "Figure 1 (1-100)");
    EXPECT_EQ(figures[1]["caption"], "Figure 2 (101-200)");
    EXPECT_EQ(figures[3]["caption"], "Figure 4 (301-361)");
    // passes collects the move numbers of passes, which put no numbered stone on the board and so
    // need not appear in the PDF.
    std::set<int> passes;
    int moves = 0;
    for (const Json& f : figures) {
        moves += f["moves"].get<int>();
        for (const Json& p : f["passes"]) passes.insert(p.get<int>());
    }
    EXPECT_EQ(moves, 361);
    const std::string bytes = readFile(pdf);
    ASSERT_EQ(bytes.compare(0, 5, "%PDF-"), 0);

    const auto words = pdfWords(pdf);
    if (!words) GTEST_SKIP() << "pdftotext is not installed";
    std::multiset<std::string> seen(words->begin(), words->end());
    for (int n = 1; n <= 361; ++n) {
        // A pass has no number on the board, so it is skipped; every other move number must appear
        // as a word at least once.
        if (passes.count(n) != 0) continue;
        EXPECT_GE(seen.count(std::to_string(n)), 1u) << "move " << n;
    }
    // Every "=" of the stone boxes is on the page.
    size_t entries = 0;
    for (const Json& f : figures) entries += f["entries"].size();
    // Each box entry prints one "=", so the count of "=" words must equal the entries summed over
    // all figures.
    EXPECT_EQ(seen.count("="), entries);
    EXPECT_NE(std::find(words->begin(), words->end(), "(101-200)"), words->end());
}

TEST(CliFigure, BmpAtEveryDepthSvgAndPng) {
    const auto record = corpusFile("random-19x19.sgf");
    if (!record) GTEST_SKIP() << "the shared corpus is absent";
    const auto dir = scratchDir("cli-figure-images");
    for (const int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        const auto bmp = dir / ("f" + std::to_string(bits) + ".bmp");
        const Json report = cliJson("figure " + quoted(*record) + " --move 80 --bits " +
                                    std::to_string(bits) + " -o " + quoted(bmp));
        ASSERT_TRUE(report.is_object());
        // The page size in pixels stays 810 by 1147 at every colour depth.
        EXPECT_EQ(report["width"], 810);
        EXPECT_EQ(report["height"], 1147);
        const std::string b = readFile(bmp);
        // 54 bytes are the 14-byte file header plus the 40-byte info header, the least the offsets
        // read below need.
        ASSERT_GE(b.size(), 54u);
        EXPECT_EQ(b.substr(0, 2), "BM");
        // In the BMP header, offset 2 holds the file size, 18 and 22 hold the width and height,
        // and 28 holds the low byte of bits per pixel.
        EXPECT_EQ(le32(b, 2), b.size());
        EXPECT_EQ(le32(b, 18), 810u);
        EXPECT_EQ(le32(b, 22), 1147u);
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(b[28])), bits);
    }
    const auto svg = dir / "f.svg";
    // Only cliJson checks this run; the SVG must carry move numbers as text elements such as
    // ">80<".
    cliJson("figure " + quoted(*record) + " --move 80 -o " + quoted(svg));
    const std::string text = readFile(svg);
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find(">80<"), std::string::npos) << "move numbers are SVG text";
    // Black and white figures default to 1 bit.
    const auto mono = dir / "mono.bmp";
    cliJson("figure " + quoted(*record) + " --move 80 --bw -o " + quoted(mono));
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(readFile(mono)[28])), 1);
    const auto png = dir / "f.png";
    cliJson("figure " + quoted(*record) + " --move 80 --size 300 -o " + quoted(png));
    EXPECT_EQ(readFile(png).compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
}

TEST(CliFigure, SeveralFiguresAsImagesAreNumberedFilesAndBigBoardsAreWhole) {
    const auto record = corpusFile("random-25x25.sgf");
    if (!record) GTEST_SKIP() << "the shared corpus is absent";
    const auto dir = scratchDir("cli-figure-25");
    const Json report = cliJson("figure " + quoted(*record) + " --every 200 -o " + quoted(dir / "g.png"));
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["boardSize"], 25);
    // --every 200 on the 25x25 record gives several figures. An image target then writes one file
    // per figure, numbered from g-1.png beside the given name.
    ASSERT_GE(report["outputs"].size(), 2u);
    EXPECT_EQ(report["outputs"][0], (dir / "g-1.png").string());
    for (const Json& out : report["outputs"]) EXPECT_TRUE(std::filesystem::exists(out.get<std::string>()));
}

TEST(CliFigure, PlayersAboveTheFigureAreDecodedFromTheRecordCharset) {
    const auto dir = scratchDir("cli-figure-charset");
    const auto record = dir / "latin1.sgf";
    // The byte 0xFC in the player's name is ü in ISO-8859-1. It must reach the PDF as the UTF-8
    // bytes C3 BC.
    std::ofstream(record, std::ios::binary) << "(;CA[ISO-8859-1]PB[M\xFCller]PW[Smith];B[dd];W[pp])";
    const auto pdf = dir / "f.pdf";
    cliJson("figure " + quoted(record) + " -o " + quoted(pdf));
    const auto words = pdfWords(pdf);
    if (!words) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(std::find(words->begin(), words->end(), "M\xC3\xBCller"), words->end());
    EXPECT_NE(std::find(words->begin(), words->end(), "Smith"), words->end());
}

TEST(CliFigure, EveryStressRecordMakesItsFigures) {
    const auto dir = scratchDir("cli-figure-corpus");
    if (!std::filesystem::is_directory(corpusDir())) GTEST_SKIP() << "the shared corpus is absent";
    int records = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpusDir())) {
        if (entry.path().extension() != ".sgf") continue;
        ++records;
        SCOPED_TRACE(entry.path().filename().string());
        const auto pdf = dir / (entry.path().stem().string() + ".pdf");
        const Json report = cliJson("figure " + quoted(entry.path()) + " -o " + quoted(pdf));
        ASSERT_TRUE(report.is_object());
        EXPECT_GE(report["figures"].size(), 1u);
        EXPECT_EQ(readFile(pdf).compare(0, 5, "%PDF-"), 0);
    }
    // More than ten records guards against a corpus folder that exists but holds almost nothing.
    EXPECT_GT(records, 10);
}

}  // namespace
}  // namespace vanto::test
