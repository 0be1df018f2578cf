/*
 * Shows one checkable row per record extension, ticked when that extension is in the list passed
 * in, and reads the ticks back as extensions. applyFileAssociations then writes the chosen set for
 * the user and refreshes the desktop caches. Each row's position comes from the extension's
 * dialogRow, not from its place in recordExtensions. chosen walks recordExtensions in order, so
 * its result follows that order whatever the order of the rows on screen. Select All and Turn over
 * only change check states; nothing is written until the caller applies the result.
 */
#include "shell/file_associations_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/app_paths.h"
#include "shell/desktop_registration.h"
#include "app/desktop_integration.h"

namespace vanto::shell {

FileAssociationsDialog::FileAssociationsDialog(const std::vector<std::string>& associated,
                                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Modify File Associations"));
    setObjectName("fileAssociationsDialog");
    auto* layout = new QVBoxLayout(this);
    const auto& extensions = recordExtensions();
    // selectAll, turnOver and chosen read column 0 of every row, so the dialogRow values have to
    // fill each row of this table exactly once.
    list_ = new QTableWidget(static_cast<int>(extensions.size()), 2, this);
    list_->setObjectName("ctl_1121");
    list_->setHorizontalHeaderLabels({tr("Format"), tr("Description")});
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(true);
    list_->setColumnWidth(0, 60);
    list_->setColumnWidth(1, 260);
    for (const auto& ext : extensions) {
        auto* format = new QTableWidgetItem(QString::fromLatin1(ext.format));
        // Without the editable flag, the check box is the only thing the user can change in a row.
        format->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // Exact string match, so an extension passed in with different letter case stays unticked.
        const bool on = std::find(associated.begin(), associated.end(), ext.extension) != associated.end();
        format->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        format->setData(Qt::UserRole, QString::fromLatin1(ext.extension));
        list_->setItem(ext.dialogRow, 0, format);
        list_->setItem(ext.dialogRow, 1,
                       new QTableWidgetItem(QCoreApplication::translate("App", ext.description)));
    }
    layout->addWidget(list_);

    auto* row = new QHBoxLayout;
    auto* all = new QPushButton(tr("Select All"), this);
    all->setObjectName("ctl_1168");
    auto* invert = new QPushButton(tr("Turn over"), this);
    invert->setObjectName("ctl_1169");
    connect(all, &QPushButton::clicked, this, &FileAssociationsDialog::selectAll);
    connect(invert, &QPushButton::clicked, this, &FileAssociationsDialog::turnOver);
    row->addWidget(all);
    row->addWidget(invert);
    row->addStretch();
    layout->addLayout(row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(380, 420);
}

void FileAssociationsDialog::selectAll() {
    for (int r = 0; r < list_->rowCount(); ++r) list_->item(r, 0)->setCheckState(Qt::Checked);
}

void FileAssociationsDialog::turnOver() {
    for (int r = 0; r < list_->rowCount(); ++r) {
        QTableWidgetItem* item = list_->item(r, 0);
        // Ticks {on, off, off} become {off, on, on}.
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

std::vector<std::string> FileAssociationsDialog::chosen() const {
    std::vector<std::string> out;
    for (const auto& ext : recordExtensions()) {
        // Each extension's dialogRow finds its row, whatever the order on screen.
        if (list_->item(ext.dialogRow, 0)->checkState() == Qt::Checked) out.push_back(ext.extension);
    }
    return out;
}

Status applyFileAssociations(const std::vector<std::string>& extensions) {
    // Installs under the XDG data home, with this executable's path and the icon file from the
    // resource folder.
    Status installed = installDesktopIntegration(app_ui::xdgDataHome().toStdString(),
                                                 QCoreApplication::applicationFilePath().toStdString(),
                                                 app_ui::resourcePath("vanto.svg").toStdString(), extensions);
    // If the install fails, the caches are left alone and the failing status is returned as it is.
    if (!installed) return installed;
    refreshDesktopCaches();
    return {};
}

}  // namespace vanto::shell
