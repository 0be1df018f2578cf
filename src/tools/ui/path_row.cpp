#include "tools/ui/path_row.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vanto::tools_ui {

PathRow addPathRow(QGridLayout& grid, int row, const QString& label, const char* name, bool readOnly) {
    QWidget* parent = grid.parentWidget();
    PathRow r{new QLineEdit(parent), new QPushButton(QStringLiteral("..."), parent)};
    r.field->setObjectName(QString::fromLatin1(name));
    r.field->setReadOnly(readOnly);
    grid.addWidget(new QLabel(label, parent), row, 0);
    grid.addWidget(r.field, row, 1);
    grid.addWidget(r.browse, row, 2);
    return r;
}

}  // namespace vanto::tools_ui
