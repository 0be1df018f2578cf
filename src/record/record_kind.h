#pragma once
// Where the shown record came from, and so how Save writes it.

namespace vanto {

enum class RecordKind : int {
    GameLibrary = 0,    // a row of the game library
    Vlo = 1,            // the program's own format
    Sgf = 10,           // an SGF file
    TeachLibrary = 22,  // a row of the teaching library
    OtherFormat = 99,   // a file of another format: Save asks for an SGF name
};

constexpr bool isLibraryKind(RecordKind kind) {
    return kind == RecordKind::GameLibrary || kind == RecordKind::TeachLibrary;
}

}  // namespace vanto
