/*
 * Tests the help window that F1 opens on the manual in the resource folder. Each test builds a
 * Frame, whose pressF1 sends F1 to the main window and returns the HelpWindow child it finds, so
 * repeated presses can be compared by pointer. ResourceFolder points VANTO_RESOURCE_DIR at a
 * temporary folder for its lifetime, and writeManual fills that folder with a two-page manual and
 * a picture. titleOf reads a page's title so it can be compared with the window. clickText follows
 * a link by clicking it, as a reader would. Qt Test runs initTestCase once and init before each
 * test.
 */
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include "app/ui/app_paths.h"
#include "base/command_ids.h"
#include "shell/app_frame.h"
#include "shell/app_window.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;

namespace {

struct Frame : test::AppFrame {
    // The window is shown at construction so that pressF1 can activate it.
    Frame() { window.show(); }
    // F1 in the main window, as the user presses it there.
    HelpWindow* pressF1() {
        // A shortcut whose context is the window fires only while that window is active, so
        // activate it first; if it never becomes active, null is returned and the caller's QVERIFY
        // fails instead of the key going nowhere.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) return nullptr;
        QTest::keyClick(&window, Qt::Key_F1);
        // The help window is looked up as a child of the main window, so a press that reuses an
        // existing window returns the same pointer as before.
        return window.findChild<HelpWindow*>();
    }
};

// The resource folder is another one while it lives.
class ResourceFolder {
public:
    // The earlier value is read before it is overwritten so that the destructor can put it back.
    explicit ResourceFolder(const QString& path) : before_(qgetenv("VANTO_RESOURCE_DIR")) {
        qputenv("VANTO_RESOURCE_DIR", path.toLocal8Bit());
    }
    ~ResourceFolder() {
        // qgetenv gives an empty array both for an unset variable and for one set to empty, so
        // either case leaves the variable unset afterwards.
        if (before_.isEmpty()) qunsetenv("VANTO_RESOURCE_DIR");
        else qputenv("VANTO_RESOURCE_DIR", before_);
    }
    // Copying is deleted so that only one object restores the variable.
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

private:
    QByteArray before_;
};

// Gives true only when the file opened and every byte was written; opening WriteOnly creates the
// file or truncates it.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small manual of two pages and a picture.
bool writeManual(const QString& folder) {
    // One mkpath call makes both manual and manual/images; its result is not checked, but
    // picture.save below fails if the folder is missing.
    QDir().mkpath(folder + "/manual/images");
    // The 24 by 16 size is checked again once the picture has been loaded into the browser.
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The && chain stops at the first failure. index.html uses relative links to the picture and
    // to moves.html plus one web link, and moves.html links back to index.html.
    return picture.save(folder + "/manual/images/board.png") &&
           writeFile(folder + "/manual/index.html",
                     "<html><head><title>Little Manual</title></head><body>"
                     "<h1>Little Manual</h1><p><img src=\"images/board.png\" alt=\"a board\"></p>"
                     "<p>Read <a href=\"moves.html\">the page on moves</a> next,"
                     " or <a href=\"https://example.org/go\">the web</a>.</p></body></html>") &&
           writeFile(folder + "/manual/moves.html",
                     "<html><head><title>Moves</title></head><body><h1>Moves</h1>"
                     "<p>Back to <a href=\"index.html\">the start</a>.</p></body></html>");
}

// A plain text search: 7 is the length of "<title>". For "<html><head><title>Little
// Manual</title>", "<title>" sits at 12, so start is 19, "</title>" is at 32, and mid(19, 13)
// gives "Little Manual". A file that cannot be read yields an empty string.
QString titleOf(const QString& htmlPath) {
    QFile file(htmlPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    const int start = text.indexOf("<title>") + 7;
    return text.mid(start, text.indexOf("</title>") - start);
}

// Clicks the middle of the first occurrence of `text` in the browser.
bool clickText(QTextBrowser* browser, const QString& text) {
    // find returns a cursor that selects the first match, or a null cursor when there is none.
    QTextCursor found = browser->document()->find(text);
    if (found.isNull()) return false;
    // The cursor collapses to the middle of the match so the click lands inside the link and not
    // on its edge.
    found.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    browser->ensureCursorVisible();
    // cursorRect is in viewport coordinates, which is where the mouse events are sent.
    const QPoint at = browser->cursorRect(found).center();
    // The pointer moves over the link before the click, so the browser sees it hover there first.
    QTest::mouseMove(browser->viewport(), at);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    return true;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("help_window"); }
    void init() { test::clearSettings(); }

    // F1 shows the manual beside the executable in a window of the program,
    // pictures and all; nothing goes to the desktop. F1 again brings the same
    // window back.
    void f1ShowsTheShippedManual() {
        Frame frame;
        HelpWindow* help = frame.pressF1();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // The title is read from the shipped file so that the test holds whatever the manual is
        // called.
        const QString manual = app_ui::resourcePath("manual/index.html");
        const QString title = titleOf(manual);
        QVERIFY(!title.isEmpty());
        QCOMPARE(help->windowTitle(), title);
        QCOMPARE(help->browser()->documentTitle(), title);
        QCOMPARE(help->browser()->source(), QUrl::fromLocalFile(manual));
        QVERIFY(!help->manualMissing());
        // The fake dialogs record every URL handed to the desktop, and none may have been handed
        // over.
        QVERIFY(frame.dialogs.urls.isEmpty());
        // The relative picture URL is looked up in the document's resources, which were filled
        // when the page was loaded.
        const QVariant picture = help->browser()->document()->resource(QTextDocument::ImageResource,
                                                                       QUrl("images/main-window.png"));
        // The resource may come back either as encoded bytes or as a QImage, so a valid image in
        // either form passes.
        QVERIFY(!QImage::fromData(picture.toByteArray()).isNull() || !picture.value<QImage>().isNull());
        // Its contents lead to the sections, and Back returns to the top.
        help->openLink(QUrl("#keys"));
        // A fragment link stays on the same page and changes only the fragment of the source.
        QCOMPARE(help->browser()->source().fragment(), QStringLiteral("keys"));
        QVERIFY(help->backAction()->isEnabled());
        help->backAction()->trigger();
        QCOMPARE(help->browser()->source(), QUrl::fromLocalFile(manual));

        help->close();
        // Pressing F1 again reuses the closed window rather than building a second one, as the
        // count below confirms.
        QCOMPARE(frame.pressF1(), help);
        QVERIFY(help->isVisible());
        QCOMPARE(frame.window.findChildren<HelpWindow*>().size(), 1);
        // So does Help > Contents.
        help->close();
        frame.window.commandAction(cmd::kHelp)->trigger();
        QVERIFY(help->isVisible());
        // And the manual's link in the About box.
        help->close();
        // For the About dialog, every label that holds an anchor emits linkActivated with its
        // text, as if the link had been clicked, and the dialog's own result is returned.
        frame.dialogs.onDialog = [](QDialog& box) {
            for (QLabel* label : box.findChildren<QLabel*>()) {
                if (label->text().contains("<a ")) emit label->linkActivated(label->text());
            }
            return box.result();
        };
        frame.window.dispatchCommand(cmd::kAbout);
        QVERIFY(help->isVisible());
        QVERIFY(frame.dialogs.urls.isEmpty());

        // Closing the main window closes the manual too.
        frame.window.close();
        QVERIFY(!help->isVisible());
    }

    // Links within the manual are followed in the window, with Back, Forward
    // and Home; web links go to the desktop; a missing page is reported and
    // the page stays.
    void linksAreFollowedInTheWindow() {
        // The objects are destroyed in reverse order, so the environment is restored before the
        // temporary folder is removed.
        QTemporaryDir folder;
        QVERIFY(writeManual(folder.path()));
        ResourceFolder resources(folder.path());
        Frame frame;
        HelpWindow* help = frame.pressF1();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTextBrowser* browser = help->browser();
        QCOMPARE(help->windowTitle(), QStringLiteral("Little Manual"));
        const QVariant picture =
            browser->document()->resource(QTextDocument::ImageResource, QUrl("images/board.png"));
        // As in the other test, the picture is accepted either as a QImage or as bytes to decode.
        const QImage shown = picture.canConvert<QImage>() && !picture.value<QImage>().isNull()
                                 ? picture.value<QImage>()
                                 : QImage::fromData(picture.toByteArray());
        QCOMPARE(shown.size(), QSize(24, 16));
        // Back starts disabled because the first page has no history.
        QVERIFY(!help->backAction()->isEnabled());

        QVERIFY(clickText(browser, "the page on moves"));
        // QTRY because the click's navigation may complete only after events are processed.
        QTRY_COMPARE(help->windowTitle(), QStringLiteral("Moves"));
        QCOMPARE(browser->source(), QUrl::fromLocalFile(folder.filePath("manual/moves.html")));
        QVERIFY(help->backAction()->isEnabled());
        help->backAction()->trigger();
        QCOMPARE(help->windowTitle(), QStringLiteral("Little Manual"));
        help->forwardAction()->trigger();
        QCOMPARE(help->windowTitle(), QStringLiteral("Moves"));
        help->homeAction()->trigger();
        QCOMPARE(help->windowTitle(), QStringLiteral("Little Manual"));

        // F1 again: the same window, where the reader left it.
        help->openLink(QUrl("moves.html"));
        // F1 does not reset the page: the window returns where the reader left it.
        QCOMPARE(frame.pressF1(), help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Moves"));
        help->homeAction()->trigger();

        QVERIFY(clickText(browser, "the web"));
        // The web link is handed to the desktop exactly once and is not loaded in the window.
        QTRY_COMPARE(frame.dialogs.urls.size(), 1);
        QCOMPARE(frame.dialogs.urls.first(), QUrl("https://example.org/go"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Little Manual"));
        // With the desktop's opening of URLs made to fail, the window names the host in its status
        // bar.
        frame.dialogs.urlsOpen = false;
        help->openLink(QUrl("https://example.org/go"));
        QVERIFY(help->statusBar()->currentMessage().contains("example.org"));

        // A link to a page that does not exist leaves the title unchanged and puts the file name
        // in the status bar.
        help->openLink(QUrl("rules.html"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Little Manual"));
        QVERIFY(help->statusBar()->currentMessage().contains("rules.html"));
    }

    // Without the manual the window says so and where it should be; once
    // the manual is there, F1 shows it.
    void missingManualIsToldInTheWindow() {
        // The folder is left empty, so manual/index.html is missing under the redirected resource
        // folder.
        QTemporaryDir folder;
        ResourceFolder resources(folder.path());
        Frame frame;
        HelpWindow* help = frame.pressF1();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->manualMissing());
        const QString text = help->browser()->toPlainText();
        QVERIFY2(text.contains("The user manual is missing"), qPrintable(text));
        // The path in the message uses the platform's native separators.
        QVERIFY(text.contains(QDir::toNativeSeparators(folder.filePath("manual/index.html"))));
        QCOMPARE(help->windowTitle(), HelpWindow::defaultTitle());
        // Home is disabled because there is no manual to go home to.
        QVERIFY(!help->homeAction()->isEnabled());
        QVERIFY(frame.dialogs.urls.isEmpty());

        // Once the manual has been written, F1 on the same window loads it without building a new
        // one.
        QVERIFY(writeManual(folder.path()));
        QCOMPARE(frame.pressF1(), help);
        QVERIFY(!help->manualMissing());
        QCOMPARE(help->windowTitle(), QStringLiteral("Little Manual"));
        QVERIFY(help->homeAction()->isEnabled());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
