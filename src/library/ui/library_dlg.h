#pragma once
// CLibraryDlg ("Go Record Manager"): the library window. On the left the
// game library's directory tree and its search pane, on the right the game
// result list (a GameListModel in a table view) with the text filter, the
// "Modify Record Information" switch and Close. Lists are filled by a
// worker (directory items) or on the calling thread (the search pane);
// records open into the document through the opener the frame sets.
// Created hidden with the main frame; closing only hides it.

#include <QElapsedTimer>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "base/background_task.h"
#include "library/directory_edit.h"
#include "library/game_list_fill.h"
#include "library/index_entries.h"
#include "library/library_files.h"
#include "library/library_records.h"
#include "library/position_pattern.h"
#include "library/ui/library_tree.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QListWidget;
class QMenu;
class QToolButton;
class QProgressBar;
class QPushButton;
class QTimer;
class QSplitter;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace vanto {
class CVariationTree;
class UserPrompt;
}  // namespace vanto

namespace vanto::base_ui {
class Retranslator;
}

namespace vanto::library_ui {

class GameListModel;
class CTeachSide;

class CLibraryDlg : public QWidget {
    Q_OBJECT
public:
    // What the document was last opened from.
    enum class Mode { None = 0, Teach = 1, Game = 2, Files = 3 };

    // Opens a record into the document: the bytes of a library record, or a file.
    struct Opener {
        std::function<bool(std::string bytes)> libraryRecord;
        std::function<bool(const QString& path)> file;
    };

    // goSetIni: the settings file keeping the search histories ("" keeps none).
    CLibraryDlg(library::LibraryFiles files, UserPrompt& prompt, std::filesystem::path goSetIni = {},
                QWidget* parent = nullptr);
    ~CLibraryDlg() override;

    void setOpener(Opener opener) { opener_ = std::move(opener); }
    // Opens a teaching record's bytes ("TeachFile").
    void setTeachOpener(std::function<bool(std::string bytes)> opener);
    GameListModel& model() { return *model_; }
    QTableView* gameView() const { return gameView_; }
    CLibraryTree* directoryTree() const { return tree_; }
    QLineEdit* filterEdit() const { return filterEdit_; }
    QCheckBox* modifyBox() const { return modifyBox_; }
    QProgressBar* progressBar() const { return progress_; }
    QSplitter* splitter() const { return splitter_; }
    Mode mode() const { return mode_; }
    int32_t currentItem() const { return currentItem_; }

    // Shows the window maximised and reads the directory afresh.
    void showLibrary();
    void reloadDirectory();

    // Lists the rows of a query on the worker; false (and nothing happens)
    // while a fill runs. fillFinished() tells the end.
    bool fillGameList(const library::TableQuery& query, bool replace);
    bool fillBusy() const { return filling_; }
    // Ends a running fill; its rows still on the way are dropped.
    void stopFill();
    // The same on the calling thread (the search pane).
    void fillGameListNow(const library::TableQuery& query, bool replace);
    // Send Record to List (replace) and Add Record to List: the item's
    // query on the worker; the item becomes the current item.
    bool listItem(int32_t item, bool replace);
    // Lists these records (an update's new records), replacing the list.
    void listRecords(const std::vector<int32_t>& ids);
    // Lists the files of an index file; false when it is none.
    bool listIndexFile(const QString& path, bool replace);

    bool openRow(int row);
    void previousRecord();
    void nextRecord();
    // The shown library record goes back into its row; false (after saying
    // so) when the row is gone or nothing came from the game library.
    bool writeBack(const CVariationTree& tree);

    void applyFilter(const QString& text);
    // Delete Selection and Delete the Same Record run on a worker with the
    // progress bar and Cancel; the list loses the deleted rows when the run
    // ends (deleteFinished). Cancelled, the rows not yet deleted stay in
    // the library and the list. False when nothing started.
    bool deleteSelection();
    bool deleteBusy() const { return deleteTask_.running() || deleteResult_ != nullptr; }
    // Search the Same Record runs on a worker: the list is emptied and
    // shows the duplicates, grouped, when it ends (sameRecordFinished).
    // Cancelled or stopped, the list gets its rows back.
    bool searchSameRecord();
    bool sameRecordBusy() const { return sameTask_.running() || sameResult_ != nullptr; }
    bool deleteSameRecord();
    // Export All (every row, first to last) and Export Selection (the
    // selected rows, last to first): a folder, then the "File Name" dialog;
    // the files are written on a worker (exportFinished).
    void exportRows(bool all);
    bool exportBusy() const { return exportTask_.running() || exportResult_ != nullptr; }

    // The import commands, run on a worker with the progress bar and the
    // Cancel button; the window stays usable and the new rows are appended
    // when the run ends (importFinished). False while an import runs.
    enum class ImportSource { Folder, Files, IndexFile, Latest };
    bool importFrom(ImportSource source, int32_t item);
    bool importPaths(std::vector<std::string> paths, int32_t item, bool latest = false);
    bool importBusy() const { return importTask_.running() || importResult_ != nullptr; }
    // Cancel: ends the running import or duplicate search.
    void cancelWork();
    QPushButton* cancelButton() const { return cancelButton_; }
    // Waits for every worker of the window to end (closing the program).
    void stopWorkers();
    // The game library was replaced by another: the rows and the record in
    // the document no longer stand for its records, so the list is emptied
    // and Save no longer writes into a row.
    void gameLibraryReplaced();
    // The search pane: the event search (Exact Match) and the
    // other-information search, each remembering its texts.
    QComboBox* eventCombo() const { return eventCombo_; }
    QCheckBox* exactMatchBox() const { return exactBox_; }
    QComboBox* otherCombo() const { return otherCombo_; }
    void searchEvent();
    void searchOtherInfo();

    // The directory tree's commands on the selected node (the tree's own).
    library::LibraryDirectory& directory() { return tree_->directory(); }
    void selectNode(const library::NodePath& path) { tree_->selectNode(path); }
    std::optional<library::NodePath> selectedNode() const { return tree_->selectedNode(); }
    void newClass() { tree_->newClass(); }
    void newItem() { tree_->newItem(); }
    bool renameSelected(const QString& name) { return tree_->renameSelected(name); }
    void deleteSelected() { tree_->deleteSelected(); }
    void moveSelected(bool up) { tree_->moveSelected(up); }
    // Drops: a node into a class, or the selected game rows onto an item.
    bool moveNodeInto(const library::NodePath& node, const library::NodePath& target) {
        return tree_->moveNodeInto(node, target);
    }
    bool fileRowsUnder(const std::vector<size_t>& rows, int32_t item);
    // Create Item Index: edits the selected item's criteria.
    void editItemCriteria();
    // "Advanced", the position search (library_dlg_position_search.cpp):
    // asks for the pattern in the try-play window's pattern mode, then
    // narrows the list to its games.
    void positionSearch();
    // Removes the rows whose game does not match: library rows through the
    // move index, file rows by reading the file (unreadable rows go too).
    // The library is not changed. The rows left, or nothing when cancelled
    // (the list then stays whole).
    std::optional<size_t> narrowToPattern(const library::PositionPattern& pattern);
    QPushButton* advancedButton() const { return advancedButton_; }

    // The teaching side (library_dlg_teach.cpp): "Teach" switches sides.
    CTeachSide& teachSide() { return *teach_; }
    QPushButton* teachButton() const { return teachButton_; }
    bool teachSideShown() const { return teachShown_; }
    void showTeachSide(bool teach);
    // Shown maximised with the teaching side in front (training settings).
    void showTeachLibrary();
    // The shown teaching record goes back into its row.
    bool writeBackTeach(const CVariationTree& tree);
    // The Index tab: every item by name; typing lists the first item whose
    // name begins with the text (letter case ignored), or nothing.
    QComboBox* indexCombo() const { return indexCombo_; }
    QListWidget* indexList() const { return indexList_; }
    void typeIndexText(const QString& text);
    void chooseIndexEntry(int row);
    QTabWidget* sideTabs() const { return tabs_; }

    // The left part hidden (the list takes the whole width) or shown again
    // a quarter of the window wide.
    void setLeftShown(bool shown);
    bool leftShown() const;
    // The boundary between the left part and the list, in pixels from the
    // left; kept 50 pixels from either edge. splitterPositionChanged tells
    // the settings where the user left it.
    void setSplitterPosition(int position);
    int splitterPosition() const;
    // The column widths from the list's width.
    void applyColumnWidths();

signals:
    void fillFinished();
    void importFinished();
    void exportFinished();
    void sameRecordFinished();
    void deleteFinished();
    void splitterPositionChanged(int position);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeSearchPane();
    QWidget* makeIndexPane();
    void rebuildIndexPane();
    void listFromIndex(int row);
    void dropRows(const std::vector<size_t>& rows, int32_t item);
    void postDrainLocked();
    void drainRows();
    void extendTreeMenu(QMenu& menu);
    void remember(QComboBox* combo, const char* section, const QString& text);
    void loadHistory(QComboBox* combo, const char* section);
    void stepRecord(bool next);
    void cellEdited(int row, int column, const QString& text);
    void showContextMenu(const QPoint& pos);
    std::vector<size_t> selectedRows() const;
    void selectRow(int row);
    void setProgress(int percent);
    void setUpTeachSide(QHBoxLayout* bar, QVBoxLayout* rightLayout);
    void pollWork();
    void finishImport();
    void finishExport();
    void finishSameRecord();
    void stopSameRecord(bool wait);
    struct DeleteResult;
    bool startDelete(std::shared_ptr<DeleteResult> result);
    void finishDelete();
    struct ImportResult;
    struct SameRecordResult;
    struct ExportResult;
    static constexpr int kWorkPollMs = 50;

    library::LibraryFiles files_;
    UserPrompt& prompt_;
    Opener opener_;
    std::filesystem::path goSetIni_;
    QComboBox* eventCombo_ = nullptr;
    QComboBox* otherCombo_ = nullptr;
    QCheckBox* exactBox_ = nullptr;
    QComboBox* indexCombo_ = nullptr;
    QListWidget* indexList_ = nullptr;
    std::vector<library::IndexEntry> indexEntries_;
    QToolButton* hideLeftButton_ = nullptr;
    QToolButton* showLeftButton_ = nullptr;
    QWidget* left_ = nullptr;
    int lastListWidth_ = -1;
    base_ui::Retranslator* texts_ = nullptr;  // the texts set again on a change of language
    GameListModel* model_ = nullptr;
    QTableView* gameView_ = nullptr;
    CLibraryTree* tree_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* filterEdit_ = nullptr;
    QCheckBox* modifyBox_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* advancedButton_ = nullptr;
    QSplitter* splitter_ = nullptr;
    CTeachSide* teach_ = nullptr;
    QPushButton* teachButton_ = nullptr;
    bool teachShown_ = false;
    Mode mode_ = Mode::None;
    int32_t currentItem_ = 0;
    std::optional<int32_t> openedId_;  // the library record in the document
    int fillGeneration_ = 0;
    bool filling_ = false;
    // Batches from the worker waiting for the UI thread.
    std::mutex pendingMutex_;
    std::deque<std::pair<int, library::GameListFill::Batch>> pending_;
    bool drainPosted_ = false;
    size_t pendingOffset_ = 0;  // rows of the front batch already appended
    static constexpr size_t kMinSliceRows = 64;
    static constexpr size_t kMaxSliceRows = 8192;
    size_t sliceRows_ = 512;
    QElapsedTimer lastDrain_;  // when the last turn of appends began
    int finishedGeneration_ = 0;
    QPushButton* cancelButton_ = nullptr;
    QTimer* workPoll_ = nullptr;
    std::shared_ptr<ImportResult> importResult_;
    std::shared_ptr<SameRecordResult> sameResult_;
    std::shared_ptr<ExportResult> exportResult_;
    std::shared_ptr<DeleteResult> deleteResult_;
    // Last: stopped and joined before the model goes.
    BackgroundTask importTask_;
    BackgroundTask sameTask_;
    BackgroundTask exportTask_;
    BackgroundTask deleteTask_;
    BackgroundTask releaseTask_;  // frees a list no longer shown
    library::GameListFill fill_;
};

}  // namespace vanto::library_ui
