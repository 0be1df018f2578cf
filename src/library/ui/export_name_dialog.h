#pragma once
// The "File Name" dialog of Export All and Export Selection: where each
// exported file takes its name from (the event, the players or the index)
// and a prefix and postfix around it.

#include <QDialog>

#include "library/game_list_export.h"

class QLineEdit;
class QRadioButton;

namespace vanto::library_ui {

class ExportNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportNameDialog(QWidget* parent = nullptr);
    library::ExportNaming naming() const;

private:
    QRadioButton* event_;
    QRadioButton* players_;
    QRadioButton* index_;
    QLineEdit* prefix_;
    QLineEdit* postfix_;
};

}  // namespace vanto::library_ui
