/*
 * Hosts the manual in a text browser whose link handling is taken over by openLink. Relative and
 * local links are resolved against the current page and open in the window when the file exists;
 * other schemes go to DialogHost; failures show in the status bar. goHome and showMissing switch
 * between the manual and a generated notice. missing_ tracks which one is shown and decides the
 * window title and whether Home is enabled. A Retranslator refreshes the toolbar texts and, while
 * the notice is shown, rebuilds it in the new language.
 */
#include "shell/help_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>

#include "base/ui/command_icons.h"
#include "base/ui/dialog_host.h"
#include "base/ui/retranslator.h"

namespace vanto::shell {

namespace {

// "chapter2.html" and file URLs count as pages; a link with another scheme, such as mailto:, does
// not.
bool isPage(const QUrl& url) { return url.isLocalFile() || url.scheme().isEmpty(); }

}  // namespace

QString HelpWindow::defaultTitle() { return tr("VanteloKifuStudio Help"); }

HelpWindow::HelpWindow(const QString& homePath, base_ui::DialogHost& dialogs, QWidget* parent)
    : QMainWindow(parent), homePath_(homePath), dialogs_(dialogs) {
    setObjectName("helpWindow");
    setWindowIcon(base_ui::applicationIcon());
    resize(900, 720);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("helpBrowser");
    // Every link comes here first: pages of the manual open in the window,
    // anything else on the desktop.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    setCentralWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::showTitle);

    QToolBar* bar = addToolBar(QString());
    bar->setObjectName("helpNavigation");
    bar->setMovable(false);
    // Back and Forward start disabled and then follow the browser's history through the two
    // connections below.
    back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString(), browser_,
                           &QTextBrowser::backward);
    back_->setShortcut(QKeySequence::Back);
    forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString(), browser_,
                              &QTextBrowser::forward);
    forward_->setShortcut(QKeySequence::Forward);
    home_ =
        bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QString(), this, &HelpWindow::goHome);
    home_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    // The close action lives on the window, not the toolbar, so it works only through its
    // shortcuts.
    auto* close = new QAction(this);
    close->setShortcuts({QKeySequence::Close, QKeySequence(Qt::Key_Escape)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    // Runs before the retranslator exists; the first title comes from sourceChanged, or from
    // showMissing when the file is absent.
    goHome();
    auto* texts = new base_ui::Retranslator(this);
    texts->add([this, bar, close] {
        bar->setWindowTitle(tr("Navigation"));
        back_->setText(tr("&Back"));
        forward_->setText(tr("&Forward"));
        home_->setText(tr("&Home"));
        close->setText(tr("Close"));
        // The page of the manual says what it says; the program's own texts follow.
        if (missing_) showMissing();
        else showTitle();
    });
}

void HelpWindow::present() {
    // Looks for the manual again, so a file installed after the first miss is picked up.
    if (missing_) goHome();
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void HelpWindow::goHome() {
    // Checked first, so a missing file shows the notice instead of an empty page.
    if (!QFileInfo(homePath_).isFile()) {
        showMissing();
        return;
    }
    missing_ = false;
    // setSource emits sourceChanged, which updates the title through showTitle.
    browser_->setSource(QUrl::fromLocalFile(homePath_));
    home_->setEnabled(true);
}

void HelpWindow::openLink(const QUrl& link) {
    // A message left by an earlier link is cleared before each new one.
    statusBar()->clearMessage();
    if (!isPage(link)) {
        if (!dialogs_.openUrl(link))
            statusBar()->showMessage(tr("No program could open %1").arg(link.toString()));
        return;
    }
    // A link "b.html" followed from "/manual/a.html" resolves to "/manual/b.html".
    const QUrl target = browser_->source().resolved(link);
    // A resolved URL that is not a local file is also reported as a missing page.
    if (!target.isLocalFile() || !QFileInfo(target.toLocalFile()).isFile()) {
        statusBar()->showMessage(
            tr("This page of the manual is missing: %1").arg(QDir::toNativeSeparators(target.toLocalFile())));
        return;
    }
    browser_->setSource(target);
}

// The window itself tells what is wrong: there is nothing else to show.
void HelpWindow::showMissing() {
    missing_ = true;
    // Clearing the history keeps Back from returning to a manual page while the notice is shown.
    browser_->clearHistory();
    // The path is HTML-escaped before it goes into the notice.
    browser_->setHtml(tr("<h2>The user manual is missing</h2>"
                         "<p>It should be the file</p><p><code>%1</code></p>"
                         "<p>Reinstall the program to bring it back; the manual is also the file "
                         "<code>docs/manual/index.html</code> of the program's sources.</p>")
                          .arg(QDir::toNativeSeparators(homePath_).toHtmlEscaped()));
    home_->setEnabled(false);
    showTitle();
}

void HelpWindow::showTitle() {
    // The notice has no document title, and an untitled page also falls back to the default title.
    const QString title = missing_ ? QString() : browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? defaultTitle() : title);
}

}  // namespace vanto::shell
