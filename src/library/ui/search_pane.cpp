/*
 * Builds the search pane shared by both sides of the library window. The pane has two editable
 * history boxes, an Exact Match check and two Search buttons, and their texts are set again on
 * each language change. It also holds the load and remember helpers that move a box's history to
 * and from a GoSetIni section. The caller wires the buttons and loads the histories.
 */
#include "library/ui/search_pane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "app/go_set_ini.h"
#include "base/ui/qt_text.h"
#include "base/ui/retranslator.h"
#include "library/search_history.h"

namespace vanto::library_ui {

using base_ui::fromUtf8;
using base_ui::toUtf8;
using library::kSearchHistoryLimit;

SearchPane makeSearchPane(const char* firstLabel, const char* firstName, const char* secondLabel,
                          const char* secondName) {
    // NoInsert keeps Return from adding the typed text, so entries reach a box only through
    // rememberSearchText. maxCount caps the box at the same kSearchHistoryLimit the section is
    // read with.
    const auto combo = [](const char* name) {
        auto* box = new QComboBox;
        box->setEditable(true);
        box->setObjectName(name);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxCount(static_cast<int>(kSearchHistoryLimit));
        return box;
    };
    SearchPane p;
    p.pane = new QWidget;
    auto* layout = new QVBoxLayout(p.pane);
    p.first = combo(firstName);
    p.second = combo(secondName);
    p.exact = new QCheckBox;
    p.firstSearch = new QPushButton;
    p.secondSearch = new QPushButton;
    auto* first = new QLabel;
    auto* second = new QLabel;
    layout->addWidget(first);
    layout->addWidget(p.first);
    // Exact Match sits beside the first Search button, since only the first search uses it.
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(p.exact);
    firstRow->addWidget(p.firstSearch);
    layout->addLayout(firstRow);
    layout->addWidget(second);
    layout->addWidget(p.second);
    layout->addWidget(p.secondSearch);
    layout->addStretch(1);
    auto* texts = new base_ui::Retranslator(p.pane);
    // The lambda captures the pane's pointers and the label strings by value. The labels are const
    // char* and are translated on every call, so they must outlive the pane, as QT_TRANSLATE_NOOP
    // literals do.
    texts->add([p, first, second, firstLabel, secondLabel] {
        first->setText(QCoreApplication::translate("SearchPane", firstLabel));
        second->setText(QCoreApplication::translate("SearchPane", secondLabel));
        p.exact->setText(QCoreApplication::translate("SearchPane", "Exact Match"));
        p.firstSearch->setText(QCoreApplication::translate("SearchPane", "Search"));
        p.secondSearch->setText(QCoreApplication::translate("SearchPane", "Search"));
    });
    return p;
}

// An empty ini path leaves the box empty, so the history lasts for this run only.
void loadSearchHistory(QComboBox* combo, const std::filesystem::path& goSetIni, const char* section) {
    if (goSetIni.empty()) return;
    const GoSetIni ini(goSetIni);
    for (const std::string& entry : ini.readList(section, kSearchHistoryLimit))
        combo->addItem(fromUtf8(entry));
    combo->setCurrentIndex(-1);
    combo->setEditText({});
}

void rememberSearchText(QComboBox* combo, const std::filesystem::path& goSetIni, const char* section,
                        const QString& text) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo->count(); ++i) entries.push_back(toUtf8(combo->itemText(i)));
    // The box's current items, newest first, are reordered with the new text on top. The result
    // becomes both the new box contents and what is written to the section.
    entries = library::withSearchTextOnTop(entries, toUtf8(text));
    combo->clear();
    for (const std::string& e : entries) combo->addItem(fromUtf8(e));
    combo->setEditText(text);
    if (goSetIni.empty()) return;
    GoSetIni ini(goSetIni);
    ini.writeList(section, entries, kSearchHistoryLimit);
    (void)ini.save();
}

}  // namespace vanto::library_ui
