// vanto-cli tree writes its JSON while it walks the tree: what it prints
// must be, byte for byte, the document built whole in memory, wherever the
// pieces it writes happen to end.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/cli_json.h"
#include "cli/tree_json.h"
#include "record/game_record.h"

namespace vanto::test {
namespace {

using cli::JsonWriter;

std::string wholeDocument(const std::string& file, const ReadInfo& read, const CVariationTree& tree,
                          bool pretty) {
    JsonWriter json(pretty);
    cli::writeTreeDocument(json, file, read, tree);
    return json.str();
}

std::string streamedDocument(const std::string& file, const ReadInfo& read, const CVariationTree& tree,
                             bool pretty, size_t flushBytes) {
    std::ostringstream sink;
    JsonWriter json(pretty, sink, flushBytes);
    cli::writeTreeDocument(json, file, read, tree);
    EXPECT_TRUE(json.finish());
    return sink.str();
}

TEST(CliTreeStreaming, PrintsTheDocumentBuiltWhole) {
    // Comments with line breaks, markup on every board size, a collection,
    // and variations nested a thousand deep (compact only: pretty it is
    // hundreds of megabytes of indentation).
    const struct {
        const char* name;
        bool pretty;
    } records[] = {
        {"long-comments-crlf.sgf", true}, {"markup-19x19.sgf", true},     {"passes-25x25.sgf", true},
        {"collection-1000.sgf", false},   {"deep-variations.sgf", false},
    };
    if (const std::string missing = missingCorpus(); !missing.empty()) GTEST_SKIP() << missing;
    for (const auto& r : records) {
        SCOPED_TRACE(r.name);
        const auto path = corpusFile(r.name);
        ASSERT_TRUE(path);
        CVariationTree tree;
        CGameRecord record(tree);
        const Result<ReadInfo> read = record.readForDisplay(path->string());
        ASSERT_TRUE(read.ok()) << read.reason();
        for (const bool pretty : {false, true}) {
            if (pretty && !r.pretty) continue;
            const std::string whole = wholeDocument(path->string(), *read, tree, pretty);
            for (const size_t flushBytes : {size_t{1}, size_t{4093}})
                EXPECT_EQ(streamedDocument(path->string(), *read, tree, pretty, flushBytes), whole);
            const CliResult cli = runCli(std::string("tree ") + (pretty ? "--pretty " : "") + quoted(*path));
            EXPECT_EQ(cli.exitCode, 0) << cli.err;
            EXPECT_TRUE(cli.out == whole + "\n")
                << "vanto-cli printed " << cli.out.size() << " bytes, the whole "
                << "document has " << whole.size() + 1;
        }
    }
}

// A disk that is full is an error, not a success with half a document.
TEST(CliTreeStreaming, OutputThatCannotBeWrittenIsAnError) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const auto err = scratchDir("cli_tree_full") / "err";
    const std::string command = std::string("'") + VANTO_CLI_PATH + "' tree " +
                                quoted(dataFile("sgf/small.sgf")) + " >/dev/full 2>" + quoted(err);
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(readFile(err).find("cannot write to standard output"), std::string::npos) << readFile(err);
}

}  // namespace
}  // namespace vanto::test
