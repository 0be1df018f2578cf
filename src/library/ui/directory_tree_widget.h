#pragma once
// The directory tree of the library window with drag and drop: a node
// dragged onto another node asks to move into that class (onto an item:
// into the item's class), and game list rows dropped onto an item ask to be
// filed under it. The tree itself moves nothing; the window edits the
// directory and shows it afresh.

#include <QTreeWidget>
#include <vector>

namespace vanto::library_ui {

// The game list's rows as drag data: their row numbers.
inline constexpr const char* kGameRowsMime = "application/x-vanto-game-rows";
// A directory node as drag data: its path of child positions from the root.
inline constexpr const char* kDirectoryNodeMime = "application/x-vanto-directory-node";

class DirectoryTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit DirectoryTreeWidget(QWidget* parent = nullptr);

signals:
    void nodeDropped(const std::vector<size_t>& node, QTreeWidgetItem* target);
    void rowsDropped(const std::vector<size_t>& rows, QTreeWidgetItem* target);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The numbers carried by drag data of the format: row numbers or a path.
std::vector<size_t> numbersOf(const QMimeData* data, const char* format);
QByteArray numbersText(const std::vector<size_t>& numbers);

}  // namespace vanto::library_ui
