#pragma once
// "Split SGF": cuts an SGF collection into one file per game, named
// sub file name + number (from 0) + ".sgf", in a chosen folder, on a worker
// thread with a progress bar.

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

class SplitSgfDialog : public QDialog {
    Q_OBJECT
public:
    SplitSgfDialog(UserPrompt& prompt, QWidget* parent = nullptr);
    ~SplitSgfDialog() override;

    // Sets the source and, from it, the sub file name (and the target folder
    // when none is chosen yet: a folder named after the file beside it).
    void setSourceFile(const QString& path);
    void setTargetFolder(const QString& folder);
    void setSubFileName(const QString& name);
    QString sourceFile() const;
    QString targetFolder() const;
    QString subFileName() const;

    bool startSplit();
    bool running() const;
    void waitForRun();
    const std::optional<Result<tools::SplitReport>>& lastResult() const { return last_; }

protected:
    void reject() override;

private:
    void runFinished();

    UserPrompt& prompt_;
    QLineEdit* source_;
    QLineEdit* target_;
    QLineEdit* name_;
    QProgressBar* progress_;
    QPushButton* split_;
    BackgroundRun* run_;
    std::optional<Result<tools::SplitReport>> result_;
    std::optional<Result<tools::SplitReport>> last_;
};

}  // namespace vanto::tools_ui
