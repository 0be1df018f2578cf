/*
 * Lets the user edit the background-music play list in a modal dialog. The constructor fills a
 * list widget from the given paths, the side buttons add, remove or clear rows, and dragging
 * reorders them. Each row shows only the file name but keeps the full path under Qt::UserRole, and
 * files() reads those paths back in display order for the caller to use after Accepted. The folder
 * of the last Add is kept in QSettings so the next Add opens there.
 */
#include "shell/music_list_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace vanto::shell {

MusicListDialog::MusicListDialog(const QStringList& files, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Select Music"));
    setObjectName("musicListDialog");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("playList");
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // InternalMove lets rows be dragged within the list, and files() reads rows in their visual
    // order, so the caller gets the new order.
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    row->addWidget(list_);
    auto* side = new QVBoxLayout;
    auto* add = new QPushButton(tr("&Add..."), this);
    auto* remove = new QPushButton(tr("&Remove"), this);
    auto* clear = new QPushButton(tr("&Clear"), this);
    side->addWidget(add);
    side->addWidget(remove);
    side->addWidget(clear);
    side->addStretch();
    row->addLayout(side);
    layout->addLayout(row);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    addFiles(files);

    connect(add, &QPushButton::clicked, this, [this] {
        QSettings settings;
        // The file dialog opens in the folder stored by the last Add, or in the home folder when
        // none is stored yet.
        const QString start = settings.value("Music/LastFolder", QDir::homePath()).toString();
        const QStringList chosen =
            QFileDialog::getOpenFileNames(this, tr("Select Music"), start,
                                          tr("Audio Files (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a *.aac "
                                             "*.mid *.midi);;All Files (*)"));
        // A cancelled file dialog gives an empty list; then neither the folder nor the list
        // changes.
        if (chosen.isEmpty()) return;
        // Only the folder of the first chosen file is remembered.
        settings.setValue("Music/LastFolder", QFileInfo(chosen.first()).path());
        addFiles(chosen);
    });
    connect(remove, &QPushButton::clicked, this, &MusicListDialog::removeSelected);
    connect(clear, &QPushButton::clicked, list_, &QListWidget::clear);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QStringList MusicListDialog::files() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->data(Qt::UserRole).toString();
    return out;
}

void MusicListDialog::addFiles(const QStringList& files) {
    for (const QString& file : files) {
        // Paths are not checked for duplicates: adding the same file twice gives two rows, and
        // files() returns it twice.
        auto* item = new QListWidgetItem(QFileInfo(file).fileName(), list_);
        item->setData(Qt::UserRole, file);
        item->setToolTip(file);
    }
}

// Deleting a QListWidgetItem takes it out of its list; with ExtendedSelection several rows can go
// at once.
void MusicListDialog::removeSelected() { qDeleteAll(list_->selectedItems()); }

}  // namespace vanto::shell
