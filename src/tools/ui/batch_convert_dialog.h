#pragma once
// "Game Record Format Conversion": converts every record file of a folder
// into SGF or NGF files in another folder, on a worker thread, with a
// progress bar and Cancel. The open record is never touched: each file is
// read by the record core on its own.

#include <QDialog>
#include <optional>

#include "tools/batch_convert.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vanto {
class UserPrompt;
}

namespace vanto::tools_ui {

class BackgroundRun;

class BatchConvertDialog : public QDialog {
    Q_OBJECT
public:
    BatchConvertDialog(UserPrompt& prompt, QWidget* parent = nullptr);
    ~BatchConvertDialog() override;

    void setSourceFolder(const QString& folder);
    void setTargetFolder(const QString& folder);
    void setFormatIndex(int index);  // 0 "*.sgf", 1 "*.ngf"
    QString sourceFolder() const;
    QString targetFolder() const;

    // Starts the run (Conversion); false when nothing could start.
    bool startConversion();
    void cancelConversion();
    bool running() const;
    // Blocks until a run in progress has ended (tests, closing).
    void waitForRun();
    const std::optional<Result<tools::BatchReport>>& lastResult() const { return last_; }

protected:
    void reject() override;

private:
    void setBusy(bool busy);
    void runFinished();

    UserPrompt& prompt_;
    QLineEdit* source_;
    QComboBox* format_;
    QLineEdit* target_;
    QPushButton* sourceBrowse_;
    QPushButton* targetBrowse_;
    QProgressBar* progress_;
    QLabel* status_;
    QPushButton* convert_;
    QPushButton* cancel_;
    QPushButton* close_;
    BackgroundRun* run_;
    std::optional<Result<tools::BatchReport>> result_;  // written by the worker
    std::optional<Result<tools::BatchReport>> last_;
};

}  // namespace vanto::tools_ui
