/*
 * Converts BoardSettings to and from a fixed block of 824 bytes, and holds small helpers for the
 * settings dialog. boardSettingsToBlock runs BlockWriter over a zeroed buffer and puts each field
 * at a fixed offset. boardSettingsFromBlock runs BlockReader over the same offsets and brings most
 * values back into range. Integers take four bytes, lowest byte first. Colours take three bytes of
 * a four-byte slot, so the gaps stay zero. The grey-grade helpers turn a slider position into a
 * grey with equal components, and turn a grey back into a position.
 */
#include "board/board_settings.h"

#include <algorithm>
#include <cstring>

namespace vanto {

namespace {

// Offsets of the block's fields.
constexpr std::size_t kBoardColourAt = 0;
constexpr std::size_t kBackgroundAt = 4;
constexpr std::size_t kGreyAt = 8;
constexpr std::size_t kBoardTypeAt = 12;
constexpr std::size_t kTextureAt = 16;
constexpr std::size_t kStoneTypeAt = 20;
constexpr std::size_t kAdjustmentAt = 24;
constexpr std::size_t kStyleAt = 28;
constexpr std::size_t kBlackFileAt = 32;
constexpr std::size_t kWhiteFileAt = kBlackFileAt + kSettingsPathCapacity;
constexpr std::size_t kBoardFileAt = kWhiteFileAt + kSettingsPathCapacity;
// Three paths of 260 bytes start at offset 32 and end at 32 + 780 = 812, where the flag bytes
// begin.
constexpr std::size_t kFlagsAt = kBoardFileAt + kSettingsPathCapacity;  // 812
constexpr std::size_t kGreyStepAt = 820;
// The build fails if the capacity or the offsets change so that the grey step no longer ends
// exactly at the block size.
static_assert(kGreyStepAt + 4 == kBoardSettingsBlockSize);

class BlockWriter {
public:
    // The buffer starts all zero, so every byte that no setter touches stays zero: the fourth
    // colour byte, byte 815 and the tail of each path.
    BlockWriter() : bytes_(kBoardSettingsBlockSize, 0) {}
    void colour(std::size_t at, RgbColour c) {
        bytes_[at] = c.red;
        bytes_[at + 1] = c.green;
        bytes_[at + 2] = c.blue;
    }
    void integer(std::size_t at, int value) {
        const auto v = static_cast<std::uint32_t>(value);
        // Lowest byte first: 5 becomes 05 00 00 00. A negative value keeps its two's-complement
        // bits, so -1 becomes FF FF FF FF and reads back as -1.
        for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void text(std::size_t at, const std::string& s) {
        // At most 259 bytes are copied, so the zero left from construction always ends the path
        // inside its 260 bytes. A longer path is cut short, which a caller can detect beforehand
        // with fitsSettingsPath.
        const std::size_t n = std::min(s.size(), kSettingsPathCapacity - 1);
        std::memcpy(bytes_.data() + at, s.data(), n);
    }
    void byte(std::size_t at, std::uint8_t b) { bytes_[at] = b; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

class BlockReader {
public:
    // The reader keeps a reference, so the block must outlive the reader.
    explicit BlockReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    RgbColour colour(std::size_t at) const { return {bytes_[at], bytes_[at + 1], bytes_[at + 2]}; }
    int integer(std::size_t at) const {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(bytes_[at + i]) << (8 * i);
        return static_cast<int>(v);
    }
    std::string text(std::size_t at) const {
        const char* begin = reinterpret_cast<const char*>(bytes_.data() + at);
        // The scan stops at the first zero within 259 bytes; if there is none, all 259 bytes are
        // taken.
        const auto n = static_cast<std::size_t>(
            std::find(begin, begin + kSettingsPathCapacity - 1, '\0') - begin);
        return std::string(begin, n);
    }
    std::uint8_t byte(std::size_t at) const { return bytes_[at]; }

private:
    const std::vector<std::uint8_t>& bytes_;
};

template <typename Enum>
Enum enumInRange(int value, Enum fallback, int last) {
    // Any value outside 0..last gives the fallback: with last 2, a stored 3 or -1 gives the
    // fallback.
    return value >= 0 && value <= last ? static_cast<Enum>(value) : fallback;
}

}  // namespace

void resetToDialogDefaults(BoardSettings& s) {
    // A default-constructed value supplies the first-run board colour, so that colour is defined
    // in one place.
    const BoardSettings first;
    s.lines3d = false;
    s.coordinates = false;
    s.boardColour = first.boardColour;
    s.backgroundColour = {160, 160, 160};
    s.boardType = BoardSurface::kBuiltInTexture;
    s.textureIndex = 0;
    s.stoneType = StoneKind::kBuiltInImages;
    s.stoneStyle = 0;
    s.stoneSizeAdjustment = 0;
    s.blackStoneGrey = {0, 0, 0};
    s.wideLines = false;
    // The custom paths, greyGradeStep and languageByte are not touched.
    s.bigBoard = true;
}

std::vector<std::uint8_t> boardSettingsToBlock(const BoardSettings& s) {
    BlockWriter w;
    w.colour(kBoardColourAt, s.boardColour);
    w.colour(kBackgroundAt, s.backgroundColour);
    w.colour(kGreyAt, s.blackStoneGrey);
    w.integer(kBoardTypeAt, static_cast<int>(s.boardType));
    w.integer(kTextureAt, s.textureIndex);
    w.integer(kStoneTypeAt, static_cast<int>(s.stoneType));
    w.integer(kAdjustmentAt, s.stoneSizeAdjustment);
    w.integer(kStyleAt, s.stoneStyle);
    w.text(kBlackFileAt, s.customBlackStoneFile);
    w.text(kWhiteFileAt, s.customWhiteStoneFile);
    w.text(kBoardFileAt, s.customBoardFile);
    w.byte(kFlagsAt, s.lines3d);
    w.byte(kFlagsAt + 1, s.coordinates);
    w.byte(kFlagsAt + 2, s.languageByte);
    w.byte(kFlagsAt + 4, s.wideLines);
    w.byte(kFlagsAt + 5, s.bigBoard);
    w.integer(kGreyStepAt, s.greyGradeStep);
    return w.take();
}

BoardSettings boardSettingsFromBlock(const std::vector<std::uint8_t>& block) {
    BoardSettings s;
    // Any other size, including an empty block, gives the defaults unchanged.
    if (block.size() != kBoardSettingsBlockSize) return s;
    const BlockReader r(block);
    s.boardColour = r.colour(kBoardColourAt);
    s.backgroundColour = r.colour(kBackgroundAt);
    const RgbColour grey = r.colour(kGreyAt);
    // Only the red byte is read, so the stone grey always has equal components.
    s.blackStoneGrey = {grey.red, grey.red, grey.red};
    s.boardType = enumInRange(r.integer(kBoardTypeAt), BoardSurface::kBuiltInTexture, 2);
    // A negative index becomes 0; an index past the texture list is left for
    // resetTextureIndexIfOutside.
    s.textureIndex = std::max(r.integer(kTextureAt), 0);
    s.stoneType = enumInRange(r.integer(kStoneTypeAt), StoneKind::kBuiltInImages, 2);
    s.stoneSizeAdjustment = std::clamp(r.integer(kAdjustmentAt), 0, 10);
    s.stoneStyle = std::clamp(r.integer(kStyleAt), 0, 1);
    s.customBlackStoneFile = r.text(kBlackFileAt);
    s.customWhiteStoneFile = r.text(kWhiteFileAt);
    s.customBoardFile = r.text(kBoardFileAt);
    s.lines3d = r.byte(kFlagsAt) != 0;
    s.coordinates = r.byte(kFlagsAt + 1) != 0;
    s.languageByte = r.byte(kFlagsAt + 2);
    s.wideLines = r.byte(kFlagsAt + 4) != 0;
    s.bigBoard = r.byte(kFlagsAt + 5) != 0;
    s.greyGradeStep = r.integer(kGreyStepAt);
    return s;
}

bool fitsSettingsPath(const std::string& path) { return path.size() < kSettingsPathCapacity; }

RgbColour greyForGrade(int position) {
    // Each step adds 20, so position 5 gives 100. The modulo wraps, so 13 would give 260 % 256 =
    // 4.
    const auto v = static_cast<std::uint8_t>((position * 20) % 256);
    return {v, v, v};
}

// Only the red component is used: red 100 gives 5, and any red of 240 or more gives 12.
int gradeForGrey(RgbColour grey) { return std::clamp(grey.red / 20, 0, 12); }

bool resetTextureIndexIfOutside(BoardSettings& settings, int textureCount) {
    // With textureCount 0, every index, even 0, is reset and true is returned.
    if (settings.textureIndex >= 0 && settings.textureIndex < textureCount) return false;
    settings.textureIndex = 0;
    return true;
}

}  // namespace vanto
