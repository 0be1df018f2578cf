/*
 * Shows the current figure's box entries in a label inserted right below the board view, whenever
 * the editor is in edit mode. Each editor change restarts a 150 ms single-shot timer, so refresh
 * runs only after changes pause. refresh rebuilds the figure of the current item and joins its
 * entries with ";   ". It hides the label when there is no item, the mode is not an edit mode, or
 * no entries result.
 */
#include "board/ui/figure_list_label.h"

#include <QBoxLayout>
#include <QTimer>

#include "board/board_editor.h"
#include "board/figure_builder.h"

namespace vanto::board_ui {

FigureListLabel::FigureListLabel(BoardEditor& editor, QWidget* view)
    : QLabel(view->parentWidget()), editor_(editor) {
    setObjectName("figureList");
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setContentsMargins(6, 2, 6, 2);
    hide();
    if (auto* layout = qobject_cast<QBoxLayout*>(view->parentWidget()->layout())) {
        const int at = layout->indexOf(view);
        if (at >= 0) layout->insertWidget(at + 1, this);
    }
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(150);
    connect(timer_, &QTimer::timeout, this, &FigureListLabel::refresh);
    editor_.addObserver(this);
}

FigureListLabel::~FigureListLabel() { editor_.removeObserver(this); }

// Restarting resets the countdown, so changes 100 ms apart never trigger a refresh until a 150 ms
// gap occurs.
void FigureListLabel::editorChanged(const EditorChanges&) { timer_->start(); }

void FigureListLabel::refresh() {
    timer_->stop();
    const ViewMode mode = editor_.viewMode();
    const ItemHandle item = editor_.currentItem();
    if (!isEditMode(mode) || item == kNoItem) {
        hide();
        return;
    }
    const FigurePath path = collectFigurePath(editor_.tree(), item);
    const Figure figure = buildFigure(path, currentFigureRange(path));
    const std::vector<std::string> entries = figure.boxEntries();
    if (entries.empty()) {
        hide();
        return;
    }
    QStringList parts;
    for (const std::string& entry : entries) parts << QString::fromStdString(entry);
    setText(parts.join(QStringLiteral(";   ")));
    show();
}

}  // namespace vanto::board_ui
