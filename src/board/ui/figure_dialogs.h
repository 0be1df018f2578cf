#pragma once
// The small dialogs of printing and image export: "Image Attribute" (the
// board size in pixels and the colour depth of a saved figure) and "Hide
// Markers" (the start number of a new diagram).

#include <QDialog>

class QButtonGroup;
class QSpinBox;

namespace vanto::board_ui {

class ImageAttributeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ImageAttributeDialog(QWidget* parent = nullptr);
    int boardSize() const;    // 50..10000, 700 at first
    int colourDepth() const;  // 1, 4, 8 (at first) or 24
    void setBoardSize(int pixels);
    void setColourDepth(int bits);

private:
    QSpinBox* size_ = nullptr;
    QButtonGroup* depth_ = nullptr;
};

class HideMarkersDialog : public QDialog {
    Q_OBJECT
public:
    // Proposes `proposed` (the current move number + 1).
    explicit HideMarkersDialog(int proposed, QWidget* parent = nullptr);
    int startNumber() const;  // 1..100000
    void setStartNumber(int number);

private:
    QSpinBox* number_ = nullptr;
};

}  // namespace vanto::board_ui
