#pragma once
// A search box's history: the texts searched before, newest first, kept in
// a section of "GoSet.ini" (no file: the box keeps them for this run only).

#include <QString>
#include <filesystem>

class QComboBox;

namespace vanto::library_ui {

// Fills the box from the section and leaves its text empty.
void loadSearchHistory(QComboBox* combo, const std::filesystem::path& goSetIni, const char* section);
// Puts `text` on top of the box's history and writes the history back.
void rememberSearchText(QComboBox* combo, const std::filesystem::path& goSetIni, const char* section,
                        const QString& text);

}  // namespace vanto::library_ui
