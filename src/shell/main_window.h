#pragma once
// The main window: the board area on the left (four fifths of the width) and
// on the right the edit view (three fifths of the height) above the
// variation-tree pane.

#include <QMainWindow>

class QSplitter;

namespace vanto::shell {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QWidget* boardArea() const { return boardArea_; }
    QWidget* editView() const { return editView_; }
    QWidget* treePane() const { return treePane_; }
    QSplitter* mainSplitter() const { return mainSplitter_; }
    QSplitter* rightSplitter() const { return rightSplitter_; }

    static QString applicationTitle();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyInitialProportions();

    QSplitter* mainSplitter_ = nullptr;
    QSplitter* rightSplitter_ = nullptr;
    QWidget* boardArea_ = nullptr;
    QWidget* editView_ = nullptr;
    QWidget* treePane_ = nullptr;
    bool userMovedSplitter_ = false;
};

}  // namespace vanto::shell
