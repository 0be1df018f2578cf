#include "shell/main_window.h"

#include <QComboBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vanto::shell {

namespace {

QWidget* makeEditView(QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName("editView");
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* comment = new QPlainTextEdit(view);
    comment->setObjectName("commentEdit");
    auto* phrases = new QComboBox(view);
    phrases->setObjectName("phraseBox");
    phrases->setEditable(true);
    layout->addWidget(comment, 1);
    layout->addWidget(phrases);
    return view;
}

QWidget* makeTreePane(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName("treePane");
    auto* tree = new QTreeWidget(tabs);
    tree->setObjectName("variationTree");
    tree->setHeaderHidden(true);
    tabs->addTab(tree, QObject::tr("Current Game"));
    return tabs;
}

}  // namespace

QString MainWindow::applicationTitle() { return QStringLiteral("VanteloKifuStudio 8.74"); }

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(applicationTitle());
    setObjectName("mainWindow");

    mainSplitter_ = new QSplitter(Qt::Horizontal, this);
    mainSplitter_->setObjectName("mainSplitter");
    boardArea_ = new QWidget(mainSplitter_);
    boardArea_->setObjectName("boardArea");
    boardArea_->setMinimumSize(10, 10);

    rightSplitter_ = new QSplitter(Qt::Vertical, mainSplitter_);
    rightSplitter_->setObjectName("rightSplitter");
    editView_ = makeEditView(rightSplitter_);
    treePane_ = makeTreePane(rightSplitter_);

    mainSplitter_->addWidget(boardArea_);
    mainSplitter_->addWidget(rightSplitter_);
    mainSplitter_->setStretchFactor(0, 4);
    mainSplitter_->setStretchFactor(1, 1);
    rightSplitter_->addWidget(editView_);
    rightSplitter_->addWidget(treePane_);
    rightSplitter_->setStretchFactor(0, 3);
    rightSplitter_->setStretchFactor(1, 2);

    setCentralWidget(mainSplitter_);
    const auto moved = [this] { userMovedSplitter_ = true; };
    connect(mainSplitter_, &QSplitter::splitterMoved, this, moved);
    connect(rightSplitter_, &QSplitter::splitterMoved, this, moved);
    resize(1200, 800);
}

// Until the user drags a splitter, every resize keeps the initial layout.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!userMovedSplitter_) applyInitialProportions();
}

// The board takes four fifths of the width; the edit view three fifths of
// the right column's height, the tree pane the rest.
void MainWindow::applyInitialProportions() {
    if (auto* layout = this->layout()) layout->activate();
    const int width = mainSplitter_->width();
    const int height = mainSplitter_->height();
    mainSplitter_->setSizes({width * 4 / 5, width - width * 4 / 5});
    rightSplitter_->setSizes({height * 3 / 5, height - height * 3 / 5});
}

}  // namespace vanto::shell
