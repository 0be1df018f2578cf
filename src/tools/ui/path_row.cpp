/*
 * Adds the rows that the tool dialogs share to a QGridLayout and returns the new widgets so that
 * the caller can wire them. The widgets are parented to the widget that owns the grid.
 */
#include "tools/ui/path_row.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace vanto::tools_ui {

PathRow addPathRow(QGridLayout& grid, int row, const QString& label, const char* name, bool readOnly) {
    QWidget* parent = grid.parentWidget();
    // The "..." text is not translated.
    PathRow r{new QLineEdit(parent), new QPushButton(QStringLiteral("..."), parent)};
    r.field->setObjectName(QString::fromLatin1(name));
    r.field->setReadOnly(readOnly);
    grid.addWidget(new QLabel(label, parent), row, 0);
    grid.addWidget(r.field, row, 1);
    grid.addWidget(r.browse, row, 2);
    return r;
}

// Takes two grid rows, row and row + 1, each spanning all three columns, so the caller must place
// nothing else on them.
RunRows addRunRows(QGridLayout& grid, int row, const QString& runText) {
    QWidget* parent = grid.parentWidget();
    RunRows r{new QProgressBar(parent), new QPushButton(runText, parent),
              new QPushButton(QCoreApplication::translate("RecordTools", "Cancel"), parent)};
    r.progress->setRange(0, 100);
    r.progress->setValue(0);
    grid.addWidget(r.progress, row, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(r.run);
    buttons->addWidget(r.cancel);
    grid.addLayout(buttons, row + 1, 0, 1, 3);
    // Column 1 holds the path fields; a minimum width of 320 keeps long paths readable.
    grid.setColumnMinimumWidth(1, 320);
    return r;
}

}  // namespace vanto::tools_ui
