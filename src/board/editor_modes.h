#pragma once
// The three values that decide what every click, key and command of the
// board means: the view mode, the editing sub-mode and the tool.

namespace vanto {

// What the board is doing. The numbers are those stored with the program's
// state and exchanged with network peers.
enum class ViewMode : int {
    Browse = 1,          // replay of an opened record; clicks add variations
    Normal = 2,          // entering a new record; clicks append or modify moves
    DiagramInput = 3,    // typing move numbers onto a printed figure
    DiagramInputAlt = 4, // treated as diagram input wherever that is tested
    DiagramDrawing = 5,  // diagram input's drawing variant
    GeneralEdit = 6,     // handled like Browse and Normal by every input and command
    NoBoard = 7,         // the board is not drawn
    NoBoardAlt = 8,      // the board is not drawn
    Network = 9,         // a network game
    NetworkSetup = 10,   // waiting for the peer
    Counting = 11,       // territory counting; the mode to return to is kept
};

// Where a click puts a move in modes Browse, Normal and GeneralEdit.
enum class SubMode : int {
    Insert = 0,     // after the current item, keeping what follows
    Variation = 1,  // a new variation beside the next move
    Modify = 2,     // replacing the next move
};

// What a click places.
enum class Tool : int {
    Move = 0,
    Triangle = 1,
    Circle = 2,
    Square = 3,
    X = 4,
    Letter = 5,
    BlackStone = 6,  // setup stones: left black, right white
    WhiteStone = 7,
    Blank = 8,       // clears a mark or a stone
    SelectArea = 9,  // a rectangle for cutting an image
};

// Modes in which clicks and commands edit the record.
constexpr bool isEditMode(ViewMode mode) {
    return mode == ViewMode::Browse || mode == ViewMode::Normal || mode == ViewMode::GeneralEdit;
}

constexpr bool isDiagramMode(ViewMode mode) {
    return mode == ViewMode::DiagramInput || mode == ViewMode::DiagramInputAlt ||
           mode == ViewMode::DiagramDrawing;
}

}  // namespace vanto
