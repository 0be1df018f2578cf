#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_paths.h"

namespace vanto::test {
namespace {

TEST(CliTree, PrintsTheTreeAsJson) {
    const auto r = runCli("tree " + dataFile("sgf/small.sgf").string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const char* expected[] = {
        "\"format\":10", "\"boardSize\":9", "\"GN\":\"small\"", "\"PB\":\"Al\"",
        "\"keepBranchLayout\":false", "\"recountVariations\":false",
        "\"kind\":\"game\",\"text\":\"Game Record\",\"data\":2000,\"id\":2",
        "\"kind\":\"point\",\"text\":\"E5\",\"data\":3001,\"id\":3,\"x\":5,\"y\":5,\"type\":1,\"comment\":\"x]y\"",
        "\"type\":9,\"comment\":\"\",\"label\":\"A\"", "\"kind\":\"variation\"",
    };
    for (const char* e : expected) EXPECT_NE(r.out.find(e), std::string::npos) << e << "\n" << r.out;
}

TEST(CliTree, DeepRecordsAndBadInput) {
    if (const auto deep = corpusFile("deep-variations.sgf")) {
        const auto r = runCli("tree " + deep->string());
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    const auto missing = runCli("tree /no/such/file.sgf");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot open"), std::string::npos);
    EXPECT_EQ(runCli("tree").exitCode, 1);
}

TEST(CliConvert, SavesAsSgf) {
    const auto dir = scratchDir("cli-convert");
    const auto out = dir / "out.sgf";
    const auto r = runCli("convert " + dataFile("sgf/small.sgf").string() + " -o " + out.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(out), "(;SZ[9]FF[4]GN[small]PB[Al]C[gc];B[ee]C[x\\]y];W[cc]LB[aa:A](;B[gg])(;B[hh]))");
    const auto notGo = dir / "note.txt";
    {
        std::FILE* f = std::fopen(notGo.c_str(), "wb");
        std::fputs("nothing of Go in here", f);
        std::fclose(f);
    }
    EXPECT_EQ(runCli("convert " + notGo.string() + " -o " + (dir / "x.sgf").string()).exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.sgf"));
    EXPECT_EQ(runCli("convert " + notGo.string()).exitCode, 1);
}

}  // namespace
}  // namespace vanto::test
