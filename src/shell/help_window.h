#pragma once
// The user manual inside the program (Help > Contents, F1). A text browser
// shows the HTML manual from the resource folder with its pictures; links
// within the manual are followed here, with Back, Forward and Home, and links
// to web pages go to the desktop's browser. One window serves every F1: it
// comes to the front where the reader left it. When the manual is missing
// the window says so and where it was looked for.

#include <QMainWindow>
#include <QString>
#include <QUrl>

class QAction;
class QTextBrowser;

namespace vanto::base_ui {
class DialogHost;
}

namespace vanto::shell {

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // `homePath`: the manual's first page. External links go through `dialogs`.
    HelpWindow(const QString& homePath, base_ui::DialogHost& dialogs, QWidget* parent = nullptr);

    // Shows the window in front; a manual that was missing is looked for again.
    void present();
    // Back to the manual's first page.
    void goHome();
    // A link as a click on it would follow it.
    void openLink(const QUrl& link);

    QTextBrowser* browser() const { return browser_; }
    bool manualMissing() const { return missing_; }
    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }
    QAction* homeAction() const { return home_; }

    static QString defaultTitle();

private:
    void showMissing();
    void showTitle();

    QString homePath_;
    base_ui::DialogHost& dialogs_;
    QTextBrowser* browser_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
    bool missing_ = false;
};

}  // namespace vanto::shell
