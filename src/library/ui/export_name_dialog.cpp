/*
 * Collects how exported files are named. Three radio buttons in one group box pick the part the
 * name comes from, and two line edits give a prefix and a postfix. naming() reads them back into
 * an ExportNaming once the dialog has been accepted.
 */
#include "library/ui/export_name_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/qt_text.h"

namespace vanto::library_ui {

ExportNameDialog::ExportNameDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("File Name"));
    setObjectName("exportNameDialog");
    event_ = new QRadioButton(tr("Event"));
    players_ = new QRadioButton(tr("Black vs White"));
    index_ = new QRadioButton(tr("Index"));
    event_->setObjectName("nameEvent");
    players_->setObjectName("namePlayers");
    index_->setObjectName("nameIndex");
    // Event starts checked, so one source is always chosen. The three buttons share the group box
    // as parent, which makes Qt keep them mutually exclusive.
    event_->setChecked(true);
    auto* sources = new QGroupBox(tr("Name"));
    auto* sourceRow = new QHBoxLayout(sources);
    sourceRow->addWidget(event_);
    sourceRow->addWidget(players_);
    sourceRow->addWidget(index_);
    prefix_ = new QLineEdit;
    postfix_ = new QLineEdit;
    prefix_->setObjectName("namePrefix");
    postfix_->setObjectName("namePostfix");
    auto* form = new QFormLayout;
    form->addRow(tr("Prefix"), prefix_);
    form->addRow(tr("Postfix"), postfix_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sources);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

library::ExportNaming ExportNameDialog::naming() const {
    library::ExportNaming naming;
    using S = library::ExportNaming::Source;
    // Players is tested before Index, and Event is the fallback when neither of them is checked.
    naming.source = players_->isChecked() ? S::BlackVsWhite : index_->isChecked() ? S::Index : S::Event;
    // Texts are stored as UTF-8, and an empty field gives an empty prefix or postfix.
    naming.prefix = base_ui::toUtf8(prefix_->text());
    naming.postfix = base_ui::toUtf8(postfix_->text());
    return naming;
}

}  // namespace vanto::library_ui
