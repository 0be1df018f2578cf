#pragma once
// A Qt item model over CVariationTree. The model reads the tree lazily: the
// children of an item are listed only when a view asks for them, and the
// list is kept until the tree changes there; every listed item knows its
// row, so no lookup searches its siblings. The single top-level row is the
// root "Game Information". In outline mode only game and variation items
// are shown. A list longer than kChunkRows is shown in blocks of that many
// rows ("1 – 500", "501 – 1000"...), so that a view opening a game of a
// million moves lays out a few hundred rows, not a million.
//
// The tree has no change signals: whoever edits it tells the model, either
// item by item (notifyInserted, notifyChanged) or wholesale (resetFromTree).

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <functional>
#include <string>
#include <vector>

#include "record/item_picture.h"
#include "record/variation_tree.h"

namespace vanto::record_ui {

class VariationTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    VariationTreeModel(CVariationTree& tree, bool outlineOnly = false, QObject* parent = nullptr);

    // Texts are the record's bytes; the decoder turns them into text.
    void setDecoder(std::function<QString(const std::string&)> decode);

    QModelIndex indexOf(ItemHandle item) const;
    ItemHandle handleOf(const QModelIndex& index) const;
    bool shows(ItemHandle item) const;

    void resetFromTree();
    // The language changed: the fixed item texts are shown again.
    void retranslate();
    void notifyInserted(ItemHandle item);
    void notifyChanged(ItemHandle item);
    // Repaints the icons of the previous and the new selection.
    void notifySelection(ItemHandle previous, ItemHandle current);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The picture shown beside an item.
    static QIcon itemIcon(ItemPicture picture);

    static constexpr int kChunkRows = 500;
    // Whether the row stands for a block of a long list rather than an item.
    bool isChunk(const QModelIndex& index) const;

private:
    // The top-level parent of the root row.
    static constexpr ItemHandle kTop = 0;
    // Block rows carry this bit, the block's number above bit 32 and the
    // parent's handle below it; item rows carry the item's handle.
    static constexpr quintptr kChunkFlag = quintptr(1) << 63;

    const std::vector<ItemHandle>& childrenOf(ItemHandle item) const;
    int rowOf(ItemHandle item) const;  // in the parent's whole list
    ItemHandle visibleParent(ItemHandle item) const;
    bool chunked(ItemHandle item) const;
    static int chunkCount(size_t children);
    ItemHandle chunkParent(const QModelIndex& index) const;
    int chunkNumber(const QModelIndex& index) const;
    QModelIndex chunkIndex(ItemHandle parent, int chunk) const;

    CVariationTree& tree_;
    bool outlineOnly_;
    std::function<QString(const std::string&)> decode_;
    mutable QHash<ItemHandle, std::vector<ItemHandle>> cache_;
    mutable std::vector<int32_t> rows_;  // by handle: the row in its parent's list
};

}  // namespace vanto::record_ui
