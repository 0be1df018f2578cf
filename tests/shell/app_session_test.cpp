// Whole-window sessions: the real main window with the board, the editor,
// the tree pane, the comment pane and the record files, driven by keys,
// clicks and the wheel as a player would.

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include "app/ui/app_settings.h"
#include "app/ui/view_settings.h"
#include "base/command_ids.h"
#include "base/ui/text_line.h"
#include "board/board_editor.h"
#include "board/ui/board_controller.h"
#include "board/ui/board_frame.h"
#include "board/ui/board_settings_dialog.h"
#include "board/ui/board_view.h"
#include "record/ui/game_info_dialog.h"
#include "record/ui/tree_pane.h"
#include "record/ui/variation_tree_model.h"
#include "shell/app_frame.h"
#include "shell/app_window.h"
#include "shell/autosave.h"
#include "shell/edit_view.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"
#include "shell/record_io.h"
#include "shell/shell_fakes.h"
#include "shell/view_timer.h"

using namespace vanto;
using namespace vanto::shell;
using namespace vanto::record_ui;
using vanto::board_ui::BoardFrame;
using namespace vanto::app_ui;

namespace {

const QByteArray kGbComment(
    "\xBA\xDA\xC6\xE5\xD5\xE2\xCA\xD6\xC6\xE5\xCA\xC7\xBA\xC3\xCA\xD6\xA3\xAC\xB0\xD7\xC6\xE5"
    "\xD3\xA6\xB8\xC3\xCD\xD1\xCF\xC8\xA1\xA3\xD5\xE2\xC5\xCC\xC6\xE5\xB5\xC4\xB2\xBC\xBE\xD6"
    "\xBA\xDC\xD3\xD0\xD2\xE2\xCB\xBC\xA1\xA3");
const QString kGbText = QString::fromUtf8("黑棋这手棋是好手，白棋应该脱先。这盘棋的布局很有意思。");
const QByteArray kSjisComment(
    "\x8D\x95\x82\xCC\x8D\x44\x8E\xE8\x82\xC5\x82\xB7\x81\x42\x94\x92\x82\xCD\x8E\xE8\x94\xB2"
    "\x82\xAB\x82\xB7\x82\xE9\x82\xD7\x82\xAB\x82\xC5\x82\xB5\x82\xBD\x81\x42\x82\xB1\x82\xCC"
    "\x8C\xE9\x82\xCC\x95\x7A\x90\xCE\x82\xCD\x96\xCA\x94\x92\x82\xA2\x81\x42");
const QString kSjisText = QString::fromUtf8("黒の好手です。白は手抜きするべきでした。この碁の布石は面白い。");

// A 9x9 record: four moves, a comment on the second.
const QByteArray kSmallRecord =
    "(;GM[1]FF[4]CA[UTF-8]SZ[9]PB[Kuro]PW[Shiro]RE[B+R]EV[Evening Cup];B[cc];W[gg]C[A fine reply.]"
    ";B[cg];W[gc])";

QString scratchPath(const QString& name) {
    static QTemporaryDir dir;
    return dir.filePath(name);
}

QString writeScratch(const QString& name, const QByteArray& bytes) {
    const QString path = scratchPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(bytes);
    return path;
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One window as a player sees it, with scripted answers to its questions.
struct Session : test::AppFrame {
    Session() {
        window.resize(1200, 800);
        window.show();
        window.activateWindow();
    }
    ~Session() { app.document().setModifiedFlag(false); }

    BoardEditor& editor() { return app.editor(); }
    board_ui::BoardView* view() { return app.board().frame()->view(); }
    CVariationTree& tree() { return app.tree(); }
    QString comment() { return window.editView()->commentEdit()->toPlainText(); }

    QPoint centre(int x, int y) {
        const CBoardGeometry& g = view()->boardGeometry();
        return {g.centreX(x), g.centreY(y)};
    }
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(view(), button, {}, centre(x, y));
    }
    void wheel(int delta) {
        const QPoint at = centre(5, 5);
        QWheelEvent event(at, view()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &event);
    }
    void key(Qt::Key key) { QTest::keyClick(&window, key); }
    int colourAt(int x, int y) { return app.board().position().colourAt(x, y); }
    int markAt(int x, int y) { return app.board().position().markAt(x, y); }

    // The tree pane's model lists the path to the current item as a model
    // built afresh from the tree does.
    bool modelMatchesTree() {
        VariationTreeModel fresh(tree());
        VariationTreeModel* shown = window.treePane()->model();
        for (ItemHandle item = editor().currentItem(); item != kNoItem; item = tree().parent(item)) {
            const QModelIndex a = fresh.indexOf(item);
            const QModelIndex b = shown->indexOf(item);
            if (a.isValid() != b.isValid() || a.row() != b.row()) return false;
            if (fresh.rowCount(a) != shown->rowCount(b)) return false;
            if (b.isValid() && shown->handleOf(b) != item) return false;
        }
        return true;
    }
};

}  // namespace

class AppSessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("app_session"); }
    void init() { test::clearSettings(); }

    // Open from the command line, step through with keys and the wheel,
    // enter moves in each sub-mode, place marks and labels, delete a
    // branch, save, reopen and compare.
    void replayEditSaveAndReopen() {
        const QString path = writeScratch("evening.sgf", kSmallRecord);
        Session s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        StartRequest request;
        request.recordPath = path.toStdString();
        s.app.startUp(request);

        QCOMPARE(s.window.windowTitle(),
                 QStringLiteral("VanteloKifuStudio 8.74  Kuro VS Shiro  Black wins by resignation  Evening Cup"));
        QVERIFY(s.window.pathPane()->text().endsWith("evening.sgf"));
        QCOMPARE(s.app.document().recentFiles().value(0), QFileInfo(path).absoluteFilePath());
        QCOMPARE(s.editor().viewMode(), ViewMode::Browse);
        QCOMPARE(s.view()->boardGeometry().size(), 9);
        QVERIFY(s.app.board().frame()->barText()->text().contains("Kuro"));

        s.key(Qt::Key_F6);   // the root, then the game item, then the moves
        QTRY_COMPARE(s.tree().kind(s.editor().currentItem()), ItemKind::Game);
        s.key(Qt::Key_F6);
        QTRY_COMPARE(s.editor().movesShown(), 1);
        QCOMPARE(s.colourAt(3, 3), 1);
        s.key(Qt::Key_F6);
        QTRY_COMPARE(s.editor().movesShown(), 2);
        QCOMPARE(s.comment(), QStringLiteral("A fine reply."));
        s.key(Qt::Key_F5);
        QTRY_COMPARE(s.editor().movesShown(), 1);
        QCOMPARE(s.comment(), QString());
        // The arrow keys on the board step along the line.
        QTest::keyClick(s.view(), Qt::Key_Right);
        QTRY_COMPARE(s.editor().movesShown(), 2);
        QTest::keyClick(s.view(), Qt::Key_Left);
        QTRY_COMPARE(s.editor().movesShown(), 1);
        s.key(Qt::Key_F12);
        QTRY_COMPARE(s.editor().movesShown(), 4);
        s.key(Qt::Key_F11);   // the game item: no move yet
        QTRY_COMPARE(s.editor().movesShown(), 0);
        s.wheel(-120);   // toward the user: the next move
        QTRY_COMPARE(s.editor().movesShown(), 1);
        const int afterWheel = 1;
        s.wheel(-120);
        QTRY_COMPARE(s.editor().movesShown(), afterWheel + 1);
        s.wheel(120);
        QTRY_COMPARE(s.editor().movesShown(), afterWheel);

        // Browse mode starts in the Variation sub-mode: a click at move 2
        // starts a variation instead of changing the game.
        s.key(Qt::Key_F12);
        QTRY_COMPARE(s.editor().movesShown(), 4);
        s.key(Qt::Key_F5);
        s.key(Qt::Key_F5);
        QTRY_COMPARE(s.editor().movesShown(), 2);
        const size_t itemsBefore = s.tree().itemCount();
        s.click(5, 5);
        QTRY_COMPARE(s.colourAt(5, 5), 1);
        QVERIFY(s.tree().itemCount() >= itemsBefore + 2);   // a variation item and its move
        QVERIFY(s.app.document().isModified());
        QVERIFY(s.window.windowTitle().startsWith("VanteloKifuStudio 8.74"));
        const ItemHandle variationMove = s.editor().currentItem();
        QCOMPARE(s.tree().kind(s.tree().parent(variationMove)), ItemKind::Variation);
        QVERIFY(s.modelMatchesTree());
        s.click(6, 5);   // the variation goes on (Modify after the first click)
        QTRY_COMPARE(s.colourAt(6, 5), 0);
        QCOMPARE(s.tree().parent(s.editor().currentItem()), s.tree().parent(variationMove));
        QVERIFY(s.modelMatchesTree());

        // Marks and labels on the variation's last move.
        s.window.dispatchCommand(cmd::kAddTriangle);
        QCOMPARE(s.editor().tool(), Tool::Triangle);
        s.click(2, 2);
        QTRY_COMPARE(s.markAt(2, 2), 6);
        // A double click on the mark writes its symbol into the comment,
        // in the record's own character set (UTF-8 here).
        s.window.editView()->commentEdit()->setPlainText("Shape:");
        {
            const QPointF at = s.centre(2, 2);
            QMouseEvent dbl(QEvent::MouseButtonDblClick, at, s.view()->mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(s.view(), &dbl);
        }
        QTRY_COMPARE(s.comment(), QString::fromUtf8("Shape:\u25b2"));
        s.click(2, 2);   // a second click takes it away
        QTRY_COMPARE(s.markAt(2, 2), 2);
        QVERIFY(s.modelMatchesTree());
        s.window.dispatchCommand(cmd::kAddLetter);
        s.click(8, 8);
        QTRY_COMPARE(s.markAt(8, 8), 9);
        QCOMPARE(s.tree().labelOf(s.tree().idOf(s.editor().currentItem())), std::string("A"));
        s.click(8, 7);
        QTRY_COMPARE(s.tree().labelOf(s.tree().idOf(s.editor().currentItem())), std::string("B"));
        s.window.dispatchCommand(cmd::kAddLetter);   // toggles back to moves
        QCOMPARE(s.editor().tool(), Tool::Move);

        // Delete the variation's branch after the question.
        const ItemHandle variation = s.tree().parent(variationMove);
        s.app.tree().select(variation);
        emit s.window.treePane()->itemSelected(variation);
        QTRY_COMPARE(s.editor().currentItem(), variation);
        s.prompt.yesNo.push_back(true);
        s.window.dispatchCommand(cmd::kDeleteNode);
        QTRY_COMPARE(s.tree().itemCount(), itemsBefore);
        QVERIFY(s.modelMatchesTree());

        // Insert mode at move 2 adds a move without touching the rest.
        s.key(Qt::Key_F11);
        s.key(Qt::Key_F6);
        s.key(Qt::Key_F6);
        QTRY_COMPARE(s.editor().movesShown(), 2);
        s.window.dispatchCommand(cmd::kInsertMode);
        QCOMPARE(s.editor().subMode(), SubMode::Insert);
        s.click(1, 9);
        QTRY_COMPARE(s.colourAt(1, 9), 1);
        QCOMPARE(s.tree().itemCount(), itemsBefore + 1);
        QVERIFY(s.modelMatchesTree());

        // Save under a new name, reopen and find the same record.
        const QString saved = scratchPath("saved.sgf");
        s.prompt.saveNames.push_back(saved);
        s.window.dispatchCommand(cmd::kSaveAs);
        QVERIFY(!s.app.document().isModified());
        QCOMPARE(s.app.document().fileName(), saved);
        auto io = makeRecordIo(s.prompt);
        const std::string before = io->sgfText(s.tree());
        QVERIFY(!before.empty());
        s.window.dispatchCommand(cmd::kNew);
        QCOMPARE(s.editor().viewMode(), ViewMode::Normal);
        QVERIFY(s.app.document().openByPath(saved));
        QCOMPARE(io->sgfText(s.tree()), before);
        QCOMPARE(s.app.document().recentFiles().value(0), saved);

        // The recent-file list and a dropped file open records as well.
        s.window.dispatchCommand(cmd::kNew);
        QCOMPARE(s.tree().itemCount(), size_t(2));
        s.window.dispatchCommand(cmd::kRecentFile1);
        QCOMPARE(s.app.document().fileName(), saved);
        QCOMPARE(io->sgfText(s.tree()), before);
        s.window.openDroppedUrls({QUrl::fromLocalFile(path)});
        QCOMPARE(s.app.document().fileName(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(s.editor().viewMode(), ViewMode::Browse);

        // A file no reader takes: the record stays, in the entering mode.
        const size_t shownItems = s.tree().itemCount();
        QVERIFY(!s.app.document().openByPath(writeScratch("junk.sgf", QByteArray(64, '\x01'))));
        QCOMPARE(s.tree().itemCount(), shownItems);
        QCOMPARE(s.editor().viewMode(), ViewMode::Normal);
        QCOMPARE(s.app.document().fileName(), QFileInfo(path).absoluteFilePath());

        // A right click with no tool and the delete option off opens BoardEdit.
        app_ui::ViewOptions options = s.app.settings().options();
        options.rightClickDelete = false;
        s.app.settings().setOptions(options);
        s.click(9, 9, Qt::RightButton);
        QCOMPARE(s.dialogs.menus, QStringList{"BoardEdit"});

        if (qEnvironmentVariableIsSet("VANTO_SHOT")) {
            s.key(Qt::Key_F12);
            s.window.grab().save(qEnvironmentVariable("VANTO_SHOT"));
        }
    }

    // New, edit, the question before discarding, a failed save, the closing question.
    void workIsNeverLost() {
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.app.startUp(StartRequest{});
        QCOMPARE(s.editor().viewMode(), ViewMode::Normal);
        s.click(4, 4);
        QTRY_COMPARE(s.colourAt(4, 4), 1);
        s.click(5, 4);
        QTRY_COMPARE(s.colourAt(5, 4), 0);
        QVERIFY(s.app.document().isModified());

        // Edit Mode: a click after stepping back replaces what followed.
        const size_t items = s.tree().itemCount();
        s.window.dispatchCommand(cmd::kPreviousMove);
        QCOMPARE(s.editor().movesShown(), 1);
        s.click(6, 6);
        QTRY_COMPARE(s.colourAt(6, 6), 0);
        QCOMPARE(s.tree().itemCount(), items);
        s.window.dispatchCommand(cmd::kPreviousMove);
        s.window.dispatchCommand(cmd::kNextMove);
        QCOMPARE(s.colourAt(5, 4), 2);
        QCOMPARE(s.colourAt(6, 6), 0);
        s.window.dispatchCommand(cmd::kPreviousMove);
        s.click(5, 4);   // back to the first reply
        QTRY_COMPARE(s.colourAt(5, 4), 0);

        // The autosave copies the record being edited.
        QVERIFY(s.app.autosave().saveNow());
        const QByteArray copy = readBytes(s.app.autosave().recordPath());
        QVERIFY2(copy.contains("B[dd]") && copy.contains("W[ed]"), copy.constData());

        // Cancel keeps the record.
        s.prompt.yesNoCancel.push_back(UserPrompt::Answer::Cancel);
        s.window.dispatchCommand(cmd::kNew);
        QCOMPARE(s.prompt.asked.value(0), QStringLiteral("Record has been modified, save it or not?"));
        QCOMPARE(s.colourAt(4, 4), 1);

        // Yes with an unwritable target: told, and still modified.
        s.prompt.yesNoCancel.push_back(UserPrompt::Answer::Yes);
        s.prompt.saveNames.push_back("/nonexistent-folder/x/record.sgf");
        s.window.dispatchCommand(cmd::kNew);
        QCOMPARE(s.prompt.informed.value(0),
                 QStringLiteral("Save file failure  \r\nPlease confirm target destination is writable  "));
        QVERIFY(s.app.document().isModified());
        QCOMPARE(s.colourAt(4, 4), 1);

        // Save (Ctrl+S) to an unwritable place says so as well.
        s.prompt.saveNames.push_back("/nonexistent-folder/x/record.sgf");
        s.window.dispatchCommand(cmd::kSave);
        QCOMPARE(s.prompt.informed.size(), 2);
        QVERIFY(s.app.document().isModified());

        // Closing asks; Cancel keeps the window open.
        s.prompt.yesNoCancel.push_back(UserPrompt::Answer::Cancel);
        QVERIFY(!s.window.close());
        QVERIFY(s.window.isVisible());

        // No discards: a new empty record.
        s.prompt.yesNoCancel.push_back(UserPrompt::Answer::No);
        s.window.dispatchCommand(cmd::kNew);
        QCOMPARE(s.colourAt(4, 4), 2);
        QVERIFY(!s.app.document().isModified());
    }

    // Board commands: size, transforms, counting, coordinates, panes.
    void boardCommands() {
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.dialogs.onDialog = [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("boardSize")->setText("13");
            dialog.accept();
            return dialog.result();
        };
        s.window.dispatchCommand(cmd::kBoardSize);
        QCOMPARE(s.view()->boardGeometry().size(), 13);
        QCOMPARE(s.tree().boardSize(), 13);
        s.click(1, 1);
        QTRY_COMPARE(s.colourAt(1, 1), 1);
        s.window.dispatchCommand(cmd::kRotateBoard);
        QTRY_COMPARE(s.colourAt(13, 1), 1);
        QCOMPARE(s.colourAt(1, 1), 2);
        s.window.dispatchCommand(cmd::kHorizontalRotate);
        QTRY_COMPARE(s.colourAt(1, 1), 1);
        s.window.dispatchCommand(cmd::kVerticalRotate);
        QTRY_COMPARE(s.colourAt(1, 13), 1);

        // Counting: the status panes and the comment pane get the count.
        s.window.dispatchCommand(cmd::kCountTerritory);
        QCOMPARE(s.editor().viewMode(), ViewMode::Counting);
        QVERIFY(!s.window.findChild<base_ui::TextLine*>("areaPane")->text().isEmpty());
        QVERIFY(!s.comment().isEmpty());
        s.window.dispatchCommand(cmd::kCountTerritory);
        QCOMPARE(s.editor().viewMode(), ViewMode::Normal);

        const bool coordinates = s.view()->boardSettings().coordinates;
        s.window.dispatchCommand(cmd::kCoordinate);
        QCOMPARE(s.view()->boardSettings().coordinates, !coordinates);
        s.window.dispatchCommand(cmd::kCoordinate);

        // "Set Board...": the dialog's choice reaches the board; Cancel undoes it.
        s.dialogs.onDialog = [](QDialog& dialog) {
            auto* settings = qobject_cast<board_ui::BoardSettingsDialog*>(&dialog);
            if (!settings) return int(QDialog::Rejected);
            settings->chooseBackgroundColour(QColor(10, 20, 30));
            settings->accept();
            return int(QDialog::Accepted);
        };
        s.window.dispatchCommand(cmd::kSetBoard);
        QCOMPARE(s.view()->boardSettings().backgroundColour, (RgbColour{10, 20, 30}));
        s.dialogs.onDialog = [](QDialog& dialog) {
            auto* settings = qobject_cast<board_ui::BoardSettingsDialog*>(&dialog);
            if (!settings) return int(QDialog::Rejected);
            settings->chooseBackgroundColour(QColor(200, 0, 0));
            settings->reject();
            return int(QDialog::Rejected);
        };
        s.window.dispatchCommand(cmd::kSetBoard);
        QCOMPARE(s.view()->boardSettings().backgroundColour, (RgbColour{10, 20, 30}));

        // The bar and the button pane hide through their close buttons, and
        // the board gets the room.
        BoardFrame* frame = s.app.board().frame();
        QTRY_VERIFY(frame->buttonPane()->isVisible());
        const int height = s.view()->height();
        frame->findChild<QToolButton*>("buttonPaneClose")->click();
        QVERIFY(s.app.settings().options().hideButtonPane);
        QTRY_VERIFY(s.view()->height() > height);
        frame->findChild<QToolButton*>("boardBarClose")->click();
        QVERIFY(s.app.settings().options().hideBoardBar);
        QVERIFY(frame->topBar()->isHidden());
        // The Option menu brings them back.
        s.window.refreshCommands();
        auto* paneItem = s.window.findChild<QAction*>("actionButtonPane");
        QVERIFY(paneItem && !paneItem->isChecked());
        paneItem->trigger();
        s.window.findChild<QAction*>("actionBoardBar")->trigger();
        QTRY_VERIFY(frame->buttonPane()->isVisible());
        QVERIFY(frame->topBar()->isVisible());
        QVERIFY(!s.app.settings().options().hideButtonPane);

        // A pane button runs its command.
        frame->paneButton(1070)->click();   // Insert Mode
        QCOMPARE(s.editor().subMode(), SubMode::Insert);
    }

    // The editor and the frame speak of a command's state in one type: what
    // the editor answers reaches menus and buttons unchanged.
    void commandStatesComeFromTheEditor() {
        static_assert(std::is_same_v<vanto::CommandState, vanto::CommandState>);
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.click(3, 3);
        QTRY_COMPARE(s.colourAt(3, 3), 1);
        s.window.dispatchCommand(cmd::kAddTriangle);
        s.window.refreshCommands();
        const int commands[] = {cmd::kInsertMode, cmd::kModifyMode, cmd::kVariationMode,
                                cmd::kAddTriangle, cmd::kAddSquare, cmd::kPreviousMove,
                                cmd::kNextMove,   cmd::kReruriMode, cmd::kCountTerritory};
        for (int id : commands) {
            const std::optional<CommandState> own = s.editor().commandState(id);
            QVERIFY2(own.has_value(), qPrintable(QString::number(id)));
            QCOMPARE(s.window.commandState(id), *own);
            QCOMPARE(s.window.commandAction(id)->isEnabled(), own->enabled);
            QCOMPARE(s.window.commandAction(id)->isChecked(), own->checked);
        }
        QVERIFY(s.window.commandState(cmd::kAddTriangle).checked);
        QVERIFY(!s.window.commandState(cmd::kReruriMode).enabled);   // not in the entering mode
        // An id nobody owns is disabled.
        QCOMPARE(s.window.commandState(4711), CommandState{});
    }

    // "Copy SGF to Clipboard" works in the browse and normal modes only.
    void copySgfOnlyWhileBrowsingOrEntering() {
        const QString path = writeScratch("copy.sgf", kSmallRecord);
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        struct Case {
            const char* what;
            std::function<void()> enter;
            bool enabled;
        };
        const Case cases[] = {
            {"a new record (normal mode)", [&] { s.window.dispatchCommand(cmd::kNew); }, true},
            {"an opened record (browse mode)", [&] { QVERIFY(s.app.document().openByPath(path)); }, true},
            {"counting territory", [&] { s.window.dispatchCommand(cmd::kCountTerritory); }, false},
            {"diagram input", [&] { s.editor().setViewMode(ViewMode::DiagramInput); }, false},
            {"network play", [&] { s.editor().setViewMode(ViewMode::Network); }, false},
        };
        for (const Case& c : cases) {
            s.app.document().openByPath(path);
            c.enter();
            s.window.refreshCommands();
            QVERIFY2(s.window.commandState(cmd::kCopySgfToClipboard).enabled == c.enabled, c.what);
            QCOMPARE(s.window.commandAction(cmd::kCopySgfToClipboard)->isEnabled(), c.enabled);
            QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
            s.window.dispatchCommand(cmd::kCopySgfToClipboard);
            const QString copied = QGuiApplication::clipboard()->text();
            QVERIFY2(copied.startsWith("(;") == c.enabled, qPrintable(QString(c.what) + ": " + copied));
        }
    }

    // Comments in GB2312 and Shift_JIS records read right, a soft line break
    // is no break on screen, and saving without a change keeps their bytes.
    void foreignCharsets_data() {
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("text");
        QTest::newRow("GB2312") << kGbComment << kGbText;
        QTest::newRow("Shift_JIS") << kSjisComment << kSjisText;
        QTest::newRow("soft line break")
            << QByteArray("Black is\\\n strong") << QStringLiteral("Black is strong");
    }
    void foreignCharsets() {
        QFETCH(QByteArray, comment);
        QFETCH(QString, text);
        const QString path = writeScratch(QStringLiteral("charset-%1.sgf").arg(QTest::currentDataTag()),
                                          "(;GM[1]FF[4]SZ[19];B[pd]C[" + comment + "];W[dp])");
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QVERIFY(s.app.document().openByPath(path));
        s.window.dispatchCommand(cmd::kNextMove);
        s.window.dispatchCommand(cmd::kNextMove);
        QTRY_COMPARE(s.comment(), text);
        s.window.dispatchCommand(cmd::kNextMove);
        QTRY_COMPARE(s.comment(), QString());
        s.window.dispatchCommand(cmd::kSave);
        QVERIFY(readBytes(path).contains(comment));
    }

    // Ctrl+Z takes back a click and a typed comment, Ctrl+Y and Ctrl+Shift+Z
    // do them again; the Edit menu names the step, and undoing back to the
    // saved record makes it unmodified.
    void undoAndRedoFromTheKeyboard() {
        const QString path = writeScratch("undo.sgf", kSmallRecord);
        Session s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QVERIFY(s.app.document().openByPath(path));
        s.window.dispatchCommand(cmd::kLastMove);
        s.window.dispatchCommand(cmd::kModifyMode);  // entering: clicks add moves
        const int before = s.editor().movesShown();
        s.view()->setFocus();
        s.click(5, 5);
        QTRY_COMPARE(s.editor().movesShown(), before + 1);
        s.window.editView()->commentEdit()->setFocus();
        s.window.editView()->commentEdit()->setPlainText("Centre.");
        s.view()->setFocus();
        s.window.refreshCommands();
        QAction* undo = s.window.commandAction(cmd::kUndo);
        QVERIFY(undo);
        QTest::keyClick(&s.window, Qt::Key_Z, Qt::ControlModifier);  // the typed comment
        QTRY_COMPARE(s.comment(), QString());
        s.window.refreshCommands();
        QCOMPARE(undo->text(), QStringLiteral("&Undo Placement\tCtrl+Z"));
        QTest::keyClick(&s.window, Qt::Key_Z, Qt::ControlModifier);  // the click
        QTRY_COMPARE(s.editor().movesShown(), before);
        QCOMPARE(s.colourAt(5, 5), kColourEmpty);
        QVERIFY(!s.app.document().isModified());
        QTest::keyClick(&s.window, Qt::Key_Y, Qt::ControlModifier);
        QTRY_COMPARE(s.editor().movesShown(), before + 1);
        QTest::keyClick(&s.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(s.comment(), QStringLiteral("Centre."));
        QVERIFY(s.app.document().isModified());
    }

    // Clipboard copy and paste, Tenuki, Exchange Move, automatic play,
    // a typed comment reaching the saved file.
    void studyTools() {
        const QString path = writeScratch("study.sgf", kSmallRecord);
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QVERIFY(s.app.document().openByPath(path));
        s.window.dispatchCommand(cmd::kCopySgfToClipboard);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.contains("PB[Kuro]"));
        s.window.dispatchCommand(cmd::kNew);
        QCOMPARE(s.tree().itemCount(), size_t(2));
        s.window.dispatchCommand(cmd::kPasteSgf);
        QCOMPARE(s.tree().itemCount(), size_t(6));
        QCOMPARE(s.editor().viewMode(), ViewMode::Browse);
        QVERIFY(s.window.windowTitle().contains("Kuro VS Shiro"));

        // The information dialog from the tree's root: new names reach the
        // title and the bar above the board.
        s.dialogs.onDialog = [](QDialog& dialog) {
            auto* info = qobject_cast<GameInfoDialog*>(&dialog);
            if (!info) return int(QDialog::Rejected);
            info->field("PB")->setText("Hikaru");
            info->accept();
            return int(QDialog::Accepted);
        };
        QTreeView* treeView = s.window.treePane()->treeView();
        const QModelIndex rootIndex = s.window.treePane()->model()->indexOf(s.tree().root());
        emit treeView->doubleClicked(rootIndex);
        QTRY_VERIFY(s.window.windowTitle().contains("Hikaru VS Shiro"));
        QTRY_VERIFY(s.app.board().frame()->barText()->text().contains("Hikaru"));

        // Automatic play: one move per interval (1 s = 10 ticks of the view timer).
        app_ui::ViewOptions options = s.app.settings().options();
        options.autoplayInterval = 1;
        s.app.settings().setOptions(options);
        s.window.dispatchCommand(cmd::kAutomaticPlay);
        QVERIFY(s.editor().autoPlay());
        for (int i = 0; i < 10; ++i) s.app.viewTimer().tick();
        const ItemHandle first = s.editor().currentItem();
        QVERIFY(first != s.tree().root());
        for (int i = 0; i < 10; ++i) s.app.viewTimer().tick();
        QVERIFY(s.editor().currentItem() != first);
        s.window.dispatchCommand(cmd::kAutomaticPlay);
        QVERIFY(!s.editor().autoPlay());

        // To the last move; Tenuki passes, Exchange Move swaps the colour.
        s.key(Qt::Key_F12);
        QTRY_COMPARE(s.editor().movesShown(), 4);
        const int toPlay = s.app.board().position().colourToPlay();
        s.window.dispatchCommand(cmd::kExchangeMove);
        QCOMPARE(s.app.board().position().colourToPlay(), 1 - toPlay);
        s.window.dispatchCommand(cmd::kExchangeMove);
        s.window.dispatchCommand(cmd::kTenuki);
        QCOMPARE(s.app.board().position().colourToPlay(), 1 - toPlay);
        QVERIFY(s.app.document().isModified());

        // A comment typed on the pass is in the saved file.
        s.window.editView()->commentEdit()->setPlainText("Time to think.");
        const QString saved = scratchPath("study-saved.sgf");
        s.prompt.saveNames.push_back(saved);
        s.window.dispatchCommand(cmd::kSave);
        QVERIFY(readBytes(saved).contains("C[Time to think.]"));
        QVERIFY(!s.app.document().isModified());
    }

    // The movement bar's ten-move steps.
    void tenMoveSteps() {
        QByteArray record = "(;GM[1]FF[4]SZ[19]";
        for (int i = 0; i < 30; ++i) {
            record += QByteArray(i % 2 ? ";W[" : ";B[") + char('a' + i % 19) + char('a' + 2 * (i / 19)) + "]";
        }
        record += ")";
        Session s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QVERIFY(s.app.document().openByPath(writeScratch("thirty.sgf", record)));
        // The menus follow on the next turn of the event loop.
        QTRY_VERIFY(s.window.commandAction(cmd::kNextMove)->isEnabled());
        s.key(Qt::Key_F6);
        s.key(Qt::Key_F6);
        QTRY_COMPARE(s.editor().movesShown(), 1);
        QVERIFY(s.window.commandState(cmd::kFastForward).enabled);
        s.window.dispatchCommand(cmd::kFastForward);
        QCOMPARE(s.editor().movesShown(), 11);
        s.app.board().frame()->paneButton(1076)->click();
        QCOMPARE(s.editor().movesShown(), 21);
        s.window.dispatchCommand(cmd::kFastBackward);
        QCOMPARE(s.editor().movesShown(), 11);
        s.window.dispatchCommand(cmd::kFastBackward);
        QCOMPARE(s.editor().movesShown(), 1);
    }

    // The own format and NGF: Save As by extension, reopen.
    void otherFormats() {
        const QString path = writeScratch("formats.sgf", kSmallRecord);
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QVERIFY(s.app.document().openByPath(path));
        const QString vlo = scratchPath("formats.VLO");
        s.prompt.saveNames.push_back(vlo);
        s.window.dispatchCommand(cmd::kSaveAs);
        QCOMPARE(s.app.document().kind(), RecordKind::Vlo);
        QCOMPARE(s.app.document().fileName(), vlo);
        QVERIFY(!readBytes(vlo).startsWith("(;"));

        const QString ngf = scratchPath("formats.ngf");
        s.prompt.saveNames.push_back(ngf);
        s.window.dispatchCommand(cmd::kSaveAsNgf);
        QVERIFY(QFileInfo(ngf).size() > 0);
        QCOMPARE(s.app.document().fileName(), vlo);   // the record stays the VLO file

        QVERIFY(s.app.document().openByPath(vlo));
        QTRY_VERIFY(s.window.commandAction(cmd::kNextMove)->isEnabled());
        s.key(Qt::Key_F6);   // into the game
        s.key(Qt::Key_F6);
        s.key(Qt::Key_F12);
        QTRY_COMPARE(s.editor().movesShown(), 4);
        QCOMPARE(s.colourAt(3, 3), 1);
        QCOMPARE(s.colourAt(7, 7), 0);

        // NGF keeps the main line: the root, the game and the four moves.
        QVERIFY(s.app.document().openByPath(ngf));
        QCOMPARE(s.tree().itemCount(), size_t(6));
        QCOMPARE(s.tree().boardSize(), 9);
        QTRY_VERIFY(s.window.commandAction(cmd::kNextMove)->isEnabled());
        s.key(Qt::Key_F6);
        s.key(Qt::Key_F6);
        s.key(Qt::Key_F12);
        QTRY_COMPARE(s.editor().movesShown(), 4);
        QCOMPARE(s.colourAt(7, 7), 0);
    }

    // Every record of the stress corpus opens in the window and takes the
    // player's input: stepping, the wheel, a click that starts a variation.
    void corpusRecordsOpenAndTakeInput() {
        const QDir corpus(QStringLiteral(VANTO_CORPUS_DIR));
        const QStringList files = corpus.entryList({"*.sgf"}, QDir::Files, QDir::Name);
        if (files.isEmpty()) QSKIP(qPrintable("no .sgf record in " + corpus.absolutePath() + " (missing or empty)"));
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        for (const QString& name : files) {
            QElapsedTimer clock;
            clock.start();
            QVERIFY2(s.app.document().openByPath(corpus.filePath(name)), qPrintable(name));
            QTRY_VERIFY(s.window.commandAction(cmd::kNextMove)->isEnabled());
            s.key(Qt::Key_F6);
            s.key(Qt::Key_F6);
            s.key(Qt::Key_F12);
            s.wheel(120);
            s.wheel(-120);
            const int size = s.view()->boardGeometry().size();
            s.click((size + 1) / 2, (size + 1) / 2);
            s.click(1, 1);
            QVERIFY2(s.tree().isValid(s.editor().currentItem()), qPrintable(name));
            QVERIFY2(s.tree().selection() == s.editor().currentItem(), qPrintable(name));
            if (qEnvironmentVariableIsSet("VANTO_TIMING")) {
                qInfo() << name << clock.elapsed() << "ms" << s.tree().itemCount() << "items";
            }
            s.app.document().setModifiedFlag(false);
        }
    }

    // The node-name box above the board: it shows the current item's name,
    // and the 100 ms timer writes what is typed into the tree.
    // A collection of a 13 and a 9 board: the second game shows on its own
    // board with its own players in the title, its information is edited
    // in the dialog, and saving keeps each game's size and players.
    void eachGameOfACollectionIsItsOwn() {
        const QString path = writeScratch("two.sgf", "(;SZ[13]PB[a]PW[x];B[ee])(;SZ[9]PB[b]PW[y];B[gg])");
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QVERIFY(s.app.document().openByPath(path));
        const ItemHandle second = s.tree().nextSibling(s.tree().firstGame());
        s.editor().selectItem(s.tree().firstChild(s.tree().firstGame()));
        QTRY_COMPARE(s.view()->boardGeometry().size(), 13);
        QVERIFY(s.window.windowTitle().contains("a VS x"));
        s.editor().selectItem(s.tree().firstChild(second));
        QTRY_COMPARE(s.view()->boardGeometry().size(), 9);
        QTRY_VERIFY(s.window.windowTitle().contains("b VS y"));

        s.dialogs.onDialog = [](QDialog& dialog) {
            auto* info = qobject_cast<GameInfoDialog*>(&dialog);
            if (!info) return int(QDialog::Rejected);
            if (info->field("PB")->text() != "b") return int(QDialog::Rejected);
            info->field("PB")->setText("c");
            info->accept();
            return int(QDialog::Accepted);
        };
        s.window.dispatchCommand(cmd::kGameInformation);
        QTRY_VERIFY(s.window.windowTitle().contains("c VS y"));
        s.window.dispatchCommand(cmd::kSave);
        QCOMPARE(readBytes(path),
                 QByteArray("(;SZ[13]FF[4]PB[a]PW[x]CA[UTF-8];B[ee])(;SZ[9]FF[4]PB[c]PW[y]CA[UTF-8];B[gg])"));
    }

    // The keys every Go program has step along the line, the same with the
    // focus on the board or in the variation tree.
    void arrowKeysStepAlongTheLine() {
        const QString path = writeScratch("keys.sgf", "(;SZ[9];B[cc];W[gg](;B[cg];W[gc];B[ee])(;B[gc]))");
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QVERIFY(s.app.document().openByPath(path));
        for (QWidget* focus :
             {static_cast<QWidget*>(s.view()), static_cast<QWidget*>(s.window.treePane()->treeView())}) {
            focus->setFocus();
            s.window.dispatchCommand(cmd::kFirstMove);
            struct Step {
                Qt::Key key;
                int moves;
                int x, y, colour;  // a point and what stands on it
            } steps[] = {
                {Qt::Key_Right, 1, 3, 3, kColourBlack},
                {Qt::Key_Right, 2, 7, 7, kColourWhite},
                {Qt::Key_Right, 3, 3, 7, kColourBlack},
                {Qt::Key_Down, 3, 7, 3, kColourBlack},  // the alternative third move
                {Qt::Key_Down, 3, 7, 3, kColourBlack},  // there is no other
                {Qt::Key_Up, 3, 3, 7, kColourBlack},
                {Qt::Key_End, 5, 5, 5, kColourBlack},
                {Qt::Key_Left, 4, 5, 5, kColourEmpty},
                {Qt::Key_Home, 0, 3, 3, kColourEmpty},
                {Qt::Key_Left, 0, 3, 3, kColourEmpty},
                {Qt::Key_PageDown, 5, 7, 3, kColourWhite},
                {Qt::Key_PageUp, 0, 7, 7, kColourEmpty},
            };
            int n = 0;
            for (const Step& step : steps) {
                QTest::keyClick(focus, step.key);
                const QString where = QStringLiteral("step %1").arg(n++);
                QTRY_VERIFY2(s.editor().movesShown() == step.moves, qPrintable(where));
                QVERIFY2(s.colourAt(step.x, step.y) == step.colour, qPrintable(where));
            }
        }
        // At move 2 the board hints at both third moves, lettered.
        QTest::keyClick(s.view(), Qt::Key_Right);
        QTest::keyClick(s.view(), Qt::Key_Right);
        QTRY_COMPARE(s.view()->renderInput().hints.size(), size_t(2));
        QCOMPARE(s.view()->renderInput().hints[0].point, (Point{3, 7}));
        QCOMPARE(s.view()->renderInput().hints[1].letter, 'B');
        s.window.dispatchCommand(cmd::kNextMoveHints);
        QTRY_VERIFY(s.view()->renderInput().hints.empty());
        QVERIFY(!s.app.settings().options().nextMoveHints);  // remembered
    }

    void nodeNamesAreWrittenBack() {
        const QString path = writeScratch("names.sgf", kSmallRecord);
        Session s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        StartRequest request;
        request.recordPath = path.toStdString();
        s.app.startUp(request);
        QVERIFY(s.app.viewTimer().isActive());
        auto* box = s.window.findChild<QLineEdit*>("nodeNameBox");
        QVERIFY(box);
        QCOMPARE(box->text(), QString());   // the root
        const auto rowText = [&](ItemHandle item) {
            VariationTreeModel* model = s.window.treePane()->model();
            return model->data(model->indexOf(item)).toString();
        };

        s.key(Qt::Key_F6);
        QTRY_COMPARE(s.tree().kind(s.editor().currentItem()), ItemKind::Game);
        const ItemHandle game = s.editor().currentItem();
        QCOMPARE(box->text(), QStringLiteral("Game Record"));
        s.key(Qt::Key_F6);
        QTRY_COMPARE(s.editor().movesShown(), 1);
        const ItemHandle first = s.editor().currentItem();
        QCOMPARE(box->text(), QString());
        QVERIFY(!s.app.document().isModified());

        // Typing names a move: "C7:Joseki", the row follows, the record is modified.
        QTest::keyClicks(box, "Joseki");
        QTRY_COMPARE(s.tree().text(first), std::string("C7:Joseki"));
        QTRY_COMPARE(rowText(first), QStringLiteral("C7:Joseki"));
        QVERIFY(s.app.document().isModified());
        // An emptied box leaves the point text alone.
        box->clear();
        QTRY_COMPARE(s.tree().text(first), std::string("C7"));
        box->setText(QStringLiteral("Joseki"));
        QTRY_COMPARE(s.tree().text(first), std::string("C7:Joseki"));

        // Stepping on shows the next item's name; back again shows the typed one.
        s.key(Qt::Key_F6);
        QTRY_COMPARE(s.editor().movesShown(), 2);
        QCOMPARE(box->text(), QString());
        s.key(Qt::Key_F5);
        QTRY_COMPARE(s.editor().currentItem(), first);
        QCOMPARE(box->text(), QStringLiteral("Joseki"));

        // A name typed just before another item is picked in the tree is kept,
        // even when no timer tick came in between.
        s.app.viewTimer().stop();
        box->setText(QStringLiteral("Opening"));
        QTreeView* treeView = s.window.treePane()->treeView();
        treeView->setCurrentIndex(s.window.treePane()->model()->indexOf(game));
        QTRY_COMPARE(s.editor().currentItem(), game);
        QCOMPARE(s.tree().text(first), std::string("C7:Opening"));
        QCOMPARE(box->text(), QStringLiteral("Game Record"));

        // A game item: an emptied box keeps its text, a typed one renames it.
        box->clear();
        s.app.viewTimer().tick();
        QCOMPARE(s.tree().text(game), std::string("Game Record"));
        box->setText(QStringLiteral("Final"));
        s.app.viewTimer().tick();
        QCOMPARE(s.tree().text(game), std::string("Final"));
        QCOMPARE(rowText(game), QStringLiteral("Final"));
        // The root keeps "Game Information" whatever the box holds.
        s.app.tree().select(s.tree().root());
        emit s.window.treePane()->itemSelected(s.tree().root());
        QTRY_COMPARE(s.editor().currentItem(), s.tree().root());
        QCOMPARE(box->text(), QString());
        box->setText(QStringLiteral("x"));
        s.app.viewTimer().tick();
        QCOMPARE(s.tree().text(s.tree().root()), std::string("Game Information"));

        // Counting mode writes nothing back.
        s.key(Qt::Key_F12);
        QTRY_COMPARE(s.editor().movesShown(), 4);
        const ItemHandle last = s.editor().currentItem();
        const std::string lastText = s.tree().text(last);
        s.window.dispatchCommand(cmd::kCountTerritory);
        QCOMPARE(s.editor().viewMode(), ViewMode::Counting);
        box->setText(QStringLiteral("Counted"));
        s.app.viewTimer().tick();
        QCOMPARE(s.tree().text(last), lastText);
        s.window.dispatchCommand(cmd::kCountTerritory);
        QCOMPARE(s.editor().viewMode(), ViewMode::Browse);
        box->setText(QString());
        s.window.dispatchCommand(cmd::kAddTriangle);
        s.click(1, 1);
        QTRY_COMPARE(s.markAt(1, 1), 6);
        const ItemHandle mark = s.editor().currentItem();
        // In browse mode the mark opens a variation: it is its node's first
        // item and takes the node's name.
        box->setText(QStringLiteral("Mark"));
        s.app.viewTimer().tick();
        QCOMPARE(s.tree().text(mark), std::string("A9:Mark"));
        box->clear();
        s.window.dispatchCommand(cmd::kAddTriangle);

        // The names survive Save and reopening (N[] in the file).
        const QString saved = scratchPath("names-saved.sgf");
        s.prompt.saveNames.push_back(saved);
        s.window.dispatchCommand(cmd::kSaveAs);
        QVERIFY(!s.app.document().isModified());
        const QByteArray bytes = readBytes(saved);
        QVERIFY2(bytes.contains("N[Opening]"), bytes.constData());
        QVERIFY2(bytes.contains("N[Final]"), bytes.constData());
        s.window.dispatchCommand(cmd::kNew);
        QVERIFY(s.app.document().openByPath(saved));
        const ItemHandle game2 = s.tree().firstGame();
        QCOMPARE(s.tree().text(game2), std::string("Final"));
        QCOMPARE(s.tree().text(s.tree().firstChild(game2)), std::string("C7:Opening"));
        QTRY_VERIFY(s.window.commandAction(cmd::kNextMove)->isEnabled());
        s.key(Qt::Key_F6);
        s.key(Qt::Key_F6);
        QTRY_COMPARE(s.editor().movesShown(), 1);
        QCOMPARE(box->text(), QStringLiteral("Opening"));
        QVERIFY(!s.app.document().isModified());
    }

    // Keys that reach the window with no text field focused go to the board
    // (and so to the tree's Up and Down); a text field keeps its keys; a key
    // the tree ignores comes back once and stops.
    void windowKeysReachTheBoard() {
        const QString path = writeScratch("keys.sgf", kSmallRecord);
        Session s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QVERIFY(s.app.document().openByPath(path));
        QTRY_VERIFY(s.window.commandAction(cmd::kNextMove)->isEnabled());
        s.key(Qt::Key_F6);
        s.key(Qt::Key_F6);
        QTRY_COMPARE(s.editor().movesShown(), 1);

        struct KeyCounter : QObject {
            int seen = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::KeyPress &&
                    static_cast<QKeyEvent*>(event)->key() == Qt::Key_F20) ++seen;
                return false;
            }
        } counter;
        QTreeView* tree = s.window.treePane()->treeView();
        tree->installEventFilter(&counter);

        struct Case {
            const char* what;
            QWidget* focus;     // nullptr: nothing has the focus
            bool boardTakesKeys;
        };
        QWidget* toolButton = s.window.toolBars().value(0)->widgetForAction(
            s.window.commandAction(cmd::kNew));
        toolButton->setFocusPolicy(Qt::StrongFocus);
        const Case cases[] = {
            {"no focus", nullptr, true},
            {"a toolbar button", toolButton, true},
            {"the comment pane", s.window.editView()->commentEdit(), false},
            {"the node-name box", s.window.findChild<QLineEdit*>("nodeNameBox"), false},
        };
        for (const Case& c : cases) {
            if (c.focus) {
                c.focus->setFocus();
                QTRY_COMPARE(QApplication::focusWidget(), c.focus);
            } else if (QWidget* focused = QApplication::focusWidget()) {
                focused->clearFocus();
                QTRY_VERIFY(!QApplication::focusWidget());
            }
            const int before = s.editor().movesShown();
            QTest::keyClick(&s.window, Qt::Key_Right);
            QTRY_COMPARE(s.editor().movesShown(), c.boardTakesKeys ? before + 1 : before);
            QTest::keyClick(&s.window, Qt::Key_Left);
            QTRY_COMPARE(s.editor().movesShown(), before);
            counter.seen = 0;
            QTest::keyClick(&s.window, Qt::Key_F20);   // the tree has no use for it
            QCOMPARE(counter.seen, c.boardTakesKeys ? 1 : 0);
            QCOMPARE(s.editor().movesShown(), before);
        }
        // With the focus in the tree a key it ignores is not sent round again.
        tree->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));
        counter.seen = 0;
        QTest::keyClick(tree, Qt::Key_F20);
        QCOMPARE(counter.seen, 1);
        tree->removeEventFilter(&counter);
    }

    // Toolbars hidden in one run stay hidden in the next.
    void toolBarStateSurvivesRestart() {
        {
            Session s;
            QVERIFY(QTest::qWaitForWindowExposed(&s.window));
            auto* bar = s.window.findChild<QToolBar*>(s.window.toolBars().value(1)->objectName());
            QVERIFY(bar);
            bar->hide();
            QVERIFY(s.window.close());
        }
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QVERIFY(s.window.toolBars().value(1)->isHidden());
        QVERIFY(!s.window.toolBars().value(0)->isHidden());
    }
};

QTEST_MAIN(AppSessionTest)
#include "app_session_test.moc"
