/*
 * Shows one library directory, of game or teaching kind, as a tree of classes and items, and
 * carries out its menu commands and drags. Every edit changes the LibraryDirectory held in
 * directory_, saves it with saveDirectory and then rebuilds the whole widget from it in
 * saveAndShow, selecting the affected node again by its NodePath. A NodePath is the list of child
 * indexes leading down from the root, and each widget item stores its id and whether it is an item
 * in two data roles. Rows of the list dropped on an item are passed on as rowsDropped or
 * recordsDropped signals. The owner applies them.
 */
#include "library/ui/library_tree.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QIODevice>
#include <QMenu>
#include <QMimeData>
#include <QTreeWidgetItemIterator>

#include "base/ui/qt_text.h"
#include "base/user_prompt.h"
#include "library/item_criteria.h"
#include "library/library_records.h"
#include "library/teach_records.h"
#include "library/ui/tree_drag_data.h"

namespace vanto::library_ui {

using namespace library;
using base_ui::fromUtf8;
using base_ui::toUtf8;

namespace {
// Data role for a node's id. The root stores none.
constexpr int kItemIdRole = Qt::UserRole + 1;
// Data role telling an item (true) from a class (false).
constexpr int kIsItemRole = Qt::UserRole + 2;

// Only classes are descended into, so items are always leaves of the widget.
void addNodes(QTreeWidgetItem* parent, const DirectoryNode& node) {
    for (const DirectoryNode& child : node.children) {
        auto* item = new QTreeWidgetItem(parent, {fromUtf8(child.name)});
        item->setData(0, kIsItemRole, !child.isClass);
        item->setData(0, kItemIdRole, child.id);
        if (child.isClass) addNodes(item, child);
    }
}

// Builds the path from the item upwards and leaves out the root, so the root's path is empty. For
// example, the second child of the root's first child gives {0, 1}.
NodePath pathOf(QTreeWidgetItem* item) {
    NodePath path;
    while (item && item->parent()) {
        path.insert(path.begin(), static_cast<size_t>(item->parent()->indexOfChild(item)));
        item = item->parent();
    }
    return path;
}
}  // namespace

CLibraryTree::CLibraryTree(LibraryFiles files, LibraryKind kind, UserPrompt& prompt, QWidget* parent)
    : QTreeWidget(parent), files_(std::move(files)), kind_(kind), prompt_(prompt) {
    setHeaderHidden(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Labels are edited in place only with the edit key or through the Rename action.
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    connect(this, &QTreeWidget::customContextMenuRequested, this, &CLibraryTree::showMenu);
    // Nodes move within the tree; rows of the list dropped on an item are
    // filed under it.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { announceSelection(); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item->data(0, kIsItemRole).toBool())
            emit itemActivated(item->data(0, kItemIdRole).toInt());
    });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        // A label edited in place: kept only when no sibling has it.
        setCurrentItem(item);
        // Making the edited item current first lets selectedNode find it. If the rename is
        // refused, rebuilding puts the old label back. Because rebuild blocks signals, this
        // handler is not triggered again by the rebuild.
        if (!renameSelected(item->text(0))) rebuild();
    });
}

void CLibraryTree::reload() {
    Result<LibraryDirectory> dir = loadDirectory(files_, kind_);
    // A directory that fails to load shows as an empty tree.
    directory_ = dir ? std::move(*dir) : LibraryDirectory();
    rebuild();
    emit directoryChanged();
}

void CLibraryTree::rebuild() {
    // Blocking signals keeps clear, setFlags and the new items from firing itemChanged or
    // currentItemChanged.
    const QSignalBlocker block(this);
    clear();
    if (directory_.empty()) return;
    auto* root = new QTreeWidgetItem(this, {fromUtf8(directory_.root().name)});
    root->setData(0, kIsItemRole, false);
    addNodes(root, directory_.root());
    // Labels are edited in place (the root keeps its name).
    QTreeWidgetItemIterator it(this);
    // Advancing the iterator once skips the root, which stays uneditable.
    for (++it; *it; ++it) (*it)->setFlags((*it)->flags() | Qt::ItemIsEditable);
    expandAll();
}

void CLibraryTree::announceSelection() {
    const QTreeWidgetItem* item = currentItem();
    // With no current item nothing is announced.
    if (!item) return;
    if (item->data(0, kIsItemRole).toBool()) {
        emit itemSelected(item->data(0, kItemIdRole).toInt());
    } else {
        emit classSelected();
    }
}

void CLibraryTree::selectNode(const NodePath& path) {
    QTreeWidgetItem* item = topLevelItem(0);
    for (size_t i : path) {
        // A path that leads past the existing children stops the walk, and the selection stays as
        // it was.
        if (!item || static_cast<int>(i) >= item->childCount()) return;
        item = item->child(static_cast<int>(i));
    }
    setCurrentItem(item);
}

// Searches every node, but only items can match. Returns false when no item has the id.
bool CLibraryTree::selectItem(int32_t id) {
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if ((*it)->data(0, kIsItemRole).toBool() && (*it)->data(0, kItemIdRole).toInt() == id) {
            setCurrentItem(*it);
            return true;
        }
    }
    return false;
}

std::optional<NodePath> CLibraryTree::selectedNode() const {
    QTreeWidgetItem* item = currentItem();
    if (!item) return std::nullopt;
    return pathOf(item);
}

std::optional<int32_t> CLibraryTree::selectedItem() const {
    const QTreeWidgetItem* item = currentItem();
    if (!item || !item->data(0, kIsItemRole).toBool()) return std::nullopt;
    return item->data(0, kItemIdRole).toInt();
}

// The tree is rebuilt from directory_ even when saving fails, and the failure is reported to the
// user. The return value says whether the save worked.
bool CLibraryTree::saveAndShow(const std::optional<NodePath>& select) {
    const Status saved = saveDirectory(files_, kind_, directory_);
    if (!saved)
        prompt_.message("",
                        toUtf8(tr("The directory could not be saved.\n\n%1").arg(fromUtf8(saved.reason()))));
    rebuild();
    emit directoryChanged();
    if (select) selectNode(*select);
    return bool(saved);
}

void CLibraryTree::newClass() {
    const auto at = selectedNode();
    if (!at) return;
    // The new class is selected only when addClass returns its path.
    if (auto path = addClass(directory_, *at, toUtf8(tr("New Class")))) saveAndShow(path);
}

void CLibraryTree::newItem() {
    const auto at = selectedNode();
    if (!at) return;
    if (auto path = addItem(directory_, *at, toUtf8(tr("New Item")))) saveAndShow(path);
}

bool CLibraryTree::renameSelected(const QString& name) {
    const auto at = selectedNode();
    // A rename that renameNode refuses is not saved.
    if (!at || !renameNode(directory_, *at, toUtf8(name))) return false;
    return saveAndShow(at);
}

void CLibraryTree::deleteSelected() {
    const auto at = selectedNode();
    const DirectoryNode* node = at ? nodeAt(directory_, *at) : nullptr;
    // The root, whose path is empty, is never deleted.
    if (!node || at->empty()) return;
    const bool teach = kind_ == LibraryKind::Teach;
    // The game tree deletes leaves only; the teaching tree a class with its subtree.
    if (!teach && !node->children.empty()) return;
    if (!prompt_.askYesNo("", toUtf8(tr("Are you sure to delete?")))) return;
    if (!node->isClass) {
        const int32_t item = node->id;
        if (teach) {
            if (deleteTeachItemRecords(files_, item)) emit recordsDeleted(item);
        } else {
            // For a game item, deleting its records is a second question, while its criteria are
            // deleted either way. The results of both calls are ignored.
            if (prompt_.askYesNo("", toUtf8(tr("Do you delete the records indexed by the item?"))))
                (void)deleteItemRecords(files_, item);
            (void)deleteItemCriteria(files_, item);
        }
    }
    (void)removeNode(directory_, *at);
    // After removal the parent becomes the selection, since the path minus its last index leads to
    // it.
    saveAndShow(NodePath(at->begin(), at->end() - 1));
}

void CLibraryTree::moveSelected(bool up) {
    const auto at = selectedNode();
    if (!at) return;
    // Only a move that moveNode carried out is saved and selected.
    if (auto moved = moveNode(directory_, *at, up)) saveAndShow(moved);
}

bool CLibraryTree::moveNodeInto(const NodePath& node, const NodePath& target) {
    auto moved = library::moveNodeInto(directory_, node, target);
    if (!moved) return false;
    return saveAndShow(moved);
}

std::optional<int32_t> CLibraryTree::itemAtPoint(const QPoint& pos) const {
    const QTreeWidgetItem* item = itemAt(pos);
    if (!item || !item->data(0, kIsItemRole).toBool()) return std::nullopt;
    return item->data(0, kItemIdRole).toInt();
}

// The row format this tree accepts depends on its kind.
const char* CLibraryTree::rowsMime() const {
    return kind_ == LibraryKind::Teach ? kTeachRowsMime : kGameRowsMime;
}

bool CLibraryTree::accepts(const QMimeData* data) const {
    return data->hasFormat(rowsMime()) || data->hasFormat(kDirectoryNodeMime);
}

QStringList CLibraryTree::mimeTypes() const { return {kDirectoryNodeMime, rowsMime()}; }

QMimeData* CLibraryTree::mimeData(const QList<QTreeWidgetItem*>& items) const {
    // Only the first dragged node is carried, as its path in text form. The root cannot be dragged
    // because it has no parent.
    if (items.isEmpty() || !items.first()->parent()) return nullptr;  // the root stays
    auto* data = new QMimeData;
    data->setData(kDirectoryNodeMime, numbersText(pathOf(items.first())));
    return data;
}

void CLibraryTree::dragEnterEvent(QDragEnterEvent* event) {
    if (accepts(event->mimeData())) event->acceptProposedAction();
    else event->ignore();
}

void CLibraryTree::dragMoveEvent(QDragMoveEvent* event) {
    const QMimeData* data = event->mimeData();
    const QPoint at = event->position().toPoint();
    // Rows go onto an item; a node onto any node.
    const bool fits = data->hasFormat(rowsMime()) ? itemAtPoint(at).has_value()
                                                  : data->hasFormat(kDirectoryNodeMime) && itemAt(at);
    if (fits) event->acceptProposedAction();
    else event->ignore();
}

void CLibraryTree::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    const QPoint at = event->position().toPoint();
    if (!accepts(data)) {
        event->ignore();
        return;
    }
    // The directory is edited and shown afresh; the tree's own move is not done.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (data->hasFormat(kDirectoryNodeMime)) {
        if (QTreeWidgetItem* target = itemAt(at)) dropNode(numbersOf(data, kDirectoryNodeMime), target);
        return;
    }
    const std::optional<int32_t> item = itemAtPoint(at);
    if (!item) return;
    if (kind_ == LibraryKind::Game) {
        const std::vector<size_t> rows = numbersOf(data, kGameRowsMime);
        if (!rows.empty()) emit rowsDropped(rows, *item);
        return;
    }
    // Teaching rows arrive as a stream of qint32 ids. Reading stops at the first bad value, and
    // any ids read before it are still used.
    QByteArray bytes = data->data(kTeachRowsMime);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    std::vector<int32_t> ids;
    while (!in.atEnd()) {
        qint32 id = 0;
        in >> id;
        if (in.status() != QDataStream::Ok) break;
        ids.push_back(id);
    }
    if (!ids.empty()) emit recordsDropped(ids, *item);
}

void CLibraryTree::dropNode(const NodePath& node, QTreeWidgetItem* target) {
    NodePath into = pathOf(target);
    const DirectoryNode* onto = nodeAt(directory_, into);
    if (!onto) return;
    // Dropped on an item: into the item's class.
    if (!onto->isClass) into.pop_back();
    moveNodeInto(node, into);
}

void CLibraryTree::showMenu(const QPoint& pos) {
    // A right click on a node makes it current first, so the actions apply to it. On empty space
    // the previous selection stays.
    if (QTreeWidgetItem* hit = itemAt(pos)) setCurrentItem(hit);
    const auto at = selectedNode();
    const DirectoryNode* node = at ? nodeAt(directory_, *at) : nullptr;
    const bool isClass = node && node->isClass;
    const bool notRoot = node && !at->empty();
    // The same rule as deleteSelected: a teaching node is deletable whenever it is not the root, a
    // game node only when it has no children.
    const bool deletable = notRoot && (kind_ == LibraryKind::Teach || node->children.empty());
    QMenu menu(this);
    menu.addAction(tr("&New Class"), this, &CLibraryTree::newClass)->setEnabled(isClass);
    menu.addAction(tr("New &Item"), this, &CLibraryTree::newItem)->setEnabled(isClass);
    // menuMiddle_, when set, adds its actions between New Item and Rename. extendMenu_ adds its
    // actions after a separator at the end.
    if (menuMiddle_) menuMiddle_(menu);
    menu.addSeparator();
    menu.addAction(tr("&Rename..."), this, [this] { editItem(currentItem(), 0); })->setEnabled(notRoot);
    menu.addAction(tr("&Delete"), this, &CLibraryTree::deleteSelected)->setEnabled(deletable);
    menu.addAction(tr("Move &Up"), this, [this] { moveSelected(true); })->setEnabled(notRoot);
    menu.addAction(tr("Move Do&wn"), this, [this] { moveSelected(false); })->setEnabled(notRoot);
    if (extendMenu_) {
        menu.addSeparator();
        extendMenu_(menu);
    }
    menu.exec(viewport()->mapToGlobal(pos));
}

}  // namespace vanto::library_ui
