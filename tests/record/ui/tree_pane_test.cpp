/*
 * Tests TreePane and its VariationTreeModel over a CVariationTree. The model is run under
 * QAbstractItemModelTester in full and outline form, split into blocks of rows for long games, and
 * checked for its texts and icons. fillTree builds games of generated moves with side variations.
 * Pane bundles a tree, FakeCommands and a TreePane. FakeCommands stands in for the frame: its
 * states function answers for each command id and every dispatched id is appended to run, so key
 * presses, menu entries and buttons are checked as lists of ids. After a test changes the tree, it
 * tells the model through notifyInserted, notifySelection or resetFromTree, or it reloads the
 * pane.
 */
#include <QAbstractItemModelTester>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "base/command_ids.h"
#include "base/ui/command_host.h"
#include "base/ui/text_line.h"
#include "record/ui/tree_pane.h"
#include "record/ui/variation_tree_model.h"
#include "record/variation_tree.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;
using namespace vanto::record_ui;

namespace {

// A game of `moves` alternating moves with a variation of `variationMoves`
// moves after every `every`-th move.
void fillTree(CVariationTree& tree, int moves, int every, int variationMoves) {
    // Clearing first lets fillTree refill a tree that already holds a game.
    tree.clear();
    tree.addRoot();
    const ItemHandle game = tree.addGame("Game Record");
    for (int i = 0; i < moves; ++i) {
        // Coordinates fill the board row by row: x = i % 19 + 1 and y = (i / 19) % 19 + 1, so i =
        // 19 lands at (1, 2). Colours alternate, starting with black.
        const ItemHandle move = tree.addPoint(i % 19 + 1, (i / 19) % 19 + 1,
                                              i % 2 ? PointType::WhiteMove : PointType::BlackMove, game);
        // A variation follows move i when i % every == every - 1. With every = 7 it comes after
        // the 7th, 14th and later moves, so 300 moves get 300 / 7 = 42 variations. every = 0 gives
        // none.
        if (every > 0 && i % every == every - 1) {
            const ItemHandle variation = tree.addVariation(game, move);
            for (int j = 0; j < variationMoves; ++j) {
                // Variation moves start with white, the reverse of the main line, and all lie on
                // row 3.
                tree.addPoint(j % 19 + 1, 3, j % 2 ? PointType::BlackMove : PointType::WhiteMove, variation);
            }
        }
    }
    // The tree is left with the root selected.
    tree.select(tree.root());
}

void pressKey(QWidget* widget, Qt::Key key) { QTest::keyClick(widget, key); }

// The frame's commands as the pane sees them: states from a function, the
// commands run are noted.
class FakeCommands : public base_ui::CommandHost {
public:
    // By default every command reports a default-constructed state.
    std::function<CommandState(int)> states = [](int) { return CommandState{}; };
    // Command ids dispatched, in order of dispatch.
    QList<int> run;
    CommandState commandState(int id) const override { return states(id); }
    void dispatchCommand(int id) override { run << id; }
    void requestCommandRefresh() override {}
    QAction* commandAction(int) const override { return nullptr; }
};

// A pane over its own tree.
struct Pane {
    CVariationTree tree;
    FakeCommands commands;
    // Members are built in declaration order, so tree and commands exist before the pane is built
    // from them.
    TreePane pane{tree, commands};
    Pane() {
        tree.addRoot();
        tree.addGame("Game Record");
        tree.select(tree.root());
        // The pane is reloaded once the tree holds a root and a game.
        pane.reloadTree();
    }
};

}  // namespace

class TreePaneTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("tree_pane"); }

    void modelPassesTheModelTester() {
        CVariationTree tree;
        fillTree(tree, 300, 7, 4);
        // Both layouts are checked: the full one, where every move is a row, and the outline,
        // where only variations are rows under the game.
        for (bool outline : {false, true}) {
            VariationTreeModel model(tree, outline);
            // The tester checks the model's invariants on its signals and reports failures to the
            // running QtTest test.
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            QCOMPARE(model.rowCount(), 1);
            const QModelIndex root = model.index(0, 0);
            QCOMPARE(model.data(root).toString(), QStringLiteral("Game Information"));
            const QModelIndex game = model.index(0, 0, root);
            QCOMPARE(model.data(game).toString(), QStringLiteral("Game Record"));
            // 300 moves with a variation after every 7th give 300 + 42 = 342 rows in the full view
            // and 42 in the outline.
            QCOMPARE(model.rowCount(game), outline ? 300 / 7 : 300 + 300 / 7);

            // Edits reported item by item keep the views consistent.
            const ItemHandle gameItem = tree.firstGame();
            // A variation is inserted right after the first move. It is row 1 in the full view but
            // row 0 in the outline, where moves are not rows.
            const ItemHandle added = tree.addVariation(gameItem, tree.firstChild(gameItem));
            model.notifyInserted(added);
            QCOMPARE(model.indexOf(added).row(), outline ? 0 : 1);
            // The deletion is not reported item by item. resetFromTree rebuilds the model, and the
            // count returns to its first value.
            tree.deleteItem(added);
            model.resetFromTree();
            QCOMPARE(model.rowCount(model.index(0, 0, model.index(0, 0))), outline ? 300 / 7 : 300 + 300 / 7);
            // Refilling restores the tree for the next pass, where a new model is built over it.
            fillTree(tree, 300, 7, 4);
            model.resetFromTree();
        }
    }

    // A long list is shown in blocks of rows: a view lays out blocks, not a
    // million rows; items keep their place and their parents inside them.
    void longListsComeInBlocks() {
        CVariationTree tree;
        // every = 0, so the game has 1300 moves and no variation.
        fillTree(tree, 1300, 0, 0);
        VariationTreeModel model(tree);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex game = model.index(0, 0, model.index(0, 0));
        // Rows come in blocks of 500: 1–500, 501–1000 and 1001–1300, giving three rows under the
        // game.
        QCOMPARE(model.rowCount(game), 3);
        const QModelIndex second = model.index(1, 0, game);
        QVERIFY(model.isChunk(second));
        QCOMPARE(model.data(second).toString(), QStringLiteral("501 – 1000"));
        QCOMPARE(model.rowCount(second), 500);
        QCOMPARE(model.rowCount(model.index(2, 0, game)), 300);
        ItemHandle item = tree.firstChild(tree.firstGame());
        // 749 steps from the first child reach move 750. It lies in the second block at row 750 −
        // 501 = 249.
        for (int i = 0; i < 749; ++i) item = tree.nextSibling(item);
        const QModelIndex index = model.indexOf(item);
        QCOMPARE(index.row(), 249);
        QCOMPARE(model.parent(index), second);
        QCOMPARE(model.index(249, 0, second), index);
        // A block row stands for no tree item and cannot be selected.
        QCOMPARE(model.handleOf(second), kNoItem);
        QVERIFY(!(model.flags(second) & Qt::ItemIsSelectable));

        // Moves added at the end join the last block, then open a new one.
        for (int i = 0; i < 201; ++i) {
            const ItemHandle last = tree.addPoint(1, 1, PointType::BlackMove, tree.firstGame());
            model.notifyInserted(last);
            // Move 1301 + i goes to block (1300 + i) / 500. For i = 0..199 that is block 2, and i
            // = 200 gives block 3, so the 1501st move opens a new block.
            QCOMPARE(model.parent(model.indexOf(last)).row(), (1300 + i) / 500);
        }
        QCOMPARE(model.rowCount(game), 4);
        QCOMPARE(model.rowCount(model.index(3, 0, game)), 1);
    }

    void itemsShowTextsAndSelectionIcons() {
        CVariationTree tree;
        fillTree(tree, 3, 0, 0);
        VariationTreeModel model(tree);
        const ItemHandle first = tree.firstChild(tree.firstGame());
        const QModelIndex index = model.indexOf(first);
        // The first move, i = 0, is at (1, 1), which reads A19 on the 19 board.
        QCOMPARE(model.data(index).toString(), QStringLiteral("A19"));
        const QImage plain = model.data(index, Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
        tree.select(first);
        // The model is told of the change, old selection and then new, before the icon is read
        // again.
        model.notifySelection(tree.root(), first);
        const QImage selected = model.data(index, Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
        QVERIFY(plain != selected);

        // An item left with an empty text is named "Variation" when the selection leaves it.
        const ItemHandle variation = tree.addVariation(tree.firstGame(), first, "");
        model.notifyInserted(variation);
        tree.select(variation);
        // While the variation is selected, its text stays empty.
        QCOMPARE(model.data(model.indexOf(variation)).toString(), QString());
        tree.select(first);
        QCOMPARE(model.data(model.indexOf(variation)).toString(), QStringLiteral("Variation"));
    }

    // Each kind of item, each point type and each selected stone shows a
    // picture of its own: compared as images, no two are alike.
    void everyKindOfItemHasItsOwnPicture() {
        CVariationTree tree;
        tree.addRoot();
        const ItemHandle game = tree.addGame("Game Record");
        struct Shown {
            const char* name;
            ItemHandle item;
            bool selected;
        };
        QList<Shown> shown{{"root", tree.root(), false}, {"game", game, false}};
        const std::pair<const char*, PointType> points[] = {
            {"black move", PointType::BlackMove},  {"white move", PointType::WhiteMove},
            {"black setup", PointType::AddBlack},  {"white setup", PointType::AddWhite},
            {"erase", PointType::Erase},           {"X", PointType::MarkX},
            {"triangle", PointType::MarkTriangle}, {"square", PointType::MarkSquare},
            {"circle", PointType::MarkCircle},     {"label", PointType::Label},
        };
        int x = 1;
        for (const auto& [name, type] : points) {
            const ItemHandle item = tree.addPoint(x++, 3, type, game);
            shown.append({name, item, false});
            // Stones, played or set up, are also shown selected, and the selected picture must
            // differ from all the others too.
            if (type == PointType::BlackMove || type == PointType::WhiteMove || type == PointType::AddBlack ||
                type == PointType::AddWhite)
                shown.append({name, item, true});
        }
        shown.append({"variation", tree.addVariation(game), false});
        shown.append({"diagram mark", tree.addDiagramMark(kDiagramMarkText, 1, game), false});
        shown.append({"node", tree.addNode(game), false});

        VariationTreeModel model(tree);
        QList<QImage> images;
        for (const Shown& entry : shown) {
            tree.select(entry.selected ? entry.item : game);  // the game looks the same either way
            const QIcon icon = model.data(model.indexOf(entry.item), Qt::DecorationRole).value<QIcon>();
            QVERIFY2(!icon.isNull(), entry.name);
            // Converting to one format makes equal pixels compare equal whatever format the icon
            // rendered in.
            images.append(icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32));
        }
        // Every pair is compared. 2 + 10 + 4 + 3 = 19 entries give 19 × 18 / 2 = 171 checks.
        for (qsizetype i = 0; i < images.size(); ++i) {
            for (qsizetype j = i + 1; j < images.size(); ++j) {
                const QString pair = QStringLiteral("%1%2 and %3%4")
                                         .arg(shown[i].name, shown[i].selected ? " (selected)" : "",
                                              shown[j].name, shown[j].selected ? " (selected)" : "");
                QVERIFY2(images[i] != images[j], qPrintable(pair));
            }
        }
    }

    void clickingAnItemSelectsItAndUpDownBecomeCommands() {
        Pane p;
        TreePane& pane = p.pane;
        // Ten moves with a two-move variation after the 4th and 8th moves, loaded into the pane.
        fillTree(pane.tree(), 10, 4, 2);
        pane.reloadTree();
        // A reference, so it sees the ids appended later.
        const QList<int>& commands = p.commands.run;
        QList<ItemHandle> picked;
        connect(&pane, &TreePane::itemSelected, [&picked](ItemHandle item) { picked << item; });
        bool editing = false;
        // The navigation ids are enabled only while editing is true. The first CommandState field
        // acts as enabled and the second as checked, as the menu test shows.
        p.commands.states = [&editing](int id) {
            const bool known = id == cmd::kStepBack || id == cmd::kStepForward ||
                               id == cmd::kPreviousAlternative || id == cmd::kNextAlternative ||
                               id == cmd::kLineStart || id == cmd::kLineEnd || id == cmd::kStepBackTen ||
                               id == cmd::kStepForwardTen;
            return CommandState{known && editing, false};
        };

        const ItemHandle third = pane.tree().firstChild(pane.tree().firstGame());
        // Making the view's current index that item selects it in the tree and emits itemSelected
        // exactly once.
        pane.treeView()->setCurrentIndex(pane.model()->indexOf(third));
        QCOMPARE(pane.tree().selection(), third);
        QCOMPARE(picked, QList<ItemHandle>{third});
        // The outline follows with the game that holds the selection.
        QCOMPARE(pane.outlineModel()->handleOf(pane.outlineView()->currentIndex()), pane.tree().firstGame());

        // The keys step through the record, not the tree's rows: while they
        // can do nothing, nothing moves.
        const ItemHandle before = pane.tree().selection();
        pressKey(pane.treeView(), Qt::Key_Down);
        pressKey(pane.treeView(), Qt::Key_Right);
        // Disabled commands are not dispatched, and the view does not move on its own either.
        QVERIFY(commands.isEmpty());
        QCOMPARE(pane.tree().selection(), before);
        editing = true;
        // Each navigation key maps to one command id, dispatched in the order pressed.
        const std::pair<Qt::Key, int> keys[] = {
            {Qt::Key_Left, cmd::kStepBack},          {Qt::Key_Right, cmd::kStepForward},
            {Qt::Key_Up, cmd::kPreviousAlternative}, {Qt::Key_Down, cmd::kNextAlternative},
            {Qt::Key_Home, cmd::kLineStart},         {Qt::Key_End, cmd::kLineEnd},
            {Qt::Key_PageUp, cmd::kStepBackTen},     {Qt::Key_PageDown, cmd::kStepForwardTen},
        };
        QList<int> expected;
        for (const auto& [key, id] : keys) {
            pressKey(pane.treeView(), key);
            expected << id;
        }
        QCOMPARE(commands, expected);
        QCOMPARE(pane.tree().selection(), before);   // the command decides, not the view

        pane.setMoveInfo(42, 0);
        // With the second argument 0, the label reads White to play.
        QCOMPARE(pane.moveInfo()->text(), QStringLiteral("Move 42   White to play"));
    }

    void contextMenusFollowTheStateFunction() {
        Pane p;
        TreePane& pane = p.pane;
        // Every command is enabled except Copy Branch, and only Modify Mode is checked.
        p.commands.states = [](int id) { return CommandState{id != cmd::kCopyBranch, id == cmd::kModifyMode}; };
        QMenu* menu = pane.buildContextMenu(false);
        // Menu actions carry the object name ctx_ followed by the command id.
        QAction* copy = menu->findChild<QAction*>(QStringLiteral("ctx_%1").arg(cmd::kCopyBranch));
        QAction* modify = menu->findChild<QAction*>(QStringLiteral("ctx_%1").arg(cmd::kModifyMode));
        QAction* add = menu->findChild<QAction*>(QStringLiteral("ctx_%1").arg(cmd::kAddMainBranch));
        QVERIFY(copy && modify && add);
        QVERIFY(!copy->isEnabled());
        QVERIFY(modify->isChecked());
        QCOMPARE(add->text(), QStringLiteral("&Add Main Branch"));
        // Triggering the action dispatches its id to the host.
        add->trigger();
        QCOMPARE(p.commands.run, QList<int>{cmd::kAddMainBranch});

        // The outline's shorter menu: from "Reruri Mode" on, plus "Refresh".
        QMenu* outline = pane.buildContextMenu(true);
        QVERIFY(!outline->findChild<QAction*>(QStringLiteral("ctx_%1").arg(cmd::kAddMainBranch)));
        QVERIFY(outline->findChild<QAction*>(QStringLiteral("ctx_%1").arg(cmd::kReruriMode)));
        QVERIFY(outline->findChild<QAction*>(QStringLiteral("ctx_%1").arg(cmd::kRefreshTree)));

        // The pane's buttons send their commands.
        p.commands.run.clear();
        // Pane buttons carry the object name paneButton_ followed by the command id.
        pane.findChild<QToolButton*>(QStringLiteral("paneButton_%1").arg(cmd::kLastMove))->click();
        QCOMPARE(p.commands.run, QList<int>{cmd::kLastMove});
    }
};

QTEST_MAIN(TreePaneTest)
#include "tree_pane_test.moc"
