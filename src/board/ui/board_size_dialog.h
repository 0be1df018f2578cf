#pragma once
// "Setting Board Size": one integer field "Board Size", accepted from 3 to 29;
// an even value becomes the next odd one (18 gives 19). Starting the new
// record with the size is the caller's work.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace vanto::board_ui {

class BoardSizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit BoardSizeDialog(int currentSize, QWidget* parent = nullptr);

    // The size to take after OK (odd, 3..29).
    int boardSize() const { return size_; }
    QLineEdit* field() const { return field_; }

    void accept() override;

private:
    QLineEdit* field_ = nullptr;
    QLabel* message_ = nullptr;
    int size_ = 0;
};

}  // namespace vanto::board_ui
