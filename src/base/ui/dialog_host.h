#pragma once
// DialogHost: how modal dialogs and context menus are run and web pages
// opened. The program runs them for the user; tests replace the host to
// answer them without an event loop of their own.

#include <QDialog>
#include <QMenu>
#include <QPoint>
#include <QUrl>

namespace vanto::base_ui {

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // The dialog's result (QDialog::Accepted or Rejected).
    virtual int runDialog(QDialog& dialog) { return dialog.exec(); }
    virtual void runMenu(QMenu& menu, const QPoint& globalPosition) { menu.exec(globalPosition); }
    virtual bool openUrl(const QUrl& url);
};

}  // namespace vanto::base_ui
