#pragma once
// FigureCommands: printing, print preview, "Print Game as Figures", the
// figure saved as an image ("Image Attribute"), the eight board-image
// commands (save or copy, colour or black and white, whole board or the
// selection), "Repeat Previous Selection", the selection tool's dotted red
// rectangle and "Turn to Next Diagram". Figures come from the core's
// figure builder and are drawn by the figure painter, the same drawing the
// command line writes.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/command_state.h"
#include "base/result.h"
#include "board/figure_builder.h"
#include "board/ui/figure_list_label.h"
#include "board/ui/figure_painter.h"

class QImage;
class QPrinter;
class QWidget;

namespace vanto {
class BoardEditor;
class UserPrompt;
}  // namespace vanto
namespace vanto::base_ui {
class CommandHost;
class DialogHost;
}  // namespace vanto::base_ui

namespace vanto::board_ui {

class BoardView;
class SelectionOverlay;

class FigureCommands : public QObject, public CommandStateProvider {
    Q_OBJECT
public:
    struct Parts {
        BoardEditor& editor;
        BoardView& view;
        base_ui::CommandHost& commands;
        base_ui::DialogHost& dialogs;
        UserPrompt& prompt;
    };
    explicit FigureCommands(const Parts& parts, QObject* parent = nullptr);
    ~FigureCommands() override;

    std::optional<CommandState> commandState(int id) const override;
    bool executeCommand(int id) override;

    // The figure printed now: the moves of the shown line after its last
    // diagram mark.
    Figure currentFigure() const;
    // In diagram input the typed sheet is printed: its records once it
    // checks right (nullopt otherwise, the report shown by the source).
    using DiagramRecords = std::function<std::optional<std::vector<ElementRecord>>()>;
    void setDiagramRecords(DiagramRecords source) { diagramRecords_ = std::move(source); }
    std::optional<Figure> figureToPrint() const;
    // Record texts (the players above the figure) from the record's bytes.
    void setTextDecoder(std::function<QString(const std::string&)> decode) { decode_ = std::move(decode); }
    // The face of the "Printing Font" setting, read at each printing.
    void setPrintFont(std::function<QString()> face) { printFont_ = std::move(face); }
    // The game of the shown line as figures, a new one every `every` moves
    // (0: at the diagram marks only).
    std::vector<Figure> gameFigures(int every) const;
    // Draws the figures on the printer, one page each.
    void printFigures(QPrinter& printer, const std::vector<Figure>& figures) const;
    FigurePageOptions pageOptions() const;

    // The board picture: the whole board or the selection, in colour or
    // black and white.
    QImage boardImage(bool blackWhite, bool selectionOnly) const;
    // The selection in view pixels (empty: none) and the last finished one.
    QRect selection() const { return selection_; }
    void setSelection(const QRect& rect);
    bool selectionUsable() const;
    // The "k = m" list under the board.
    FigureListLabel* figureList() const { return list_; }

    // Writes the figure at `boardPixels` and `bits` to a BMP, PNG, SVG or
    // PDF file chosen by its suffix; the reason when it fails.
    Status saveFigureFile(const std::string& path, const Figure& figure, int boardPixels, int bits) const;
    Status saveBoardFile(const std::string& path, bool blackWhite, bool selectionOnly) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void print(bool preview);
    void printGame();
    // Print Setup: the page and printer the next printing uses.
    void pageSetup();
    QPrinter& thePrinter();
    void saveRecordImage();
    void saveBoard(bool blackWhite, bool selectionOnly);
    void copyBoard(bool blackWhite, bool selectionOnly);
    void turnToNextDiagram();
    void showSaveMenu(const QPoint& globalPosition);
    bool selecting() const;
    QRect boardRect() const;
    QRect clampedToBoard(const QPoint& a, const QPoint& b) const;

    BoardEditor& editor_;
    BoardView& view_;
    base_ui::CommandHost& commands_;
    base_ui::DialogHost& dialogs_;
    UserPrompt& prompt_;
    DiagramRecords diagramRecords_;
    std::function<QString(const std::string&)> decode_;
    std::function<QString()> printFont_;
    std::unique_ptr<QPrinter> printer_;  // kept from one printing to the next
    QPointer<SelectionOverlay> overlay_;
    QPointer<FigureListLabel> list_;  // under the board, owned by its frame
    QRect selection_;
    QRect lastSelection_;
    QPoint anchor_;
    bool dragging_ = false;
};

}  // namespace vanto::board_ui
