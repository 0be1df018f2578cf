#pragma once
// "Information": the 22 text fields of a record's game information. OK
// copies all 22 back into the GameInfo; Cancel changes nothing. Texts are
// shown and stored through the record's character set.

#include <QDialog>
#include <functional>
#include <string>

#include "record/game_info.h"

class QLineEdit;
class QPlainTextEdit;

namespace vanto::record_ui {

class GameInfoDialog : public QDialog {
    Q_OBJECT
public:
    using Decode = std::function<QString(const std::string&)>;
    using Encode = std::function<std::string(const QString&)>;

    // Without codecs the texts are taken as UTF-8.
    GameInfoDialog(GameInfo& info, Decode decode = {}, Encode encode = {},
                   QWidget* parent = nullptr);

    // The edit field of an SGF identifier ("EV"); GC is the multi-line one.
    QLineEdit* field(const char* sgfId) const;
    QPlainTextEdit* backgroundField() const { return background_; }

    // Copies the 22 values into the GameInfo given to the constructor.
    void store() const;

    void accept() override;

private:
    GameInfo& info_;
    Decode decode_;
    Encode encode_;
    QPlainTextEdit* background_ = nullptr;
};

}  // namespace vanto::record_ui
