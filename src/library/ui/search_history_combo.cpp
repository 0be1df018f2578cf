/*
 * Keeps a search box's history in step with a section of GoSetIni. Loading fills the box from the
 * section and leaves no entry current. Remembering rebuilds the box's items with the new text on
 * top and writes them back. With an empty ini path, only the box changes.
 */
#include "library/ui/search_history_combo.h"

#include <QComboBox>
#include <string>
#include <vector>

#include "app/go_set_ini.h"
#include "base/ui/qt_text.h"
#include "library/search_history.h"

namespace vanto::library_ui {

using base_ui::fromUtf8;
using base_ui::toUtf8;
using library::kSearchHistoryLimit;

void loadSearchHistory(QComboBox* combo, const std::filesystem::path& goSetIni, const char* section) {
    if (goSetIni.empty()) return;
    const GoSetIni ini(goSetIni);
    for (const std::string& entry : ini.readList(section, kSearchHistoryLimit))
        combo->addItem(fromUtf8(entry));
    // With no current item, the box opens blank instead of showing the newest entry.
    combo->setCurrentIndex(-1);
    combo->setEditText({});
}

void rememberSearchText(QComboBox* combo, const std::filesystem::path& goSetIni, const char* section,
                        const QString& text) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo->count(); ++i) entries.push_back(toUtf8(combo->itemText(i)));
    entries = library::withSearchTextOnTop(entries, toUtf8(text));
    // The box is refilled from the reordered list, not edited in place. clear() also empties the
    // edit text, so the searched text is put back afterwards.
    combo->clear();
    for (const std::string& e : entries) combo->addItem(fromUtf8(e));
    combo->setEditText(text);
    if (goSetIni.empty()) return;
    GoSetIni ini(goSetIni);
    ini.writeList(section, entries, kSearchHistoryLimit);
    (void)ini.save();
}

}  // namespace vanto::library_ui
