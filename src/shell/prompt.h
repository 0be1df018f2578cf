#pragma once
// Questions the program asks the user. The window answers them with
// message boxes and file dialogs; tests install their own answers.

#include <QString>
#include <QStringList>

class QWidget;

namespace vanto::shell {

class Prompt {
public:
    enum class Answer { Yes, No, Cancel };
    virtual ~Prompt() = default;
    virtual Answer askYesNoCancel(const QString& title, const QString& text) = 0;
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    virtual void inform(const QString& title, const QString& text) = 0;
    // "" when cancelled. `filter` uses Qt's "Name (*.a *.b);;..." form.
    virtual QString openFileName(const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& suggested,
                                 const QString& filter, const QString& defaultSuffix) = 0;
};

// Message boxes and file dialogs over a parent window.
class DialogPrompt : public Prompt {
public:
    explicit DialogPrompt(QWidget* parent) : parent_(parent) {}
    Answer askYesNoCancel(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    QString openFileName(const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& suggested,
                         const QString& filter, const QString& defaultSuffix) override;

private:
    QWidget* parent_;
};

// Turns a filter of the form "Text(*.a;*.b)|*.a;*.b|...||" into Qt's form.
QString qtFileFilter(const QString& pipeFilter);

}  // namespace vanto::shell
