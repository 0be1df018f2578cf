#pragma once
// BoardRenderer draws the board, the stones of a BoardPosition, move numbers,
// marks, labels, coordinates and the last-move marker with a QPainter. The
// board view draws into an off-screen image with it and copies that to the
// window in one go; printing and image export use the same routines with the
// black-and-white flag.
//
// What is drawn comes in one plain struct, BoardRenderInput, so the renderer
// runs without a window (tests, vanto-cli render).

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <functional>
#include <optional>

#include "board/board_geometry.h"
#include "board/board_position.h"
#include "board/board_settings.h"
#include "board/editor_modes.h"
#include "board/move_hints.h"
#include "board/move_numbering.h"

class QPainter;

namespace vanto::board_ui {

// The view options and fonts the renderer reads.
struct RenderOptions {
    bool moveMarker = true;                      // "Marking Stone": numbers on stones
    int recentMoves = 1000000;                   // "Show Last Move Number Only"
    QColor lastMoveMarkerColour{255, 255, 0};
    QColor lastMoveNumberColour{255, 0, 0};
    QString stoneFontFace = QStringLiteral("Microsoft Sans Serif");
    QString printFontFace = QStringLiteral("Impact");
};

struct BoardRenderInput {
    const BoardPosition* position = nullptr;
    const CBoardGeometry* geometry = nullptr;
    const BoardSettings* settings = nullptr;
    RenderOptions options;
    Point lastMove;              // (0, 0): none; a pass has no point to mark
    int currentMoveNumber = 0;
    NumberingBases bases;
    // Label text by item id (mark 9); empty when unknown.
    std::function<QString(int itemId)> labelText;
    ViewMode viewMode = ViewMode::Browse;
    bool lastMoveMarker = true;  // draw the last-move marker in full repaints
    bool blackAndWhite = false;  // printing and monochrome export
    bool printing = false;       // print layout: smaller coordinates, no 3D lines
    // Translucent stones where the record goes on (lettered when several).
    std::vector<MoveHint> hints;
};

// A move number fitted into its stone: the font, a horizontal squeeze and
// the ink's bounds at that font (relative to the text origin).
struct FittedNumber {
    QFont font;
    qreal squeeze = 1.0;
    QRectF ink;
    QStaticText text;  // laid out once, drawn at every repaint
    qreal ascent = 0;  // from the text's top to its baseline
};

class BoardRenderer {
public:
    BoardRenderer();

    // Re-selects the board texture and the stone images for the settings and
    // the layout (the stone diameter follows the column pitch). Custom files
    // are read here; an unreadable file keeps the image loaded before.
    // Returns false when the texture index was outside the built-in list and
    // has been reset to 0 in `settings` (the caller stores the block).
    bool applySettings(BoardSettings& settings, const CBoardGeometry& geometry, qreal devicePixelRatio);

    // Everything, clipped to `dirty` (an empty rectangle: the whole area).
    void paint(QPainter& painter, const BoardRenderInput& input, const QRect& dirty = {}) const;
    // The board alone: background, coordinates, bevel, surface, lines, frame,
    // star points.
    void paintBoard(QPainter& painter, const BoardRenderInput& input, const QRect& dirty = {}) const;
    // The stones, numbers and marks of the points that touch `dirty`.
    void paintStones(QPainter& painter, const BoardRenderInput& input, const QRect& dirty = {}) const;
    void paintLastMoveMarker(QPainter& painter, const BoardRenderInput& input) const;

    // A whole picture of `size` logical pixels (the geometry must be laid out
    // for it).
    QImage render(const BoardRenderInput& input, QSize size, qreal devicePixelRatio = 1.0) const;

    // The area a repaint of one point covers (stone, number, mark, label).
    QRect pointRect(const CBoardGeometry& geometry, int x, int y) const;

    // The stone diameter and image of the size steps.
    const StoneDiameter& stoneDiameter() const { return diameter_; }
    // The diameter stones are drawn with: the steps' diameter, except that
    // beyond the largest image the stones keep growing with the pitch.
    int drawnDiameter() const { return drawnDiameter_; }
    bool hasCustomBoard() const { return !customBoard_.isNull(); }
    bool hasCustomStones() const { return !customBlack_.isNull() && !customWhite_.isNull(); }

private:
    void paintCoordinates(QPainter& p, const BoardRenderInput& in) const;
    void paintBevel(QPainter& p, const CBoardGeometry& g, bool blackAndWhite) const;
    void paintSurface(QPainter& p, const BoardRenderInput& in) const;
    void paintGrid(QPainter& p, const BoardRenderInput& in, const QRect& dirty) const;
    void paintStarPoints(QPainter& p, const BoardRenderInput& in, const QRect& dirty) const;
    void paintPoint(QPainter& p, const BoardRenderInput& in, int x, int y) const;
    void paintStone(QPainter& p, const BoardRenderInput& in, QPointF centre, int colour) const;
    void paintHint(QPainter& p, const BoardRenderInput& in, QPointF centre, int x, int y) const;
    void paintNumber(QPainter& p, const BoardRenderInput& in, QPointF centre, int x, int y, int colour) const;
    void paintMark(QPainter& p, const BoardRenderInput& in, QPointF centre, int x, int y, int colour) const;
    bool marksLastMove(const BoardRenderInput& in, int x, int y) const;
    // Fitting a number measures glyphs; a step paints the same few numbers
    // again, so the fits are kept per text for one face, size and stone.
    const FittedNumber& fittedNumber(const QString& face, int pixels, const QString& text,
                                     qreal radius) const;

    StoneDiameter diameter_;
    int drawnDiameter_ = 10;
    qreal dpr_ = 1.0;
    int stoneStyle_ = 0;
    StoneKind stoneKind_ = StoneKind::kBuiltInImages;
    QImage texture_;           // built-in texture or custom board image
    QImage customBoard_;
    QString customBoardPath_;
    QImage customBlack_, customWhite_;
    QString customBlackPath_, customWhitePath_;
    int customStoneSide_ = 0;
    // The tile as a pixmap, made once per texture at the first paint (so a
    // renderer may be made before the GUI application).
    mutable std::optional<QPixmap> tilePixmap_;
    mutable qint64 tileKey_ = 0;
    struct FitKey {
        QString face;
        int pixels = 0;
        qreal radius = 0;
        bool operator==(const FitKey&) const = default;
    };
    mutable FitKey fitKey_;
    mutable QHash<QString, FittedNumber> fits_;
};

}  // namespace vanto::board_ui
