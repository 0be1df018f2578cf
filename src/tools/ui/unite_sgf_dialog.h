#pragma once
// "Unite SGF File": joins the SGF files of a folder, each followed by
// CR LF, into one file, on a worker thread, and says "OK" when done.

#include <QDialog>
#include <optional>

#include "tools/sgf_split.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vanto {
class UserPrompt;
}

namespace vanto::tools_ui {

class BackgroundRun;

class UniteSgfDialog : public QDialog {
    Q_OBJECT
public:
    UniteSgfDialog(UserPrompt& prompt, QWidget* parent = nullptr);
    ~UniteSgfDialog() override;

    void setSourceFolder(const QString& folder);
    void setTargetFile(const QString& path);
    QString sourceFolder() const;
    QString targetFile() const;

    bool startUnite();
    bool running() const;
    void waitForRun();
    const std::optional<Result<tools::UniteReport>>& lastResult() const { return last_; }

protected:
    void reject() override;

private:
    void runFinished();

    UserPrompt& prompt_;
    QLineEdit* source_;
    QLineEdit* target_;
    QProgressBar* progress_;
    QPushButton* unite_;
    BackgroundRun* run_;
    std::optional<Result<tools::UniteReport>> result_;
    std::optional<Result<tools::UniteReport>> last_;
};

}  // namespace vanto::tools_ui
