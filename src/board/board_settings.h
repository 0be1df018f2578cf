#pragma once
// BoardSettings: the board's look (surface, stones, lines, coordinates, Big
// Board), edited in the "Setting Game Board" dialog and kept as one block of
// 824 bytes (the stored value "BoardType").

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vanto {

// An RGB colour; stored as four bytes red, green, blue, 0.
struct RgbColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

enum class BoardSurface : int { kBuiltInTexture = 0, kPlainColour = 1, kCustomImage = 2 };
enum class StoneKind : int { kBuiltInImages = 0, kDrawn = 1, kCustomImages = 2 };

struct BoardSettings {
    RgbColour boardColour{232, 189, 91};        // "Monotone Board" fill
    RgbColour backgroundColour{168, 166, 98};   // window background around the board
    RgbColour blackStoneGrey{0, 0, 0};          // fill of drawn black stones
    BoardSurface boardType = BoardSurface::kBuiltInTexture;
    int textureIndex = 0;                       // "Board Pattern" index + 1
    StoneKind stoneType = StoneKind::kBuiltInImages;
    int stoneSizeAdjustment = 0;                // 0..10, subtracted from the column pitch
    int stoneStyle = 0;                         // built-in stone style, 0 or 1
    std::string customBlackStoneFile;
    std::string customWhiteStoneFile;
    std::string customBoardFile;
    bool lines3d = false;
    bool coordinates = false;
    std::uint8_t languageByte = 2;              // kept, not read by the board
    bool wideLines = false;
    bool bigBoard = true;
    int greyGradeStep = 5;

    friend bool operator==(const BoardSettings&, const BoardSettings&) = default;
};

inline constexpr std::size_t kBoardSettingsBlockSize = 824;
inline constexpr std::size_t kSettingsPathCapacity = 260;  // with the terminating zero

// What the dialog's "Default" button puts back: the look of the first run but
// a grey background; the custom file paths and the grey step are kept.
void resetToDialogDefaults(BoardSettings& settings);

// The block as stored: fields in order, little-endian, paths zero-terminated
// in 260 bytes, zero between the fields.
std::vector<std::uint8_t> boardSettingsToBlock(const BoardSettings& settings);
// Reads a block back; a block of the wrong size gives the defaults. Values
// out of range are brought back into range (a damaged value never reaches
// the renderer).
BoardSettings boardSettingsFromBlock(const std::vector<std::uint8_t>& block);

// Whether a path fits the block (at most 259 bytes).
bool fitsSettingsPath(const std::string& path);

// "Grey Grade" slider position 0..12 to the drawn black stones' grey.
RgbColour greyForGrade(int position);
int gradeForGrey(RgbColour grey);

// A texture index outside the built-in list is reset to 0; true when it was.
bool resetTextureIndexIfOutside(BoardSettings& settings, int textureCount);

}  // namespace vanto
