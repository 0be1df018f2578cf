// Two vanto-cli network peers on loopback replay a whole game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/cli_json.h"
#include "support/test_paths.h"

namespace vanto::test {
namespace {

// The main line's moves as written ("B[pd]"); passes ("B[]") left out.
std::vector<std::string> stones(const std::string& sgf) {
    std::vector<std::string> out;
    // Two-letter points only, so passes written as B[] do not match. Each entry is the colour
    // letter joined to the point, e.g. "Bpd".
    static const std::regex move(";([BW])\\[([a-s]{2})\\]");
    for (auto it = std::sregex_iterator(sgf.begin(), sgf.end(), move); it != std::sregex_iterator(); ++it) {
        out.push_back((*it)[1].str() + (*it)[2].str());
    }
    return out;
}

struct PeerRun {
    // -1 until the peer's exit code file has been read.
    int listenExit = -1;
    int connectExit = -1;
    std::string listenLog;
    std::string connectLog;
};

// Starts the listening peer, waits for its port, runs the joining one.
PeerRun playPair(const std::filesystem::path& dir, const std::string& listenArgs,
                 const std::string& connectArgs) {
    const std::string cli = quoted(VANTO_CLI_PATH);
    const std::string a = quoted(dir / "a.log");
    const std::string b = quoted(dir / "b.log");
    std::ostringstream script;
    // A shell script runs both peers. The listener takes port 0 in the background, and the script
    // polls its log up to 200 times, 0.05 s apart, for a "port" field. sed pulls the number after
    // "port": and the joining peer connects to it. Each peer's exit status goes to its own .rc
    // file once the listener has been waited for.
    script << cli << " net listen --port 0 " << listenArgs << " >" << a << " 2>&1 & pid=$!; "
           << "i=0; while [ $i -lt 200 ] && ! grep -q '\"port\"' " << a
           << "; do sleep 0.05; i=$((i+1)); done; "
           << "port=$(sed -n 's/.*\"port\":\\([0-9]*\\).*/\\1/p' " << a << "); " << cli
           << " net connect 127.0.0.1:$port " << connectArgs << " >" << b << " 2>&1; echo $? >"
           << quoted(dir / "b.rc") << "; wait $pid; echo $? >" << quoted(dir / "a.rc");
    std::ofstream(dir / "run.sh") << script.str() << "\n";
    const std::string command = "sh " + quoted(dir / "run.sh");
    // The script ends with echo, so a status of 0 only shows that it ran; the peers' own results
    // come from the .rc files.
    EXPECT_EQ(std::system(command.c_str()), 0);
    PeerRun run;
    run.listenExit = std::stoi(readFile(dir / "a.rc"));
    run.connectExit = std::stoi(readFile(dir / "b.rc"));
    run.listenLog = readFile(dir / "a.log");
    run.connectLog = readFile(dir / "b.log");
    return run;
}

TEST(NetCli, TwoPeersReplayAWholeGameAndSaveTheSameMoves) {
    const std::optional<std::filesystem::path> source = corpusFile("random-19x19.sgf");
    if (!source) GTEST_SKIP() << missingCorpus({"random-19x19.sgf"});
    // The first 250 moves of a legal game with captures and two passes.
    const std::string text = readFile(*source);
    static const std::regex entry(";[BW]\\[(?:[a-s]{2})?\\]");
    std::string game = "(;FF[4]GM[1]SZ[19]";
    int count = 0;
    // Counts passes too, so the 250 entries include the record's passes.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry);
         it != std::sregex_iterator() && count < 250; ++it, ++count) {
        game += it->str();
    }
    game += ")";
    ASSERT_EQ(count, 250);
    const std::filesystem::path dir = scratchDir("net-cli-game");
    std::ofstream(dir / "game.sgf") << game;
    const std::string file = quoted(dir / "game.sgf");
    const PeerRun run =
        playPair(dir, "--name Ann --play " + file + " --save " + quoted(dir / "a.sgf") + " --timeout 60",
                 "--name Bob --play " + file + " --save " + quoted(dir / "b.sgf") +
                     " --timeout 60 --chat \"good luck\"");
    ASSERT_EQ(run.listenExit, 0) << run.listenLog;
    ASSERT_EQ(run.connectExit, 0) << run.connectLog;
    const std::vector<std::string> original = stones(game);
    // 250 entries less the two passes leave 248 stones.
    ASSERT_EQ(original.size(), 248u);
    const std::string a = readFile(dir / "a.sgf");
    const std::string b = readFile(dir / "b.sgf");
    EXPECT_EQ(stones(a), original);
    EXPECT_EQ(stones(b), original);
    // The listener's save names Ann as black; the joining peer's names Bob as white.
    EXPECT_NE(a.find("PB[Ann]"), std::string::npos);
    EXPECT_NE(b.find("PW[Bob]"), std::string::npos);
    // Every line is JSON; the chat and the passes came through.
    std::istringstream lines(run.listenLog);
    std::string line;
    int passes = 0;
    bool chat = false;
    while (std::getline(lines, line)) {
        // Parsing without exceptions marks a line that is not JSON as discarded instead of
        // throwing.
        const Json j = Json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        if (j["event"] == "received" && j["detail"] == "go_pass") ++passes;
        if (j["event"] == "chat" && j["detail"] == "good luck") chat = true;
        EXPECT_NE(j["event"], "ignored") << line;
    }
    // The listener's log shows one pass received from the other peer.
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(chat);
}

TEST(NetCli, BadArgumentsAreUsageErrors) {
    // Exit 1 for each malformed command line: no subcommand, a missing name or address, an
    // unclosed IPv6 bracket, an unknown --undo value, and a port above 65535.
    for (const char* args :
         {"net", "net listen --play x.sgf", "net connect --name A --play x.sgf",
          "net connect [::1 --name A --play x.sgf", "net listen --name A --play x.sgf --undo maybe",
          "net listen --name A --play x.sgf --port 70000"}) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 1) << args << "\n" << r.err;
    }
    const CliResult missing = runCli("net listen --name A --play /nonexistent/x.sgf");
    // A well-formed command whose game file cannot be read exits with 2 instead.
    EXPECT_EQ(missing.exitCode, 2) << missing.err;
}

}  // namespace
}  // namespace vanto::test
