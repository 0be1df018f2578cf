/*
 * Keeps the board settings between runs as one byte block under a single QSettings key. Loading
 * accepts only a value whose length is exactly kBoardSettingsBlockSize and otherwise falls back to
 * a default BoardSettings.
 */
#include "board/ui/board_settings_store.h"

#include <QByteArray>
#include <QSettings>

#include "base/app_title.h"

namespace vanto::board_ui {

namespace {

constexpr char kKey[] = "Settings/BoardType";

}  // namespace

BoardSettings loadBoardSettings(bool* missing) {
    QSettings settings(kOrganisation, kApplication);
    const QVariant value = settings.value(kKey);
    const QByteArray bytes = value.toByteArray();
    // A missing key, a value of the wrong type or a block of any other length all count as
    // unusable.
    const bool usable = value.isValid() && bytes.size() == int(kBoardSettingsBlockSize);
    if (missing) *missing = !usable;
    if (!usable) return BoardSettings{};
    return boardSettingsFromBlock(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void storeBoardSettings(const BoardSettings& s) {
    const auto block = boardSettingsToBlock(s);
    QSettings settings(kOrganisation, kApplication);
    settings.setValue(kKey, QByteArray(reinterpret_cast<const char*>(block.data()), qsizetype(block.size())));
}

}  // namespace vanto::board_ui
