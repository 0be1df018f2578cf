/*
 * Builds a tabbed side pane whose first page holds a move line, a splitter with the full variation
 * tree above an outline tree, and a grid of command buttons. Both tree views show
 * VariationTreeModels over the same CVariationTree. A pick in either selects the item in the tree,
 * tells both models and re-points the other view, with syncing_ keeping programmatic selection
 * from re-entering that path. Buttons, context-menu actions and step keys all end in
 * commands_.dispatchCommand, and retranslateUi re-reads every shown text when the language
 * changes.
 */
#include "record/ui/tree_pane.h"

#include "base/ui/columns_layout.h"
#include "base/ui/text_line.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/command_ids.h"
#include "base/ui/step_keys.h"
#include "record/ui/variation_tree_model.h"

namespace vanto::record_ui {

namespace {

using namespace cmd;

struct PaneButton {
    const char* label;
    int id;
};

// A button's id is both the command it dispatches and the suffix of its object name, which
// retranslateUi and refreshButtons use to find it again.
constexpr PaneButton kButtons[] = {
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "First"), kFirstMove},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Previous"), kPreviousMove},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Next"), kNextMove},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Last"), kLastMove},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "New Game"), kNew},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Open File"), kOpen},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Exchange"), kExchangeMove},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Save"), kSave},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Save As"), kSaveAsButton},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Print"), kPrint},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Numbers"), kMarkingStone},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Coordiante"), kCoordinate},
    {QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Sound"), kPlaySound},
};

struct ContextItem {
    int id;             // 0: separator
    const char* text;
    bool outline;       // also in the outline tree's shorter menu
};

// Labels may carry a shortcut after a tab; buildContextMenu shows only the part before it.
constexpr ContextItem kContextItems[] = {
    {kAddMainBranch, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "&Add Main Branch"), false},
    {kAddSubBranch, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Add &Sub Branch"), false},
    {kLoadFileToBranch, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "&Load File to Branch..."), false},
    {kPasteSgfToBranch, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "&Paste SGF to Branch"), false},
    {kCopyBranch, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "&Copy Branch"), false},
    {0, nullptr, false},
    {kInsertMode, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Insert stone"), false},
    {kModifyMode, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Edit next move"), false},
    {kVariationMode, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Add branch(Variation)"), false},
    {0, nullptr, false},
    {kReruriMode, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "&Reruri Mode\tCtrl+W"), true},
    {kRecountMode, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Variation Move Number &Re-count Mode"),
     true},
    {kDeleteNode, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "&Delete Node or Branch\tCtrl+Del"), true},
    {kExchangeMove, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "&Exchange Move"), true},
    {kTenuki, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Tenu&ki"), true},
    {kCountTerritory, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "C&ount Territory"), true},
    {kShowPaneToolbar, QT_TRANSLATE_NOOP("vanto::record_ui::TreePane", "Show &Toolbar"), true},
};

// Until the user drags it, the variation tree keeps three quarters of the
// height and the outline below it the rest.
class TreeSplitter : public QSplitter {
public:
    // Any drag of the handle by the user ends the automatic 3:1 split for good.
    explicit TreeSplitter(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
        connect(this, &QSplitter::splitterMoved, this, [this] { userMoved_ = true; });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QSplitter::resizeEvent(event);
        // The ratio applies only while exactly the two tree views are in place.
        if (userMoved_ || count() != 2) return;
        // For example, a height of 405 with a 5-pixel handle gives 400, split into sizes 300 and
        // 100.
        const int space = height() - handleWidth();
        setSizes({space - space / 4, space / 4});
    }

private:
    bool userMoved_ = false;
};

QTreeView* makeView(QWidget* parent, const char* name, VariationTreeModel* model) {
    auto* view = new QTreeView(parent);
    view->setObjectName(name);
    view->setHeaderHidden(true);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // The custom policy makes the view emit customContextMenuRequested, which the pane turns into
    // its own menu.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setModel(model);
    view->header()->setStretchLastSection(true);
    return view;
}

}  // namespace

TreePane::TreePane(CVariationTree& tree, base_ui::CommandHost& commands, QWidget* parent)
    : QTabWidget(parent), tree_(tree), commands_(commands) {
    setObjectName("treePane");
    // The second model, constructed with the flag set, feeds the outline view.
    model_ = new VariationTreeModel(tree_, false, this);
    outlineModel_ = new VariationTreeModel(tree_, true, this);
    // Tab titles stay empty here and are filled by retranslateUi, which finds pages by object
    // name.
    addTab(makeCurrentGamePage(), QString());
    // The shortcut, control panel and library pages stay empty for now.
    for (const char* title : {"Shortcut", "Control Pannel", "Library"}) {
        auto* page = new QWidget(this);
        // For example, "Control Pannel" becomes "controlpannelPage", the name retranslateUi looks
        // for.
        page->setObjectName(QString::fromLatin1(title).remove(' ').toLower() + "Page");
        addTab(page, QString());
    }
    retranslateUi();
    // Loading runs after the views exist, since it expands and selects in them.
    reloadTree();
}

// The tabs, the buttons and the move line in the current language; the trees
// show their fixed item texts again.
void TreePane::retranslateUi() {
    // Pages of others (the network page) set their own tab texts.
    const std::pair<const char*, const char*> pages[] = {
        {"currentGamePage", QT_TR_NOOP("Current Game")},
        {"shortcutPage", QT_TR_NOOP("Shortcut")},
        {"controlpannelPage", QT_TR_NOOP("Control Pannel")},
        {"libraryPage", QT_TR_NOOP("Library")},
    };
    // Matching by object name rather than index leaves tabs that others add untouched, wherever
    // they sit.
    for (const auto& [name, title] : pages) {
        for (int i = 0; i < count(); ++i)
            if (widget(i)->objectName() == QLatin1String(name)) setTabText(i, tr(title));
    }
    if (buttons_) {
        for (const auto& button : kButtons) {
            auto* tool = buttons_->findChild<QToolButton*>(QStringLiteral("paneButton_%1").arg(button.id));
            tool->setText(tr(button.label));
            tool->setToolTip(tool->text());
            // The minimum width follows the new label in the button's reduced font, so a longer
            // translation is not cut.
            tool->setMinimumWidth(QFontMetrics(tool->font()).horizontalAdvance(tool->text()) + 8);
        }
    }
    // The move line is rebuilt from the last values given to setMoveInfo.
    if (moveInfo_) setMoveInfo(moveCount_, colourToPlay_);
    for (VariationTreeModel* model : {model_, outlineModel_})
        if (model) model->retranslate();
}

void TreePane::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QTabWidget::changeEvent(event);
}

TreePane::~TreePane() = default;

QWidget* TreePane::makeCurrentGamePage() {
    auto* page = new QWidget(this);
    page->setObjectName("currentGamePage");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    moveInfo_ = new base_ui::TextLine(page);
    moveInfo_->setObjectName("moveInfo");
    // An ignored width lets a long move line be clipped instead of widening the pane.
    moveInfo_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(moveInfo_);

    split_ = new TreeSplitter(page);
    split_->setObjectName("treeSplitter");
    split_->setChildrenCollapsible(false);
    treeView_ = makeView(split_, "variationTree", model_);
    outlineView_ = makeView(split_, "outlineTree", outlineModel_);
    // The tree shows a few moves and the outline two lines at the least.
    const int row = std::max(treeView_->fontMetrics().height(), 16) + 2;
    treeView_->setMinimumHeight(kReadableTreeRows * row + 2 * treeView_->frameWidth());
    outlineView_->setMinimumHeight(2 * row + 2 * outlineView_->frameWidth());
    // The same 3:1 weighting as TreeSplitter's own sizing.
    split_->setStretchFactor(0, 3);
    split_->setStretchFactor(1, 1);
    layout->addWidget(split_, 1);
    buttons_ = makeButtons(page);
    layout->addWidget(buttons_);

    for (QTreeView* view : {treeView_, outlineView_}) {
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, view](const QModelIndex& current) { onCurrentChanged(view, current); });
        connect(view, &QTreeView::customContextMenuRequested, this,
                [this, view](const QPoint& pos) { openContextMenu(view, pos); });
        // The filter is installed on both views but acts only on key presses in the variation
        // tree.
        view->installEventFilter(this);
    }
    // The initial line uses move 0 and colour 1, which setMoveInfo shows as Black to play.
    setMoveInfo(0, 1);
    return page;
}

QWidget* TreePane::makeButtons(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("paneButtons");
    // Four to a row while the labels fit, fewer when a language's are longer.
    auto* grid = new base_ui::ColumnsLayout(4, panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    for (const auto& button : kButtons) {
        auto* tool = new QToolButton(panel);
        tool->setObjectName(QStringLiteral("paneButton_%1").arg(button.id));
        tool->setText(tr(button.label));
        tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tool->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        tool->setToolTip(tool->text());
        // A smaller face and little padding: the labels fit the narrow right
        // column and leave the height to the trees. A label is never cut.
        QFont font = tool->font();
        // 85% of the inherited size, e.g. 10 points become 8.5.
        font.setPointSizeF(font.pointSizeF() * 0.85);
        tool->setFont(font);
        const QFontMetrics metrics(font);
        // The height is the text height plus 6 pixels and the width is the label advance plus 8,
        // so padding stays small but the text fits.
        tool->setFixedHeight(metrics.height() + 6);
        tool->setMinimumWidth(metrics.horizontalAdvance(tool->text()) + 8);
        const int id = button.id;
        connect(tool, &QToolButton::clicked, this, [this, id] { commands_.dispatchCommand(id); });
        grid->addWidget(tool);
    }
    return panel;
}

// The first model gets a copy and the second the original; both views are then re-pointed at the
// selection.
void TreePane::setDecoder(std::function<QString(const std::string&)> decode) {
    model_->setDecoder(decode);
    outlineModel_->setDecoder(std::move(decode));
    showSelection();
}

void TreePane::reloadTree() {
    model_->resetFromTree();
    outlineModel_->resetFromTree();
    // The root and the first game open, then the line to the current item;
    // nothing else is laid out (a collection of thousands of games, a game
    // of a million moves).
    for (auto [view, model] : {std::pair{treeView_, model_}, std::pair{outlineView_, outlineModel_}}) {
        const QModelIndex root = model->index(0, 0);
        view->expand(root);
        view->expand(model->index(0, 0, root));
    }
    showSelection();
}

// The view lays out an expanded branch by recursing into it: items nested
// deeper than this are shown by the ancestor at this depth.
ItemHandle TreePane::withinShownDepth(ItemHandle item) const {
    // path runs from item up to the root, both included. With a limit of 3 and a five-item path,
    // path[2] is returned: the ancestor on the third level from the root.
    std::vector<ItemHandle> path;
    for (ItemHandle up = item; up != kNoItem; up = tree_.parent(up)) path.push_back(up);
    return path.size() > kMaxShownDepth ? path[path.size() - kMaxShownDepth] : item;
}

void TreePane::showSelection() {
    const ItemHandle selected = tree_.selection();
    // syncing_ keeps the setCurrentIndex calls below from being handled as user picks in
    // onCurrentChanged.
    syncing_ = true;
    for (auto [view, model] : {std::pair{treeView_, model_}, std::pair{outlineView_, outlineModel_}}) {
        ItemHandle shown = selected;
        // The outline shows the game or variation that holds the selection.
        while (shown && !model->shows(shown)) shown = tree_.parent(shown);
        shown = withinShownDepth(shown);
        const QModelIndex index = model->indexOf(shown);
        if (index.isValid()) {
            view->setCurrentIndex(index);
            view->scrollTo(index);
        } else {
            view->clearSelection();
        }
    }
    syncing_ = false;
}

void TreePane::setMoveInfo(int moveCount, int colourToPlay) {
    // Kept so retranslateUi can rebuild the line in a new language.
    moveCount_ = moveCount;
    colourToPlay_ = colourToPlay;
    // Whole sentences, so a translation may order them as its language wants.
    moveInfo_->setText(colourToPlay == 0 ? tr("Move %1   White to play").arg(moveCount)
                                         : tr("Move %1   Black to play").arg(moveCount));
}

void TreePane::onCurrentChanged(QTreeView* view, const QModelIndex& current) {
    // Selection changes made by showSelection or by the outline sync below are ignored here.
    if (syncing_) return;
    auto* model = static_cast<VariationTreeModel*>(view->model());
    const ItemHandle item = model->handleOf(current);
    // An invalid index, or the item already selected, changes nothing and emits nothing.
    if (!item || item == tree_.selection()) return;
    // Emitted while tree_ still holds the old selection, so receivers can act on it first.
    emit selectionAboutToChange();
    const ItemHandle previous = tree_.selection();
    tree_.select(item);   // an empty text of the previous item becomes "Variation"
    // Both models get the old and the new item so they can update both rows.
    model_->notifySelection(previous, item);
    outlineModel_->notifySelection(previous, item);
    // A pick in the outline moves the variation tree through showSelection; a pick in the tree
    // only re-points the outline, since the tree view already shows the item.
    if (view == outlineView_) showSelection();
    else {
        syncing_ = true;
        ItemHandle shown = item;
        while (shown && !outlineModel_->shows(shown)) shown = tree_.parent(shown);
        const QModelIndex index = outlineModel_->indexOf(shown);
        if (index.isValid()) outlineView_->setCurrentIndex(index);
        syncing_ = false;
    }
    emit itemSelected(item);
}

void TreePane::refreshButtons() {
    for (const auto& button : kButtons) {
        auto* tool = buttons_->findChild<QToolButton*>(QStringLiteral("paneButton_%1").arg(button.id));
        // stateOf is asked on each call, so the buttons follow the current command state.
        tool->setEnabled(stateOf(button.id).enabled);
    }
}

// A new menu is built per request, so enabled and checked states are read when it opens; the
// outline version keeps only items flagged outline and adds Refresh.
QMenu* TreePane::buildContextMenu(bool outline) {
    auto* menu = new QMenu(this);
    menu->setObjectName(outline ? "outlineContextMenu" : "treeContextMenu");
    for (const auto& item : kContextItems) {
        if (outline && !item.outline) continue;
        if (!item.id) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(tr(item.text).section('\t', 0, 0));
        action->setObjectName(QStringLiteral("ctx_%1").arg(item.id));
        const CommandState state = stateOf(item.id);
        action->setEnabled(state.enabled);
        // An action is made checkable only while its state reports checked.
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { commands_.dispatchCommand(id); });
    }
    if (outline) {
        QAction* refresh = menu->addAction(tr("Re&fresh"));
        refresh->setObjectName(QStringLiteral("ctx_%1").arg(kRefreshTree));
        connect(refresh, &QAction::triggered, this, &TreePane::reloadTree);
    }
    return menu;
}

void TreePane::openContextMenu(QTreeView* view, const QPoint& pos) {
    QMenu* menu = buildContextMenu(view == outlineView_);
    // The menu deletes itself once closed, since popup() returns at once and nothing else keeps
    // it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(view->viewport()->mapToGlobal(pos));
}

// The tree view's own arrow keys would walk the tree's rows; here they step
// through the record like everywhere else.
bool TreePane::eventFilter(QObject* watched, QEvent* event) {
    // Only the variation tree is filtered; the outline keeps the view's own key handling.
    if (event->type() == QEvent::KeyPress && watched == treeView_) {
        // "*" would open every branch below the item at once.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Asterisk) return true;
        const int id = base_ui::stepCommandForKey(*static_cast<QKeyEvent*>(event));
        if (id) {
            // A step key is consumed even when its command is disabled, so the view never moves
            // its rows instead.
            if (stateOf(id).enabled) commands_.dispatchCommand(id);
            return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

}  // namespace vanto::record_ui
