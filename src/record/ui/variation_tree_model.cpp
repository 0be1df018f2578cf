/*
 * Serves a CVariationTree to Qt views and paints the small pictures shown beside its items. A
 * view's calls to index, parent, rowCount and data go through childrenOf, which lists an item's
 * shown children once, keeps the list in cache_ and notes each child's row in rows_. An internal
 * id is either an item handle or, with kChunkFlag set, a block of a long list built from its
 * parent's handle and the block number. After the tree is edited, notifyInserted, notifyChanged,
 * notifySelection or resetFromTree drop the affected cached lists, and the next query rebuilds
 * them.
 */
#include "record/ui/variation_tree_model.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vanto::record_ui {

namespace {

// The texts the program itself gives items; the record keeps them in
// English, the tree shows them in the user's language. Any other text is
// the record's own and is shown as it is.
constexpr const char* kFixedItemTexts[] = {
    QT_TRANSLATE_NOOP("vanto::record_ui::VariationTreeModel", "Game Information"),
    QT_TRANSLATE_NOOP("vanto::record_ui::VariationTreeModel", "Game Record"),
    QT_TRANSLATE_NOOP("vanto::record_ui::VariationTreeModel", "Variation"),
    QT_TRANSLATE_NOOP("vanto::record_ui::VariationTreeModel", "Node"),
    QT_TRANSLATE_NOOP("vanto::record_ui::VariationTreeModel", "Turn to next diagram"),
};

const QColor kInk(40, 40, 48);
const QColor kMarkRed(200, 50, 40);
const QColor kLabelBlue(40, 100, 190);
const QColor kWood(222, 178, 96);

// A stone; the selected one has a red rim.
void drawStone(QPainter& p, const QRectF& box, bool black, bool selected) {
    // The selected stone's rim is thicker as well as red, so it stands out on both colours.
    p.setPen(QPen(selected ? QColor(220, 40, 40) : kInk, selected ? 2.0 : 1.0));
    p.setBrush(black ? QColor(20, 20, 20) : QColor(250, 250, 250));
    p.drawEllipse(box);
}

// A square of wood: what is put on the board without being played (setup
// stones, erasing, marks, labels) shows on it; moves stand alone.
void drawWood(QPainter& p, bool crossing) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kWood);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    // Marks and labels go on a plain square; setup stones and the eraser get the crossing lines
    // that centre them.
    if (!crossing) return;
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
}

void drawLetter(QPainter& p, const QRectF& box, const char* letter, int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, QString::fromLatin1(letter));
}

// Paints one 16 by 16 picture on a transparent background; a picture with no case here stays fully
// transparent.
QPixmap iconPixmap(ItemPicture picture) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen markPen(kMarkRed, 2.0);
    const QRectF moveStone(2, 2, 12, 12);
    const QRectF setupStone(3.5, 3.5, 9, 9);
    switch (picture) {
        case ItemPicture::BlackMove: drawStone(p, moveStone, true, false); break;
        case ItemPicture::BlackMoveSelected: drawStone(p, moveStone, true, true); break;
        case ItemPicture::WhiteMove: drawStone(p, moveStone, false, false); break;
        case ItemPicture::WhiteMoveSelected: drawStone(p, moveStone, false, true); break;
        case ItemPicture::AddBlack:
        case ItemPicture::AddBlackSelected:
        case ItemPicture::AddWhite:
        case ItemPicture::AddWhiteSelected:
            drawWood(p, true);
            // Black for either AddBlack picture and a red rim for either selected one; the smaller
            // setupStone leaves wood showing around it.
            drawStone(p, setupStone,
                      picture == ItemPicture::AddBlack || picture == ItemPicture::AddBlackSelected,
                      picture == ItemPicture::AddBlackSelected || picture == ItemPicture::AddWhiteSelected);
            break;
        // An eraser on the crossing.
        case ItemPicture::Erase:
            drawWood(p, true);
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(240, 150, 170));
            p.drawRoundedRect(QRectF(3.5, 5.5, 9, 5), 1.5, 1.5);
            break;
        case ItemPicture::MarkX:
            drawWood(p, false);
            p.setPen(markPen);
            p.drawLine(QPointF(5, 5), QPointF(11, 11));
            p.drawLine(QPointF(11, 5), QPointF(5, 11));
            break;
        case ItemPicture::MarkTriangle:
            drawWood(p, false);
            p.setPen(markPen);
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(QPolygonF{{8, 4}, {12.5, 11.5}, {3.5, 11.5}});
            break;
        case ItemPicture::MarkSquare:
            drawWood(p, false);
            p.setPen(markPen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(4.5, 4.5, 7, 7));
            break;
        case ItemPicture::MarkCircle:
            drawWood(p, false);
            p.setPen(markPen);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(8, 8), 3.75, 3.75);
            break;
        case ItemPicture::Label:
            drawWood(p, false);
            p.setPen(kMarkRed);
            drawLetter(p, QRectF(1.5, 1.5, 13, 13), "A", 11);
            break;
        case ItemPicture::Variation:
            p.setPen(QPen(QColor(170, 80, 160), 2));
            p.drawLine(QPointF(4, 2), QPointF(4, 14));
            p.drawLine(QPointF(4, 8), QPointF(12, 3));
            p.drawLine(QPointF(4, 8), QPointF(12, 13));
            break;
        case ItemPicture::DiagramMark:
            p.setPen(QPen(kInk, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3, 1, 10, 14));
            p.setPen(kLabelBlue);
            drawLetter(p, QRectF(3, 1, 10, 14), "D", 11);
            break;
        case ItemPicture::Game:
            p.setPen(QPen(kInk, 1));
            p.setBrush(kWood);
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            // Two lines each way, at a third and two thirds of the 13-pixel square, draw a
            // three-by-three grid.
            for (int i = 1; i < 3; ++i) {
                p.drawLine(QPointF(1.5 + i * 13.0 / 3, 1.5), QPointF(1.5 + i * 13.0 / 3, 14.5));
                p.drawLine(QPointF(1.5, 1.5 + i * 13.0 / 3), QPointF(14.5, 1.5 + i * 13.0 / 3));
            }
            break;
        case ItemPicture::Root:
            p.setPen(QPen(kLabelBlue, 1.5));
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            drawLetter(p, QRectF(1.5, 1.5, 13, 13), "i", 11);
            break;
        // A node without a point: a dot on the line of play.
        case ItemPicture::Node:
            p.setPen(QPen(kInk, 1.5));
            p.drawLine(QPointF(8, 1), QPointF(8, 15));
            p.setBrush(QColor(150, 150, 160));
            p.drawEllipse(QPointF(8, 8), 3.5, 3.5);
            break;
    }
    return pixmap;
}

}  // namespace

QIcon VariationTreeModel::itemIcon(ItemPicture picture) {
    // The cache is static, so each picture is painted once and then shared by every model.
    static QHash<int, QIcon> cache;
    const int key = static_cast<int>(picture);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, QIcon(iconPixmap(picture)));
    return *it;
}

VariationTreeModel::VariationTreeModel(CVariationTree& tree, bool outlineOnly, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), outlineOnly_(outlineOnly) {
    // Until setDecoder gives another, the record's bytes are read as UTF-8.
    decode_ = [](const std::string& bytes) { return QString::fromStdString(bytes); };
}

void VariationTreeModel::setDecoder(std::function<QString(const std::string&)> decode) {
    // A reset, because every shown text may change with the decoder, so views must ask for
    // everything again.
    beginResetModel();
    decode_ = std::move(decode);
    cache_.clear();
    endResetModel();
}

bool VariationTreeModel::shows(ItemHandle item) const {
    if (!tree_.isValid(item)) return false;
    // In outline mode moves, nodes, diagram marks and points are hidden: anything kind() does not
    // report as Root, Game or Variation.
    if (!outlineOnly_) return true;
    const ItemKind kind = tree_.kind(item);
    return kind == ItemKind::Root || kind == ItemKind::Game || kind == ItemKind::Variation;
}

// --- rows ----------------------------------------------------------------------

const std::vector<ItemHandle>& VariationTreeModel::childrenOf(ItemHandle item) const {
    // A cached list is returned as it stands, so it goes stale if the tree changes without a
    // notify call or a reset.
    auto it = cache_.find(item);
    if (it != cache_.end()) return *it;
    std::vector<ItemHandle> children;
    // The invisible top level holds just the root, or nothing when the tree is empty.
    if (item == kTop) {
        if (tree_.root()) children.push_back(tree_.root());
    } else {
        // Counted first, so that a game of a million moves takes its list's
        // size and no more.
        size_t count = 0;
        for (ItemHandle child = tree_.firstChild(item); child; child = tree_.nextSibling(child)) {
            if (shows(child)) ++count;
        }
        children.reserve(count);
        for (ItemHandle child = tree_.firstChild(item); child; child = tree_.nextSibling(child)) {
            if (shows(child)) children.push_back(child);
        }
    }
    // Each listed item remembers its row: a row is found without a search.
    if (!children.empty()) {
        // rows_ is indexed by handle and only grows; slots that were never listed hold -1.
        const ItemHandle highest = *std::max_element(children.begin(), children.end());
        if (highest >= rows_.size()) rows_.resize(size_t(highest) + 1, -1);
    }
    // An item's slot is overwritten whenever a list holding it is built, so rowOf checks the entry
    // against the list before trusting it.
    for (size_t i = 0; i < children.size(); ++i) rows_[children[i]] = static_cast<int32_t>(i);
    return *cache_.emplace(item, std::move(children));  // insert() would copy the list
}

ItemHandle VariationTreeModel::visibleParent(ItemHandle item) const {
    // The root hangs under kTop. The tree reserves slot 0 as a placeholder, so no item has handle
    // 0.
    if (item == tree_.root()) return kTop;
    return tree_.parent(item);
}

int VariationTreeModel::rowOf(ItemHandle item) const {
    // Listing the siblings first fills rows_ for them, so the lookup after it finds a current
    // entry.
    const std::vector<ItemHandle>& siblings = childrenOf(visibleParent(item));
    if (item >= rows_.size()) return -1;
    const int32_t row = rows_[item];
    // Gives -1 when the item is not in its parent's shown list, for example a kind hidden in
    // outline mode or an entry outdated by an edit.
    if (row < 0 || static_cast<size_t>(row) >= siblings.size() || siblings[static_cast<size_t>(row)] != item)
        return -1;
    return row;
}

bool VariationTreeModel::chunked(ItemHandle item) const { return childrenOf(item).size() > kChunkRows; }

bool VariationTreeModel::isChunk(const QModelIndex& index) const {
    return index.isValid() && (index.internalId() & kChunkFlag) != 0;
}

ItemHandle VariationTreeModel::chunkParent(const QModelIndex& index) const {
    // The low 32 bits hold the parent's handle.
    return static_cast<ItemHandle>(index.internalId() & 0xFFFFFFFFu);
}

int VariationTreeModel::chunkNumber(const QModelIndex& index) const {
    // Clearing bit 63 and shifting leaves the block number: block 2 under item 7 has the id 2^63 |
    // 2 << 32 | 7.
    return static_cast<int>((index.internalId() & ~kChunkFlag) >> 32);
}

QModelIndex VariationTreeModel::chunkIndex(ItemHandle parent, int chunk) const {
    return createIndex(chunk, 0, kChunkFlag | (static_cast<quintptr>(chunk) << 32) | parent);
}

QModelIndex VariationTreeModel::indexOf(ItemHandle item) const {
    if (!shows(item)) return {};
    const int row = rowOf(item);
    if (row < 0) return {};
    // Inside a block the row starts again from zero: child 1234 of a long list is row 234 of block
    // 2.
    const int shownRow = chunked(visibleParent(item)) ? row % kChunkRows : row;
    return createIndex(shownRow, 0, static_cast<quintptr>(item));
}

ItemHandle VariationTreeModel::handleOf(const QModelIndex& index) const {
    return index.isValid() && !isChunk(index) ? static_cast<ItemHandle>(index.internalId()) : kNoItem;
}

QModelIndex VariationTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    if (isChunk(parent)) {
        const std::vector<ItemHandle>& children = childrenOf(chunkParent(parent));
        // Row r of block b is child b * kChunkRows + r, so row 34 of block 2 is child 1034.
        const size_t at = static_cast<size_t>(chunkNumber(parent)) * kChunkRows + static_cast<size_t>(row);
        if (row >= kChunkRows || at >= children.size()) return {};
        return createIndex(row, 0, static_cast<quintptr>(children[at]));
    }
    const ItemHandle item = handleOf(parent);
    const std::vector<ItemHandle>& children = childrenOf(item);
    // With more than kChunkRows children, the item's rows are its blocks, not its children.
    if (children.size() > kChunkRows) {
        if (row >= chunkCount(children.size())) return {};
        return chunkIndex(item, row);
    }
    if (row >= static_cast<int>(children.size())) return {};
    return createIndex(row, 0, static_cast<quintptr>(children[static_cast<size_t>(row)]));
}

QModelIndex VariationTreeModel::parent(const QModelIndex& child) const {
    if (isChunk(child)) {
        const ItemHandle up = chunkParent(child);
        // A block sits under its item, or at the top level when that item is kTop.
        return up == kTop ? QModelIndex() : indexOf(up);
    }
    const ItemHandle item = handleOf(child);
    if (!item || !tree_.isValid(item)) return {};
    const ItemHandle up = visibleParent(item);
    if (chunked(up)) {
        const int row = rowOf(item);
        // A child of a long list sits under block row / kChunkRows, so child 1034 goes under block
        // 2.
        return row < 0 ? QModelIndex() : chunkIndex(up, row / kChunkRows);
    }
    if (up == kTop) return {};
    return indexOf(up);
}

int VariationTreeModel::chunkCount(size_t children) {
    // Rounds up: 1001 children make 3 blocks.
    return static_cast<int>((children + kChunkRows - 1) / kChunkRows);
}

int VariationTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) return 0;
    if (isChunk(parent)) {
        const size_t n = childrenOf(chunkParent(parent)).size();
        const size_t first = static_cast<size_t>(chunkNumber(parent)) * kChunkRows;
        // Every block holds kChunkRows rows except the last; with 1001 children, block 2 holds 1.
        return first >= n ? 0 : static_cast<int>(std::min<size_t>(kChunkRows, n - first));
    }
    const ItemHandle item = handleOf(parent);
    if (item && !tree_.isValid(item)) return 0;
    const size_t n = childrenOf(item).size();
    return n > kChunkRows ? chunkCount(n) : static_cast<int>(n);
}

int VariationTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool VariationTreeModel::hasChildren(const QModelIndex& parent) const {
    if (isChunk(parent)) return true;
    const ItemHandle item = handleOf(parent);
    if (item == kTop) return tree_.root() != kNoItem;
    if (!tree_.isValid(item)) return false;
    // Outside outline mode the tree answers without a listing, so a closed item's children stay
    // unlisted; outline mode has to list them, because only some kinds count.
    if (!outlineOnly_) return tree_.hasChildren(item);
    return !childrenOf(item).empty();
}

QVariant VariationTreeModel::data(const QModelIndex& index, int role) const {
    if (isChunk(index)) {
        // A block of a long list: its rows by number.
        const size_t n = childrenOf(chunkParent(index)).size();
        const size_t first = static_cast<size_t>(chunkNumber(index)) * kChunkRows;
        const size_t last = std::min(n, first + kChunkRows);
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            // With 1001 children, block 1 reads "501 – 1000" and block 2 reads "1001 – 1001".
            return tr("%1 – %2").arg(first + 1).arg(last);
        }
        if (role == Qt::DecorationRole) return itemIcon(ItemPicture::Node);
        return {};
    }
    const ItemHandle item = handleOf(index);
    if (!item || !tree_.isValid(item)) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            const std::string& text = tree_.text(item);
            // The record's English program texts are matched exactly and translated; any other
            // text, such as "Game Record7", goes through the decoder.
            for (const char* fixed : kFixedItemTexts)
                if (text == fixed) return tr(fixed);
            return decode_(text);
        }
        // The picture depends on whether the item is the tree's selection, which is why
        // notifySelection repaints both the old and the new one.
        case Qt::DecorationRole: return itemIcon(itemPicture(tree_, item, item == tree_.selection()));
        default:
            return {};
    }
}

Qt::ItemFlags VariationTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // A block can be expanded but not selected, so a selection made in the view is an item.
    if (isChunk(index)) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void VariationTreeModel::resetFromTree() {
    // The lists are cleared inside the reset so that no view reads an old one; rows_ is kept,
    // because rowOf checks its entries.
    beginResetModel();
    cache_.clear();
    endResetModel();
}

void VariationTreeModel::retranslate() {
    // The rows stay as they are; only their texts and widths change.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

void VariationTreeModel::notifyInserted(ItemHandle item) {
    if (!shows(item)) return;
    const ItemHandle up = visibleParent(item);
    if (!cache_.contains(up)) {
        // Nobody has listed these children yet; only the expander may change.
        if (up != kTop) {
            const QModelIndex parentIndex = indexOf(up);
            if (parentIndex.isValid()) emit dataChanged(parentIndex, parentIndex);
        }
        return;
    }
    const size_t before = cache_.value(up).size();
    int row = 0;
    // The new row is the number of shown siblings before the item; the top level holds only the
    // root, so there it is row 0.
    for (ItemHandle sibling = up == kTop ? kNoItem : tree_.firstChild(up); sibling && sibling != item;
         sibling = tree_.nextSibling(sibling)) {
        if (shows(sibling)) ++row;
    }
    const QModelIndex parentIndex = up == kTop ? QModelIndex() : indexOf(up);
    // A short list takes the row directly. The cache is dropped between begin and end, so the list
    // the views read after endInsertRows is rebuilt with the new item.
    if (before + 1 <= kChunkRows) {
        beginInsertRows(parentIndex, row, row);
        cache_.remove(up);
        endInsertRows();
        return;
    }
    // A long list in blocks: an item added at its end joins the last block
    // (or opens a new one); anything else lists the tree again.
    if (before > kChunkRows && static_cast<size_t>(row) == before) {
        const int chunks = chunkCount(before);
        // With 1000 children the new one opens block 2, a row directly under the item; with 1001
        // it becomes row 1 of block 2.
        if (before % kChunkRows == 0) {
            beginInsertRows(parentIndex, chunks, chunks);
        } else {
            const int inChunk = static_cast<int>(before % kChunkRows);
            beginInsertRows(chunkIndex(up, chunks - 1), inChunk, inChunk);
        }
        cache_.remove(up);
        endInsertRows();
        return;
    }
    // Two cases reach this reset: the step from kChunkRows children to one more, which turns the
    // children into blocks, and an insert before the end, which shifts the contents of the blocks.
    resetFromTree();
}

void VariationTreeModel::notifyChanged(ItemHandle item) {
    // A hidden item has no index, so nothing is emitted for it.
    const QModelIndex index = indexOf(item);
    if (index.isValid()) emit dataChanged(index, index);
}

void VariationTreeModel::notifySelection(ItemHandle previous, ItemHandle current) {
    // The previous item may have been deleted since it was selected, so it is checked before
    // repainting.
    if (previous && tree_.isValid(previous)) notifyChanged(previous);
    if (current && tree_.isValid(current)) notifyChanged(current);
}

}  // namespace vanto::record_ui
