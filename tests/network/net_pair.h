#pragma once
// Two sides of a network game in one process, without sockets: what one
// side sends is fed to the other's framer in pieces of a chosen size, with
// a clock the test moves, so both state machines run on real bytes.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "board/board_editor.h"
#include "board/document_position.h"
#include "network/net_framer.h"
#include "network/net_game.h"
#include "record/game_record.h"
#include "support/scripted_prompt.h"

namespace vanto::net::test {

struct Side : NetGameHost {
    CVariationTree tree;
    DocumentPosition position;
    BoardEditor editor{tree, position};
    vanto::test::ScriptedPrompt prompts;
    NetGame game{editor, *this};
    NetFramer framer;
    std::deque<std::string> outbox;  // whole messages, in order
    std::vector<std::string> reports;
    int saves = 0;
    std::string loadable;  // SGF text that loadRecord reads, for any path

    Side() {
        editor.setPrompt(&prompts);
        tree.addRoot();
        tree.addGame("Game Record");
        editor.startNewRecord();
    }
    void send(std::string bytes) override { outbox.push_back(std::move(bytes)); }
    void sendBlockLater(std::string bytes) override { outbox.push_back(std::move(bytes)); }
    UserPrompt& prompt() override { return prompts; }
    void save() override {
        ++saves;
        editor.setModified(false);
    }
    bool loadRecord(const std::string& path) override;
    void report(std::string_view name, std::string_view detail) override {
        reports.push_back(std::string(name) + " " + std::string(detail));
    }
    bool sawIgnored() const {
        for (const std::string& r : reports) {
            if (r.rfind("ignored", 0) == 0) return true;
        }
        return false;
    }
    // The moves of the game item in order, as "B 4 4" / "W 16 16".
    std::vector<std::string> moves() const {
        std::vector<std::string> out;
        const ItemHandle game = tree.firstGame();
        if (game == kNoItem) return out;
        for (ItemHandle i = tree.firstChild(game); i != kNoItem; i = tree.nextSibling(i)) {
            const ElementRecord r = tree.decode(i);
            out.push_back(std::string(r.type == 1   ? "B"
                                      : r.type == 0 ? "W"
                                                    : "T" + std::to_string(r.type)) +
                          " " + std::to_string(r.x) + " " + std::to_string(r.y));
        }
        return out;
    }
};

inline bool Side::loadRecord(const std::string& path) {
    (void)path;
    if (loadable.empty()) return false;
    CGameRecord record(tree);
    if (!record.readBuffer(loadable).ok()) return false;
    editor.recordLoaded();
    return true;
}

struct NetPair : ::testing::Test {
    Side a;  // the set-up side
    Side b;  // the joining side
    int64_t now = 0;
    size_t piece = 5;  // bytes per delivered read

    // Delivers everything both sides have sent until nothing moves.
    void pump() {
        for (int round = 0; round < 100; ++round) {
            const bool moved = deliver(a, b) | deliver(b, a);
            now += kQuietMs;
            const bool late = flush(a) | flush(b);
            if (!moved && !late) return;
        }
        FAIL() << "the sides keep talking";
    }
    static bool flush(Side& to) {
        bool any = false;
        for (const Message& m : to.framer.take(INT64_MAX / 2)) {
            to.game.receive(m);
            any = true;
        }
        return any;
    }
    bool deliver(Side& from, Side& to) {
        bool any = false;
        while (!from.outbox.empty()) {
            const std::string msg = std::move(from.outbox.front());
            from.outbox.pop_front();
            for (size_t at = 0; at < msg.size(); at += piece) {
                to.framer.feed(std::string_view(msg).substr(at, piece), now);
                for (const Message& m : to.framer.take(now)) to.game.receive(m);
            }
            // The sender writes the next text message only after a pause.
            now += kQuietMs;
            for (const Message& m : to.framer.take(now)) to.game.receive(m);
            any = true;
        }
        return any;
    }
    void connect() {
        a.game.startSetup("Ann", "127.0.0.1");
        b.game.startJoin("Bob", "127.0.0.1");
        a.game.accepted();
        b.game.connected();
        pump();
        ASSERT_TRUE(a.game.helloDone());
        ASSERT_TRUE(b.game.helloDone());
    }
    // A click of the side on the board.
    static void click(Side& s, int x, int y) { s.editor.leftClick(x, y); }
};

}  // namespace vanto::net::test
