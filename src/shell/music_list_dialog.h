#pragma once
// "Select Music": the play list of the background music, files added,
// removed and reordered by the user.

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace vanto::shell {

class MusicListDialog : public QDialog {
    Q_OBJECT
public:
    explicit MusicListDialog(const QStringList& files, QWidget* parent = nullptr);

    QStringList files() const;
    void addFiles(const QStringList& files);
    void removeSelected();

private:
    QListWidget* list_;
};

}  // namespace vanto::shell
