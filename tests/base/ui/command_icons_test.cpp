#include <QDir>
#include <QFile>
#include <QSet>
#include <QSvgRenderer>
#include <QToolButton>
#include <QtTest>

#include "base/command_ids.h"
#include "base/ui/command_icons.h"
#include "base/ui/command_table.h"
#include "base/ui/command_host.h"
#include "board/ui/board_frame.h"

using namespace vanto;
using namespace vanto::base_ui;

namespace {

// Pixels of the icon drawn at size x size that are not fully transparent.
int paintedPixels(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
    }
    return painted;
}

QSet<QString> resourceFiles() {
    const QStringList files = QDir(QStringLiteral(":/icons")).entryList(QDir::Files);
    return {files.begin(), files.end()};
}

}  // namespace

class CommandIconsTest : public QObject {
    Q_OBJECT
private slots:
    void everyToolbarButtonHasAPicture() {
        for (const auto& bar : toolbarTable()) {
            for (int id : bar.buttons) {
                if (id == 0) continue;
                const QIcon icon = commandIcon(id);
                QVERIFY2(!icon.isNull(), qPrintable(QStringLiteral("%1: no icon for %2").arg(bar.objectName).arg(id)));
                QVERIFY2(paintedPixels(icon, 16) > 0, qPrintable(QStringLiteral("%1: icon %2 is blank").arg(bar.objectName).arg(id)));
            }
        }
    }

    // The pane shows its tip's initials where a button has no picture: every
    // button, the recent-file, Save As and new-record buttons included, has one.
    void everyPaneButtonShowsAPicture() {
        struct NoCommands : base_ui::CommandHost {
            CommandState commandState(int) const override { return {}; }
            void dispatchCommand(int) override {}
            void requestCommandRefresh() override {}
            QAction* commandAction(int) const override { return nullptr; }
        } commands;
        board_ui::BoardFrame frame(commands);
        for (int id = board_ui::BoardFrame::kFirstButton; id <= board_ui::BoardFrame::kLastButton; ++id) {
            const QToolButton* button = frame.paneButton(id);
            QVERIFY2(button, qPrintable(QStringLiteral("no pane button %1").arg(id)));
            QVERIFY2(!button->icon().isNull(), qPrintable(QStringLiteral("pane button %1 shows \"%2\"").arg(id).arg(button->text())));
            QVERIFY2(paintedPixels(button->icon(), 16) > 0, qPrintable(QStringLiteral("pane button %1 is blank").arg(id)));
        }
    }

    void commandsWithoutAPictureGetANullIcon() {
        for (int id : {0, -1, int(cmd::kRecentFile1), int(cmd::kHelp), int(cmd::kBoardKeyLeft)}) {
            QVERIFY2(commandIcon(id).isNull(), qPrintable(QString::number(id)));
        }
    }

    // Each file is a valid SVG on the 32 x 32 canvas and draws something at
    // every size the toolbars and the pane use.
    void everyPictureRenders() {
        const QSet<QString> files = resourceFiles();
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            const QString path = QStringLiteral(":/icons/") + file;
            QSvgRenderer renderer(path);
            QVERIFY2(renderer.isValid(), qPrintable(path));
            QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 32, 32));
            const QIcon icon(path);
            for (int size : {16, 24, 32}) {
                QCOMPARE(icon.pixmap(size, size).size(), QSize(size, size));
                QVERIFY2(paintedPixels(icon, size) > size, qPrintable(QStringLiteral("%1 at %2").arg(path).arg(size)));
            }
        }
    }

    // No name in the table without its file, and no file that nothing uses.
    void tableAndFilesMatch() {
        QSet<QString> used{QString::fromLatin1(kApplicationIconName) + QStringLiteral(".svg")};
        for (const auto& entry : commandIconNames()) {
            QVERIFY2(QFile::exists(iconResourcePath(entry.name)), entry.name);
            used.insert(QString::fromLatin1(entry.name) + QStringLiteral(".svg"));
        }
        const QSet<QString> files = resourceFiles();
        const QSet<QString> orphans = files - used;
        QVERIFY2(orphans.isEmpty(), qPrintable(QStringLiteral("unused: ") + QStringList(orphans.begin(), orphans.end()).join(' ')));
        QCOMPARE(files, used);
    }

    void applicationIconRendersAt64() {
        const QIcon icon = applicationIcon();
        QVERIFY(!icon.isNull());
        const QPixmap pixmap = icon.pixmap(64, 64);
        QCOMPARE(pixmap.size(), QSize(64, 64));
        // Board all over, a black stone above left, a white one below right.
        const QImage image = pixmap.toImage();
        QCOMPARE(paintedPixels(icon, 64), 64 * 64);
        QVERIFY(qGray(image.pixel(24, 24)) < 60);
        QVERIFY(qGray(image.pixel(40, 40)) > 200);
    }
};

QTEST_MAIN(CommandIconsTest)
#include "command_icons_test.moc"
