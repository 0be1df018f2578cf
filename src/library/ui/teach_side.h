#pragma once
// The teaching side of the library window: on the left the teaching
// directory (CLibraryTree) and its search pane, on the right the teaching
// result list with its Move Up / Move Down buttons and its context menu
// (Add Record From Folder / Files, Cut, Paste, Move Selection Up / Down,
// Export, Delete). Selecting an item lists its records by nIndex; a
// double click opens a record into the document ("TeachFile") and marks
// it read; with Modify Record Information on, clicks on the first two
// columns toggle the read mark and the bookmark and the two text columns
// are edited in place. Every change goes to the record's row at once.

#include <QObject>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "library/library_files.h"
#include "library/index_entries.h"
#include "library/teach_list.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace vanto {
class CVariationTree;
class UserPrompt;
}  // namespace vanto

namespace vanto::library_ui {

class CLibraryTree;
class TeachListModel;

class CTeachSide : public QObject {
    Q_OBJECT
public:
    // The dialogs that choose files; tests replace them.
    struct Choosers {
        // Several record files (the multi-selection open dialog).
        std::function<std::vector<std::string>()> files;
        // The Init Files Index dialog: the files to import, nullopt on Cancel.
        std::function<std::optional<std::vector<std::string>>(std::vector<std::string>)> prune;
    };

    CTeachSide(library::LibraryFiles files, UserPrompt& prompt, QProgressBar& progress,
               std::filesystem::path goSetIni, QWidget* dialog);
    ~CTeachSide() override;

    // The two panes the window lays out: the tabs and the list.
    QWidget* leftPane() const;
    QWidget* listPane() const;
    CLibraryTree& tree() const { return *tree_; }
    QTableView* view() const { return view_; }
    TeachListModel& model() const { return *model_; }
    QPushButton* upButton() const { return upButton_; }
    QPushButton* downButton() const { return downButton_; }
    QComboBox* titleCombo() const { return titleCombo_; }
    QCheckBox* exactMatchBox() const { return exactBox_; }
    QComboBox* keyWordsCombo() const { return keyCombo_; }
    QComboBox* indexCombo() const { return indexCombo_; }
    QListWidget* indexList() const { return indexList_; }
    const library::TeachCut& cut() const { return cut_; }
    int32_t currentItem() const { return currentItem_; }
    std::optional<int32_t> openedId() const { return openedId_; }

    void setOpener(std::function<bool(std::string bytes)> opener) { opener_ = std::move(opener); }
    void setChoosers(Choosers choosers) { choosers_ = std::move(choosers); }
    void setEditable(bool editable);

    void reload();
    // The records of an item by nIndex; the item becomes current.
    void listItem(int32_t item);
    void listQuery(const library::TableQuery& query);
    void clearList();

    bool openRow(int row);
    // Previous / Next Record on this list.
    void stepRecord(bool next);
    // The shown teaching record goes back into its row; false (after
    // saying so) when the row is gone or no teaching record is shown.
    bool writeBack(const CVariationTree& tree);

    // The context menu's commands, on the selected rows.
    std::vector<size_t> selectedRows() const;
    bool canAdd() const;
    bool canMove(bool up) const;
    void addFromFolder();
    void addFromFiles();
    void cutRecords();
    void pasteRecords();
    // Rows dropped on an item of the tree are filed under it.
    void fileRecords(const std::vector<int32_t>& ids, int32_t item);
    void moveSelection(bool up);
    void exportSelection();
    void deleteSelection();
    // A click on a cell with Modify Record Information on.
    void cellClicked(int row, int column);
    // The index pane: typed text selects and lists the first item whose
    // name begins with it; a chosen entry is listed and remembered.
    void indexTyped(const QString& text);
    void indexChosen(int row);
    void searchTitle();
    void searchKeyWords();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A record was opened from the list (the window's mode: teaching library).
    void recordOpened();
    // A class was selected: the list is empty (the window's mode: none).
    void listCleared();

private:
    QWidget* makeSearchPane();
    QWidget* makeIndexPane();
    void fillIndex();
    void importFiles(std::vector<std::string> paths);
    void cellEdited(int row, int column, const QString& text);
    void showMenu(const QPoint& pos);
    void selectRow(int row);
    void updateButtons();
    void setProgress(int percent);
    void remember(QComboBox* combo, const char* section, const QString& text);
    void loadHistory(QComboBox* combo, const char* section);

    library::LibraryFiles files_;
    UserPrompt& prompt_;
    QProgressBar& progress_;
    std::filesystem::path goSetIni_;
    QWidget* dialog_;
    Choosers choosers_;
    std::function<bool(std::string bytes)> opener_;
    QTabWidget* tabs_ = nullptr;
    CLibraryTree* tree_ = nullptr;
    QWidget* list_ = nullptr;
    QTableView* view_ = nullptr;
    TeachListModel* model_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
    QComboBox* titleCombo_ = nullptr;
    QComboBox* keyCombo_ = nullptr;
    QCheckBox* exactBox_ = nullptr;
    QComboBox* indexCombo_ = nullptr;
    QListWidget* indexList_ = nullptr;
    std::vector<library::IndexEntry> indexEntries_;
    library::TeachCut cut_;
    int32_t currentItem_ = -1;
    std::optional<int32_t> openedId_;
};

}  // namespace vanto::library_ui
