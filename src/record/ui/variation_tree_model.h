#pragma once
// A Qt item model over CVariationTree. The model reads the tree lazily: the
// children of an item are listed only when a view asks for them, and the
// list is kept until the tree changes there. The single top-level row is
// the root "Game Information". In outline mode only game and variation
// items are shown.
//
// The tree has no change signals: whoever edits it tells the model, either
// item by item (notifyInserted, beginRemove/endRemove, notifyChanged) or
// wholesale (resetFromTree).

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
    void notifyInserted(ItemHandle item);
    void beginRemove(ItemHandle item);
    void endRemove();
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

private:
    struct Children {
        std::vector<ItemHandle> items;
        QHash<ItemHandle, int> rows;
    };
    const Children& childrenOf(ItemHandle item) const;
    int rowOf(ItemHandle item) const;
    ItemHandle visibleParent(ItemHandle item) const;

    CVariationTree& tree_;
    bool outlineOnly_;
    std::function<QString(const std::string&)> decode_;
    mutable QHash<ItemHandle, Children> cache_;
    ItemHandle removing_ = kNoItem;
    ItemHandle removingParent_ = kNoItem;
};

}  // namespace vanto::record_ui
