#pragma once
// "Modify File Associations": a row with a check box per record extension,
// ticked where this program is the handler now. "Select All" ticks every
// row, "Turn over" inverts every row. OK hands back the ticked extensions.

#include <QDialog>
#include <string>
#include <vector>

#include "base/result.h"

class QTableWidget;

namespace vanto::shell {

class FileAssociationsDialog : public QDialog {
    Q_OBJECT
public:
    explicit FileAssociationsDialog(const std::vector<std::string>& associated,
                                    QWidget* parent = nullptr);

    QTableWidget* list() const { return list_; }
    void selectAll();
    void turnOver();
    // In registration order.
    std::vector<std::string> chosen() const;

private:
    QTableWidget* list_ = nullptr;
};

// Writes the chosen associations for the user and refreshes the desktop's
// caches.
Status applyFileAssociations(const std::vector<std::string>& extensions);

}  // namespace vanto::shell
