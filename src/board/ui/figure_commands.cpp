/*
 * Handles printing, image saving and copying. Figures of the current line, of a whole game or of a
 * diagram sheet are printed or written as image files, and the board itself, or a rectangle
 * dragged over it, is saved or copied as a picture. The object filters the board view's events to
 * run the selection tool, draws the rectangle on a mouse-transparent overlay, and remembers the
 * last non-empty selection so it can be repeated. One printer object is created on first use and
 * reused, so page setup carries over to later prints.
 */
#include "board/ui/figure_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "base/atomic_file.h"
#include "base/command_ids.h"
#include "base/ui/command_host.h"
#include "base/ui/dialog_host.h"
#include "base/ui_text.h"
#include "base/user_prompt.h"
#include "board/board_editor.h"
#include "board/ui/board_view.h"
#include "board/ui/figure_dialogs.h"
#include "board/ui/figure_files.h"
#include "board/ui/figure_list_label.h"

namespace vanto::board_ui {

using namespace cmd;

namespace {

// A pipe-separated filter, marked for translation here and translated where it is used.
constexpr const char* kImageFilter = QT_TRANSLATE_NOOP(
    "vanto::board_ui::FigureCommands",
    "Bmp Files(*.bmp)|*.bmp|PNG Files(*.png)|*.png|SVG Files(*.svg)|*.svg|PDF Files(*.pdf)|*.pdf||");
// A selection is usable only when both sides exceed this many pixels, that is, at least 31 by 31.
constexpr int kSmallestSelection = 30;

}  // namespace

// The dotted red rectangle of the selection tool, drawn over the board
// without taking its clicks.
class SelectionOverlay : public QWidget {
public:
    // Mouse-transparent so that presses reach the board view, where the event filter sees them;
    // with no system background, the board shows through.
    explicit SelectionOverlay(QWidget* parent) : QWidget(parent) {
        setObjectName("selectionOverlay");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    // An empty rect hides the overlay.
    void setRect(const QRect& rect) {
        rect_ = rect;
        setVisible(!rect.isEmpty());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (rect_.isEmpty()) return;
        QPainter p(this);
        // Shrunk by one pixel because a stroked QRect covers one pixel more than its size. The
        // white line under the red dots keeps the outline visible on any background.
        const QRect r = rect_.adjusted(0, 0, -1, -1);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r);
        p.setPen(QPen(Qt::red, 1, Qt::DotLine));
        p.drawRect(r);
    }

private:
    QRect rect_;
};

FigureCommands::FigureCommands(const Parts& parts, QObject* parent)
    : QObject(parent),
      editor_(parts.editor),
      view_(parts.view),
      commands_(parts.commands),
      dialogs_(parts.dialogs),
      prompt_(parts.prompt) {
    // The overlay is a child covering the view, and the event filter keeps it sized.
    overlay_ = new SelectionOverlay(&view_);
    overlay_->setGeometry(view_.rect());
    overlay_->hide();
    view_.installEventFilter(this);
    // The figure list label is created only when the view sits inside a parent widget.
    if (view_.parentWidget()) list_ = new FigureListLabel(editor_, &view_);
}

FigureCommands::~FigureCommands() { view_.removeEventFilter(this); }

std::optional<CommandState> FigureCommands::commandState(int id) const {
    // Printing and saving the record as an image need a record in the tree, while whole-board
    // images are always available.
    const bool hasRecord = editor_.tree().root() != kNoItem;
    switch (id) {
        case kPrint:
        case kPrintPreview:
        case kPrintGameFigures:
        case kSaveAsImage: return CommandState{hasRecord, false};
        case kPrintSetup: return CommandState{true, false};
        case kSaveAllBoardImage:
        case kCopyAllBoard:
        case kSaveAllBoardBlackWhite:
        case kCopyAllBoardBlackWhite: return CommandState{true, false};
        case kSaveSelectionImage:
        case kCopySelection:
        case kSaveSelectionBlackWhite:
        case kCopySelectionBlackWhite: return CommandState{selectionUsable(), false};
        // Repeat needs the selection tool active and an earlier non-empty selection.
        case kRepeatPreviousSelection: return CommandState{selecting() && !lastSelection_.isEmpty(), false};
        case kTurnToNextDiagram: return CommandState{isEditMode(editor_.viewMode()), false};
        default: return std::nullopt;
    }
}

bool FigureCommands::executeCommand(int id) {
    // Each command handled here returns true except the selection tool, which returns false.
    switch (id) {
        case kPrint: print(false); return true;
        case kPrintPreview: print(true); return true;
        case kPrintGameFigures: printGame(); return true;
        case kPrintSetup: pageSetup(); return true;
        case kSaveAsImage: saveRecordImage(); return true;
        case kSaveAllBoardImage: saveBoard(false, false); return true;
        case kCopyAllBoard: copyBoard(false, false); return true;
        case kSaveSelectionImage: saveBoard(false, true); return true;
        case kCopySelection: copyBoard(false, true); return true;
        case kSaveAllBoardBlackWhite: saveBoard(true, false); return true;
        case kCopyAllBoardBlackWhite: copyBoard(true, false); return true;
        case kSaveSelectionBlackWhite: saveBoard(true, true); return true;
        case kCopySelectionBlackWhite: copyBoard(true, true); return true;
        case kRepeatPreviousSelection: setSelection(lastSelection_); return true;
        case kTurnToNextDiagram: turnToNextDiagram(); return true;
        case kSelectBoardArea:
            // Each use of the tool starts without a selection; the editor
            // switches the tool.
            setSelection({});
            return false;
        default: return false;
    }
}

// --- figures ---------------------------------------------------------------

Figure FigureCommands::currentFigure() const {
    // The figure follows the path collectFigurePath builds up to the current item, over the range
    // that currentFigureRange picks.
    const FigurePath path = collectFigurePath(editor_.tree(), editor_.currentItem());
    return buildFigure(path, currentFigureRange(path));
}

std::optional<Figure> FigureCommands::figureToPrint() const {
    // Outside diagram modes, or with no diagramRecords_ function, the current figure is used.
    if (!isDiagramMode(editor_.viewMode()) || !diagramRecords_) return currentFigure();
    const std::optional<std::vector<ElementRecord>> records = diagramRecords_();
    // A nullopt from diagramRecords_ stops printing or saving with nothing produced.
    if (!records) return std::nullopt;
    FigurePath path;
    // Sheet figures use a 19-line board. The first move's colour sets firstColour (1 for a black
    // move, 0 otherwise), and a sheet with no moves keeps the default.
    path.boardSize = 19;
    path.records = *records;
    for (const ElementRecord& r : path.records) {
        if (r.isMove()) {
            path.firstColour = r.type == typeValue(PointType::BlackMove) ? 1 : 0;
            break;
        }
    }
    // The range covers every record.
    return buildFigure(path, {0, path.records.size(), 0});
}

std::vector<Figure> FigureCommands::gameFigures(int every) const {
    // The shown line to its end (its variations aside): the whole game.
    const CVariationTree& tree = editor_.tree();
    ItemHandle end = editor_.currentItem();
    // With no current item, or with the root as current, the first game's line is used.
    if (end == kNoItem || end == tree.root()) end = tree.firstGame();
    // A current item that is neither a point nor a diagram mark but has children is replaced by
    // its first child, so the sibling walk starts one level down.
    if (end != kNoItem && tree.kind(end) != ItemKind::Point && tree.kind(end) != ItemKind::DiagramMark &&
        tree.hasChildren(end)) {
        end = tree.firstChild(end);
    }
    // Walks right along the siblings and keeps the last one that is not a variation.
    for (ItemHandle s = end; s != kNoItem; s = tree.nextSibling(s)) {
        if (tree.kind(s) != ItemKind::Variation) end = s;
    }
    return buildGameFigures(collectFigurePath(tree, end), every);
}

FigurePageOptions FigureCommands::pageOptions() const {
    FigurePageOptions options;
    // An empty face from printFont_ keeps the default font.
    if (printFont_) {
        const QString face = printFont_();
        if (!face.isEmpty()) options.fontFace = face;
    }
    const GameInfo& info = editor_.currentGameInfo();
    // A title is set only when at least one player is named; names are decoded with decode_ when
    // it is set and read as UTF-8 otherwise, so black X and white Y give "X (B) - Y (W)".
    if (!info.blackPlayer.empty() || !info.whitePlayer.empty()) {
        const auto text = [this](const std::string& bytes) {
            return decode_ ? decode_(bytes) : QString::fromUtf8(bytes.c_str());
        };
        options.title = tr("%1 (B) - %2 (W)").arg(text(info.blackPlayer), text(info.whitePlayer));
    }
    return options;
}

void FigureCommands::printFigures(QPrinter& printer, const std::vector<Figure>& figures) const {
    QPainter painter;
    // A printer that cannot be opened for painting is reported, and nothing is drawn.
    if (!painter.begin(&printer)) {
        prompt_.message("", tr("The printer cannot be used.").toStdString());
        return;
    }
    paintFigurePages(printer, painter, figures, pageOptions());
    painter.end();
}

void FigureCommands::print(bool preview) {
    const std::optional<Figure> figure = figureToPrint();
    if (!figure) return;
    const std::vector<Figure> figures{*figure};
    QPrinter& printer = thePrinter();
    if (preview) {
        // The preview asks for pages through paintRequested. The lambda holds figures by
        // reference, which stays valid because the dialog is destroyed before figures at the end
        // of this scope.
        QPrintPreviewDialog dialog(&printer, view_.window());
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
                [this, &figures](QPrinter* target) { printFigures(*target, figures); });
        dialogs_.runDialog(dialog);
        return;
    }
    QPrintDialog dialog(&printer, view_.window());
    // Printing runs only when the print dialog is accepted.
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) return;
    printFigures(printer, figures);
}

QPrinter& FigureCommands::thePrinter() {
    if (!printer_) {
        // High resolution and full-page mode. The printer is created once and kept, so settings
        // from Print Setup and earlier dialogs apply to later prints.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setFullPage(true);
    }
    return *printer_;
}

void FigureCommands::pageSetup() {
    QPageSetupDialog dialog(&thePrinter(), view_.window());
    dialogs_.runDialog(dialog);
}

void FigureCommands::printGame() {
    // Zero starts figures only at diagram marks. The answer ranges from 0 to kFigureStoneLimit
    // with 100 offered, and a cancel prints nothing.
    const std::optional<int> every = prompt_.askNumber(
        tr("Print Game as Figures").toStdString(),
        tr("Start a new figure every how many moves? (0: at diagram marks only)").toStdString(), 0,
        kFigureStoneLimit, 100);
    if (!every) return;
    const std::vector<Figure> figures = gameFigures(*every);
    QPrinter& printer = thePrinter();
    QPrintDialog dialog(&printer, view_.window());
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) return;
    printFigures(printer, figures);
}

Status FigureCommands::saveFigureFile(const std::string& path, const Figure& figure, int boardPixels,
                                      int bits) const {
    PictureFormat format = PictureFormat::Bmp;
    // The format is taken from the path; a path of any other kind is refused with the path named.
    if (!pictureFormatOf(path, format))
        return fail(
            formatText(tr("%1: images are saved as BMP, PNG, SVG or PDF files").toStdString(), {path}));
    // PDF pages are laid out by figuresPdf with the page options; the other formats render the
    // figure at an image size derived from boardPixels, with the given colour depth.
    Result<std::string> bytes =
        format == PictureFormat::Pdf
            ? Result<std::string>(std::string(figuresPdf({figure}, pageOptions()).toStdString()))
            : figureFileBytes(format, figure, figureImageSize(boardPixels), bits, pageOptions());
    // Failures carry the path in front of their reason, and the caller shows that reason.
    if (!bytes) return fail(path + ": " + bytes.reason());
    return writeFileAtomically(path, *bytes);
}

void FigureCommands::saveRecordImage() {
    ImageAttributeDialog attributes(view_.window());
    // The image attributes come first, then the file name, then the figure; cancelling either
    // dialog stops quietly.
    if (dialogs_.runDialog(attributes) != QDialog::Accepted) return;
    const std::optional<std::string> path = prompt_.chooseSaveFile(
        tr("Save game record as image file").toStdString(), "", tr(kImageFilter).toStdString(), "bmp");
    if (!path) return;
    const std::optional<Figure> figure = figureToPrint();
    if (!figure) return;
    if (const Status saved = saveFigureFile(*path, *figure, attributes.boardSize(), attributes.colourDepth());
        !saved) {
        prompt_.message("", saved.reason());
    }
}

// --- the board as an image ----------------------------------------------------

QRect FigureCommands::boardRect() const {
    const PixelRect& r = view_.boardGeometry().boardRect();
    // PixelRect's right and bottom are exclusive while QRect's are inclusive, hence the minus one:
    // left 10 and right 410 give a QRect 400 pixels wide. The result is kept within the view.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)).intersected(view_.rect());
}

QImage FigureCommands::boardImage(bool blackWhite, bool selectionOnly) const {
    const QRect area = selectionOnly ? selection_ : boardRect();
    if (area.isEmpty()) return {};
    QImage whole;
    // Black-and-white is rendered afresh at scale 1.0 without the last-move marker or hints, while
    // colour reuses the view's picture.
    if (blackWhite) {
        BoardRenderInput input = view_.renderInput();
        input.blackAndWhite = true;
        input.lastMoveMarker = false;
        input.hints.clear();
        whole = view_.renderer().render(input, view_.size(), 1.0);
    } else {
        whole = view_.picture().toImage();
    }
    // The area is in logical pixels, so it is scaled by the image's device pixel ratio; ratio 2
    // turns (10,10, 100×100) into (20,20, 200×200). The copy is then set to ratio 1 so its size
    // reads in real pixels.
    const qreal ratio = whole.devicePixelRatio();
    QImage cut = whole.copy(
        QRect((QPointF(area.topLeft()) * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize()));
    cut.setDevicePixelRatio(1.0);
    return cut;
}

Status FigureCommands::saveBoardFile(const std::string& path, bool blackWhite, bool selectionOnly) const {
    PictureFormat format = PictureFormat::Bmp;
    if (!pictureFormatOf(path, format))
        return fail(
            formatText(tr("%1: images are saved as BMP, PNG, SVG or PDF files").toStdString(), {path}));
    const QRect area = selectionOnly ? selection_ : boardRect();
    // An empty selection, or a board rect lying outside the view, is returned as a failure with a
    // message.
    if (area.isEmpty()) return fail(tr("There is no board area to save.").toStdString());
    Result<std::string> bytes = fail("");
    if (format == PictureFormat::Svg || format == PictureFormat::Pdf) {
        // Drawn again as vector pictures, cut to the area.
        BoardRenderInput input = view_.renderInput();
        input.blackAndWhite = blackWhite;
        input.hints.clear();
        // The picture is the size of the area: translating by the area's top left puts the area at
        // the origin, and the clip keeps everything else out.
        bytes = drawingFileBytes(format, area.size(), 24, [&](QPainter& painter) {
            painter.translate(-area.topLeft());
            painter.setClipRect(area);
            view_.renderer().paint(painter, input);
        });
    } else {
        // Raster formats take the cut image, with 1 bit per pixel for black-and-white and 24
        // otherwise.
        bytes = imageFileBytes(format, boardImage(blackWhite, selectionOnly), blackWhite ? 1 : 24);
    }
    if (!bytes) return fail(path + ": " + bytes.reason());
    return writeFileAtomically(path, *bytes);
}

void FigureCommands::saveBoard(bool blackWhite, bool selectionOnly) {
    const std::optional<std::string> path = prompt_.chooseSaveFile(tr("Save Board as Image").toStdString(),
                                                                   "", tr(kImageFilter).toStdString(), "bmp");
    if (!path) return;
    if (const Status saved = saveBoardFile(*path, blackWhite, selectionOnly); !saved)
        prompt_.message("", saved.reason());
}

void FigureCommands::copyBoard(bool blackWhite, bool selectionOnly) {
    const QImage image = boardImage(blackWhite, selectionOnly);
    // An empty area gives a null image, and nothing is copied.
    if (image.isNull()) return;
    QGuiApplication::clipboard()->setImage(image);
}

// --- the selection tool --------------------------------------------------------

bool FigureCommands::selecting() const {
    // The tool counts only in edit mode; in other modes the filter passes every event through.
    return editor_.tool() == Tool::SelectArea && isEditMode(editor_.viewMode());
}

bool FigureCommands::selectionUsable() const {
    return selecting() && selection_.width() > kSmallestSelection && selection_.height() > kSmallestSelection;
}

void FigureCommands::setSelection(const QRect& rect) {
    // Selections are kept inside the board rect, and an empty rect clears the selection and hides
    // the overlay. Commands are refreshed because several are enabled by the selection.
    selection_ = rect.isEmpty() ? QRect() : rect.intersected(boardRect());
    if (overlay_) overlay_->setRect(selection_);
    commands_.requestCommandRefresh();
}

QRect FigureCommands::clampedToBoard(const QPoint& a, const QPoint& b) const {
    const QRect board = boardRect();
    // Both corners are clamped into the board and the rect is normalised, so a drag in any
    // direction, or past the board's edge, gives a rect within the board. QRect(a, b) includes
    // both corners, so a click without movement gives a 1×1 rect.
    const auto clamp = [&board](QPoint p) {
        return QPoint(std::clamp(p.x(), board.left(), board.right()),
                      std::clamp(p.y(), board.top(), board.bottom()));
    };
    return QRect(clamp(a), clamp(b)).normalized();
}

void FigureCommands::showSaveMenu(const QPoint& globalPosition) {
    QMenu menu(QStringLiteral("SaveMenu"), &view_);
    menu.setObjectName("saveMenu");
    // A 0 marks the separator before Repeat, and each enabled state is read from the host when the
    // menu opens.
    for (const int id : std::initializer_list<int>{kSaveAllBoardImage, kCopyAllBoard, kSaveSelectionImage,
                                                   kCopySelection, kSaveAllBoardBlackWhite,
                                                   kCopyAllBoardBlackWhite, kSaveSelectionBlackWhite,
                                                   kCopySelectionBlackWhite, 0, kRepeatPreviousSelection}) {
        if (id == 0) {
            menu.addSeparator();
            continue;
        }
        if (QAction* action = commands_.commandAction(id)) {
            action->setEnabled(commands_.commandState(id).enabled);
            menu.addAction(action);
        }
    }
    dialogs_.runMenu(menu, globalPosition);
}

bool FigureCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_) return QObject::eventFilter(watched, event);
    // Resizes keep the overlay covering the view and still reach the view.
    if (event->type() == QEvent::Resize && overlay_) {
        overlay_->setGeometry(view_.rect());
        return false;
    }
    // With the tool off, a leftover rectangle is hidden while the stored selection is kept.
    if (!selecting()) {
        if (overlay_ && overlay_->isVisible()) overlay_->setRect({});
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A right press opens the save menu at the press and is consumed; a left press starts
            // a new drag and clears the old selection; other buttons pass through.
            if (mouse->button() == Qt::RightButton) {
                showSaveMenu(view_.mapToGlobal(mouse->position().toPoint()));
                return true;
            }
            if (mouse->button() != Qt::LeftButton) return false;
            anchor_ = mouse->position().toPoint();
            dragging_ = true;
            selection_ = QRect();
            if (overlay_) overlay_->setRect({});
            return true;
        }
        case QEvent::MouseMove: {
            // Moves outside a drag pass through; during a drag, the rect follows the pointer.
            if (!dragging_) return false;
            selection_ = clampedToBoard(anchor_, static_cast<QMouseEvent*>(event)->position().toPoint());
            if (overlay_) overlay_->setRect(selection_);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!dragging_) return false;
            dragging_ = false;
            selection_ = clampedToBoard(anchor_, static_cast<QMouseEvent*>(event)->position().toPoint());
            if (overlay_) overlay_->setRect(selection_);
            // Only a non-empty release updates lastSelection_, so Repeat restores the last real
            // selection.
            if (!selection_.isEmpty()) lastSelection_ = selection_;
            commands_.requestCommandRefresh();
            return true;
        }
        // Double clicks are swallowed, so the view does not act on them while selecting.
        case QEvent::MouseButtonDblClick: return true;
        default: return false;
    }
}

// --- diagram marks -----------------------------------------------------------------

void FigureCommands::turnToNextDiagram() {
    // The board is repainted first, whether or not a mark can be inserted.
    view_.repaintBoard();
    if (!editor_.canInsertDiagramMark()) return;
    // The dialog proposes the number after the moves shown, and the mark is inserted only when the
    // dialog is accepted.
    HideMarkersDialog dialog(editor_.movesShown() + 1, view_.window());
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) return;
    editor_.insertDiagramMark(dialog.startNumber());
}

}  // namespace vanto::board_ui
