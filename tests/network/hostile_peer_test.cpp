// A hostile peer sends 10,000 random and malformed messages in random
// pieces: the game must neither crash nor hang, and the record must hold
// only the moves the protocol allows.

#include <gtest/gtest.h>

#include <random>

#include "network/net_pair.h"
#include "network/record_block.h"

namespace vanto::net::test {
namespace {

class HostileStream {
public:
    explicit HostileStream(uint32_t seed) : rng_(seed) {}

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    std::string next() {
        switch (pick(0, 9)) {
            case 0: {  // random bytes of any length
                std::string s(static_cast<size_t>(pick(0, 80)), '\0');
                for (char& c : s) c = static_cast<char>(pick(0, 255));
                return s;
            }
            case 1:
            case 2: {  // a stone anywhere, of any type, on and off the board
                return buildCommand(Word::NetPlay, pick(0, 10), pick(0, 25), pick(0, 25));
            }
            case 3: {  // any word with bad bytes where zeros belong
                std::string c = buildCommand(static_cast<Word>(pick(0, kWordCount - 1)), pick(0, 255));
                c[static_cast<size_t>(pick(9, 15))] = static_cast<char>(pick(0, 255));
                return c;
            }
            case 4: {  // any word, right length, out of state most of the time
                return buildCommand(static_cast<Word>(pick(0, kWordCount - 1)), pick(0, 3));
            }
            case 5: {  // wrong lengths around a command
                std::string c = buildCommand(static_cast<Word>(pick(0, kWordCount - 1)));
                c.resize(static_cast<size_t>(pick(8, 24)), 'x');
                return c;
            }
            case 6: {  // markers with texts, hello again
                const Marker m = static_cast<Marker>(pick(0, 2));
                return buildMarker(m, std::string(static_cast<size_t>(pick(0, 3000)), 'n'));
            }
            case 7: {  // a record block: oversized, off the board or fine
                std::vector<ElementRecord> records;
                const int n = pick(0, 3) == 0 ? 1200 : pick(1, 30);
                for (int i = 0; i < n; ++i) records.push_back({pick(0, 21), pick(0, 21), 0, i, pick(0, 4)});
                std::string block(kRecordSize, '\0');
                for (const ElementRecord& r : records) {
                    for (int32_t v : {r.x, r.y, r.number, r.id, r.type}) {
                        for (int s = 0; s < 32; s += 8) block.push_back(static_cast<char>((v >> s) & 0xFF));
                    }
                }
                return block;
            }
            default: {  // chat
                return std::string(static_cast<size_t>(pick(1, 2000)), static_cast<char>(pick('a', 'z')));
            }
        }
    }

private:
    std::mt19937 rng_;
};

// As Side::moves() writes an item.
std::string moveText(int type, int x, int y) {
    return std::string(type == 1   ? "B"
                       : type == 0 ? "W"
                                   : "T" + std::to_string(type)) +
           " " + std::to_string(x) + " " + std::to_string(y);
}

TEST(HostilePeer, TenThousandMessagesLeaveOnlyLegitimateMoves) {
    Side a;  // prompts answer No to every question
    a.game.startSetup("Ann", "127.0.0.1");
    a.game.accepted();
    NetFramer& framer = a.framer;
    int64_t now = 0;
    auto feed = [&](const std::string& bytes, size_t piece) {
        for (size_t at = 0; at < bytes.size(); at += piece) {
            framer.feed(std::string_view(bytes).substr(at, piece), now);
            now += 1;
            for (const Message& m : framer.take(now)) a.game.receive(m);
        }
    };
    feed(buildMarker(Marker::HelloReply, "Mallory"), 7);
    now += kQuietMs;
    for (const Message& m : framer.take(now)) a.game.receive(m);
    ASSERT_TRUE(a.game.helloDone());

    HostileStream stream(20261213);
    // What the record must hold: our moves and the peer's accepted ones.
    std::vector<std::string> expected;
    size_t reportsSeen = 0;
    int peerMovesSinceOurs = 0;
    for (int i = 0; i < 10000; ++i) {
        feed(stream.next(), static_cast<size_t>(stream.pick(1, 40)));
        if (stream.pick(0, 2) == 0) {
            now += kQuietMs;
            for (const Message& m : framer.take(now)) a.game.receive(m);
        }
        for (; reportsSeen < a.reports.size(); ++reportsSeen) {
            const std::string& r = a.reports[reportsSeen];
            if (r == "received go__new") expected.clear();
            if (r.rfind("received netplay ", 0) == 0) {
                int type = 0, x = 0, y = 0;
                ASSERT_EQ(std::sscanf(r.c_str(), "received netplay %d %d %d", &type, &x, &y), 3);
                ASSERT_TRUE(type == 0 || type == 1 || type == 3 || type == 4) << r;
                ASSERT_TRUE(x >= 1 && x <= 19 && y >= 1 && y <= 19) << r;
                expected.push_back(moveText(type, x, y));
                if (type <= 1) {
                    ASSERT_LE(++peerMovesSinceOurs, 1) << "two peer moves in a row";
                }
            }
        }
        // Our side answers with a move on an empty point whenever it may.
        if (a.game.myTurn() && a.editor.viewMode() == ViewMode::Network) {
            for (int tries = 0; tries < 50; ++tries) {
                const int x = stream.pick(1, 19);
                const int y = stream.pick(1, 19);
                if (a.editor.position().colourAt(x, y) != kColourEmpty) continue;  // a setup stone would go
                const PlaceResult placed = a.editor.leftClick(x, y);
                if (!placed.placed) continue;
                const ElementRecord& r = placed.record;
                expected.push_back(moveText(r.type, x, y));
                peerMovesSinceOurs = 0;
                break;
            }
        }
        ASSERT_LE(framer.pending(), kMaxBlockBytes + kMaxTextBytes);
    }
    now += kQuietMs;
    for (const Message& m : framer.take(now)) a.game.receive(m);
    EXPECT_EQ(a.moves(), expected);
    EXPECT_LE(a.game.chatLog().size(), kMaxChatLogBytes);
    EXPECT_EQ(a.game.peerName(), "Mallory");
    EXPECT_TRUE(a.sawIgnored());
}

}  // namespace
}  // namespace vanto::net::test
