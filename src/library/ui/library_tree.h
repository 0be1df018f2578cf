#pragma once
// CLibraryTree: the directory tree of one library (classes and items) with
// its commands: New Class, New Item, Rename (in place, refused when a
// sibling has the name), Delete and Move Up / Down with the subtree. Every
// change is saved to the library's directory at once. Selecting an item or
// a class is announced, so the side can list the item's records.
// Drag and drop: a node dragged onto a class moves into it (onto an item:
// into the item's class); rows of the library's list dropped onto an item
// are announced, for the side to file them under it.

#include <QTreeWidget>
#include <functional>
#include <optional>
#include <vector>

#include "library/directory_edit.h"
#include "library/library_files.h"

class QMenu;

namespace vanto {
class UserPrompt;
}

namespace vanto::library_ui {

class CLibraryTree : public QTreeWidget {
    Q_OBJECT
public:
    CLibraryTree(library::LibraryFiles files, library::LibraryKind kind, UserPrompt& prompt,
                 QWidget* parent = nullptr);

    library::LibraryKind kind() const { return kind_; }
    library::LibraryDirectory& directory() { return directory_; }

    // Reads the directory from the library afresh.
    void reload();
    void selectNode(const library::NodePath& path);
    // Selects the item with this id; false when there is none.
    bool selectItem(int32_t id);
    std::optional<library::NodePath> selectedNode() const;
    // The id of the selected item; nullopt for a class or no selection.
    std::optional<int32_t> selectedItem() const;

    void newClass();
    void newItem();
    bool renameSelected(const QString& name);
    // Asks first. An item of the teaching library takes its records with
    // it; a class goes with its subtree.
    void deleteSelected();
    void moveSelected(bool up);
    // Moves a node into a class; false when it cannot go there.
    bool moveNodeInto(const library::NodePath& node, const library::NodePath& target);
    // Adds the side's own commands to the context menu: after New Item
    // (middle) and at its end.
    void setMenuExtension(std::function<void(QMenu&)> extend) { extendMenu_ = std::move(extend); }
    void setMenuMiddle(std::function<void(QMenu&)> extend) { menuMiddle_ = std::move(extend); }

    // The MIME type of teaching rows dragged from the list.
    static constexpr const char* kTeachRowsMime = "application/x-vanto-teach-ids";

signals:
    void itemSelected(int32_t id);
    // Teaching rows were dropped on an item.
    void recordsDropped(const std::vector<int32_t>& ids, int32_t item);
    // Game list rows (their row numbers) were dropped on an item.
    void rowsDropped(const std::vector<size_t>& rows, int32_t item);
    // An item was double-clicked.
    void itemActivated(int32_t id);
    void classSelected();
    // The directory was read or changed (names, items).
    void directoryChanged();
    // Records of an item were deleted with it.
    void recordsDeleted(int32_t item);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The item id under a point of the viewport, for drops.
    std::optional<int32_t> itemAtPoint(const QPoint& pos) const;
    // The drag data this tree takes: its own nodes and its list's rows.
    const char* rowsMime() const;
    bool accepts(const QMimeData* data) const;
    void dropNode(const library::NodePath& node, QTreeWidgetItem* target);
    void rebuild();
    bool saveAndShow(const std::optional<library::NodePath>& select);
    void showMenu(const QPoint& pos);
    void announceSelection();

    library::LibraryFiles files_;
    library::LibraryKind kind_;
    UserPrompt& prompt_;
    library::LibraryDirectory directory_;
    std::function<void(QMenu&)> extendMenu_;
    std::function<void(QMenu&)> menuMiddle_;
};

}  // namespace vanto::library_ui
