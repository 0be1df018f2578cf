#pragma once
// The variation-tree pane (CMyTreeView): tabs "Current Game", "Shortcut",
// "Control Pannel" and "Library". "Current Game" shows the move count and
// the colour to play, the variation tree, an outline of the game and
// variation items, and the command buttons. The pane shows the record's
// CVariationTree; it changes only the tree's selection.
//
// Commands (buttons, context menu, Up and Down keys) go to the frame's
// command host, which also tells their enabling.

#include <QTabWidget>
#include <functional>

#include "base/ui/command_host.h"
#include "record/variation_tree.h"

namespace vanto::base_ui {
class TextLine;
}
class QMenu;
class QSplitter;
class QToolButton;
class QTreeView;
class QWidget;

namespace vanto::record_ui {

class VariationTreeModel;

class TreePane : public QTabWidget {
    Q_OBJECT
public:
    TreePane(CVariationTree& tree, base_ui::CommandHost& commands, QWidget* parent = nullptr);
    ~TreePane() override;

    // The variation tree keeps room for this many items however small the
    // window.
    static constexpr int kReadableTreeRows = 5;

    CVariationTree& tree() { return tree_; }
    VariationTreeModel* model() const { return model_; }
    VariationTreeModel* outlineModel() const { return outlineModel_; }
    QTreeView* treeView() const { return treeView_; }
    QTreeView* outlineView() const { return outlineView_; }
    QWidget* buttonPanel() const { return buttons_; }
    base_ui::TextLine* moveInfo() const { return moveInfo_; }
    // The splitter between the variation tree and the outline below it.
    QSplitter* treeSplitter() const { return split_; }

    void setDecoder(std::function<QString(const std::string&)> decode);

    // After a read or a large edit: the views list the tree again.
    void reloadTree();
    // Makes the tree's selection the view's current item (no signal back).
    void showSelection();
    // colour: 0 white, 1 black.
    void setMoveInfo(int moveCount, int colourToPlay);

    // Enables the command buttons through the state function.
    void refreshButtons();

    // The context menus as they would open now (for the tests).
    QMenu* buildContextMenu(bool outline);

signals:    // The user picks another item: the panes that show the current item
    // store what was typed into them while the selection has not moved yet.
    void selectionAboutToChange();
    // The user picked an item; the tree's selection has already moved.
    void itemSelected(ItemHandle item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr size_t kMaxShownDepth = 1000;
    ItemHandle withinShownDepth(ItemHandle item) const;
    QWidget* makeCurrentGamePage();
    QWidget* makeButtons(QWidget* parent);
    void retranslateUi();
    void onCurrentChanged(QTreeView* view, const QModelIndex& current);
    void openContextMenu(QTreeView* view, const QPoint& pos);

    CommandState stateOf(int id) const { return commands_.commandState(id); }

    CVariationTree& tree_;
    base_ui::CommandHost& commands_;
    VariationTreeModel* model_ = nullptr;
    VariationTreeModel* outlineModel_ = nullptr;
    QTreeView* treeView_ = nullptr;
    QTreeView* outlineView_ = nullptr;
    QWidget* buttons_ = nullptr;
    QSplitter* split_ = nullptr;
    base_ui::TextLine* moveInfo_ = nullptr;
    int moveCount_ = 0;
    int colourToPlay_ = 1;
    bool syncing_ = false;
};

}  // namespace vanto::record_ui
