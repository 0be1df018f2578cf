// The variation-tree pane over a record of 100,000 moves with a variation
// every 50 moves: listing the tree afresh and showing the game's moves, and
// showing the selection after a jump to the last move.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeView>

#include "base/ui/command_host.h"
#include "record/ui/tree_pane.h"
#include "record/ui/variation_tree_model.h"

namespace {

using namespace vanto;

// Creates at most one QApplication per process, picking the offscreen platform only when
// QT_QPA_PLATFORM is unset; argc and argv are static because QApplication keeps referring to them,
// and the application is never deleted.
void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tree_pane_ui_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// A command host that reports a default state, ignores dispatches and refresh requests and has no
// actions, so the pane can be built without a main window.
class NoCommands : public base_ui::CommandHost {
public:
    CommandState commandState(int) const override { return {}; }
    void dispatchCommand(int) override {}
    void requestCommandRefresh() override {}
    QAction* commandAction(int) const override { return nullptr; }
};

// Move i goes to column i % 19 + 1 and row (i / 19) % 19 + 1, black on even i; after each move
// with i % every == every - 1 a variation of variationMoves moves hangs off it, so 100,000 moves
// every 50 give 2,000 variations (after i = 49, 99, …, 99999).
void fillTree(CVariationTree& tree, int moves, int every, int variationMoves) {
    tree.clear();
    tree.addRoot();
    const ItemHandle game = tree.addGame("Game Record");
    for (int i = 0; i < moves; ++i) {
        const ItemHandle move = tree.addPoint(i % 19 + 1, (i / 19) % 19 + 1,
                                              i % 2 ? PointType::WhiteMove : PointType::BlackMove, game);
        if (every > 0 && i % every == every - 1) {
            const ItemHandle variation = tree.addVariation(game, move);
            for (int j = 0; j < variationMoves; ++j)
                tree.addPoint(j % 19 + 1, 3, j % 2 ? PointType::BlackMove : PointType::WhiteMove, variation);
        }
    }
    // Every benchmark starts with the root selected.
    tree.select(tree.root());
}

// Members are built in declaration order, so the tree and command host exist before the pane's
// initializer takes references to them; the shown 300×600 pane gives the view a real layout.
struct Scene {
    CVariationTree tree;
    NoCommands commands;
    record_ui::TreePane pane{tree, commands};
    Scene() {
        fillTree(tree, 100000, 50, 3);
        pane.resize(300, 600);
        pane.show();
    }
};

void BM_TreePaneOpensALongGame(benchmark::State& state) {
    ensureApplication();
    Scene scene;
    for (auto _ : state) {
        // Each round rebuilds the model, expands the game's row and processes pending events, so
        // the layout and paint that follow are measured too.
        scene.pane.reloadTree();
        scene.pane.treeView()->expand(scene.pane.model()->indexOf(scene.tree.firstGame()));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TreePaneOpensALongGame)->Unit(benchmark::kMillisecond);

void BM_TreePaneShowsAJumpToTheLastMove(benchmark::State& state) {
    ensureApplication();
    Scene scene;
    scene.pane.reloadTree();
    const ItemHandle first = scene.tree.firstChild(scene.tree.firstGame());
    const ItemHandle last = scene.tree.lastChild(scene.tree.firstGame());
    // Alternating between the game's first and last child makes every iteration change the
    // selection, each one a jump across the whole game.
    bool toLast = true;
    for (auto _ : state) {
        scene.tree.select(toLast ? last : first);
        toLast = !toLast;
        scene.pane.showSelection();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TreePaneShowsAJumpToTheLastMove)->Unit(benchmark::kMillisecond);

}  // namespace
