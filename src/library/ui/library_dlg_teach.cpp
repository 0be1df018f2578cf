// The library window's teaching side: laid out beside the game side, one
// of the two shown at a time; "Teach" switches between them.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "base/ui/retranslator.h"
#include "library/ui/library_dlg.h"
#include "library/ui/library_tree.h"
#include "library/ui/teach_list_model.h"
#include "library/ui/teach_side.h"

namespace vanto::library_ui {

void CLibraryDlg::setUpTeachSide(QHBoxLayout* bar, QVBoxLayout* rightLayout) {
    teach_ = new CTeachSide(files_, prompt_, *progress_, goSetIni_, this);
    splitter_->insertWidget(1, teach_->leftPane());
    rightLayout->addWidget(teach_->listPane(), 1);
    teach_->leftPane()->hide();
    teach_->listPane()->hide();
    teachButton_ = new QPushButton;
    teachButton_->setObjectName("teachButton");
    texts_->add([this] { teachButton_->setText(tr("Teach")); });
    teachButton_->setCheckable(true);
    bar->insertWidget(bar->count() - 1, teachButton_);
    connect(teachButton_, &QPushButton::toggled, this, &CLibraryDlg::showTeachSide);
    connect(modifyBox_, &QCheckBox::toggled, teach_, &CTeachSide::setEditable);
    connect(teach_, &CTeachSide::recordOpened, this, [this] {
        mode_ = Mode::Teach;
        if (isVisible()) showMinimized();
    });
    // With Modify Record Information off, a click copies the cell's text into the search field.
    connect(teach_->view(), &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!modifyBox_->isChecked() && index.column() >= kTeachColTitle)
            filterEdit_->setText(index.data().toString());
    });
    connect(teach_, &CTeachSide::listCleared, this, [this] { mode_ = Mode::None; });
}

void CLibraryDlg::setTeachOpener(std::function<bool(std::string bytes)> opener) {
    teach_->setOpener(std::move(opener));
}

void CLibraryDlg::showTeachSide(bool teach) {
    teachShown_ = teach;
    if (teachButton_->isChecked() != teach) {
        const QSignalBlocker block(teachButton_);
        teachButton_->setChecked(teach);
    }
    tabs_->setVisible(!teach);
    gameView_->setVisible(!teach);
    teach_->leftPane()->setVisible(teach);
    teach_->listPane()->setVisible(teach);
    // The position search looks through the game list's records only.
    advancedButton_->setEnabled(!teach);
    if (teach && teach_->tree().topLevelItemCount() == 0) teach_->reload();
}

void CLibraryDlg::showTeachLibrary() {
    showLibrary();
    showTeachSide(true);
}

bool CLibraryDlg::writeBackTeach(const CVariationTree& tree) { return teach_->writeBack(tree); }

}  // namespace vanto::library_ui
