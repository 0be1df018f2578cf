#pragma once
// BoardView: the widget that shows the board. It keeps the whole picture in
// an off-screen pixmap at the screen's pixel ratio and copies it to the
// window, so the board never flickers; after a rebuild of the position it
// redraws only the points that changed and updates only their squares.
//
// The view does not own the position: the document does. Whoever rebuilds
// the position calls positionRebuilt() afterwards.

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "board/board_geometry.h"
#include "board/board_position.h"
#include "board/board_settings.h"
#include "board/ui/board_renderer.h"

namespace vanto::board_ui {

class BoardView : public QWidget {
    Q_OBJECT
public:
    // Loads the stored board settings (the defaults when there are none).
    explicit BoardView(QWidget* parent = nullptr);

    // The smallest side of the view: a 19-line board with coordinates still
    // has a pitch of 12 pixels, the smallest stone images.
    static constexpr int kMinimumSide = 310;

    // --- what is drawn ---
    void setPosition(const BoardPosition* position);
    void setLabelTextSource(std::function<QString(int itemId)> labelText);
    void setRenderOptions(const RenderOptions& options);
    // 1 browse, 2 normal, 3-5 diagram input, 11 counting ...; a change between
    // the diagram layout and the others lays the board out again.
    void setViewMode(ViewMode mode);
    ViewMode viewMode() const { return input_.viewMode; }

    // After each rebuild of the position: the last move ((0, 0) or a pass:
    // none), the current move number and the numbering bases. Repaints the
    // points that changed since the previous rebuild (save slot 1 of the
    // position) and the old and new last move; everything when the bases
    // changed.
    void positionRebuilt(Point lastMove, int moveNumber, const NumberingBases& bases);
    // The next-move hints to draw; only the points that change are redrawn.
    void setHints(std::vector<MoveHint> hints);
    // Redraws the whole picture: after any change the view cannot narrow
    // down (counting: dead groups removed, the mode entered or left; a new
    // record; option changes go through their setters, which call this).
    void repaintBoard();

    // --- geometry ---
    const CBoardGeometry& boardGeometry() const { return geometry_; }
    // The board size command and loaded records: SetSize, lay out, repaint.
    void setBoardSize(int size);
    // The point under a pixel of the widget; (0, 0) when the pixel selects none.
    Point pointAt(QPoint pixel) const;

    // --- appearance ---
    const BoardSettings& boardSettings() const { return settings_; }
    // Takes new settings and applies them at once (no storing).
    void setBoardSettings(const BoardSettings& settings);
    // Re-selects texture and stone images, lays out, repaints. A texture index
    // outside the built-in list is reset to 0 and the block stored.
    void applyBoardSettings();
    // "Set &Coordinate": toggles the coordinates, lays out, repaints, stores.
    void toggleCoordinates();
    // Stores the settings block.
    void storeSettings() const;

    const BoardRenderer& renderer() const { return renderer_; }
    const BoardRenderInput& renderInput() const { return input_; }
    // The points redrawn by the last positionRebuilt (for tests and timing).
    int lastRepaintedPointCount() const { return lastRepainted_; }
    // The off-screen picture (laid out and drawn if needed).
    const QPixmap& picture();

signals:
    void boardSettingsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensurePicture();
    void layoutBoard();
    void drawAll();
    LayoutKind layoutKind() const;

    CBoardGeometry geometry_;
    BoardSettings settings_;
    BoardRenderer renderer_;
    BoardRenderInput input_;
    QPixmap picture_;
    qreal appliedRatio_ = 0;
    bool layoutPending_ = true;
    bool pictureValid_ = false;
    int lastRepainted_ = 0;
};

}  // namespace vanto::board_ui
