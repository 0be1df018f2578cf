/*
 * Runs the program's own record reading and saving on real files and checks what survives. A
 * record in a legacy Chinese encoding must be detected, must put its player names into the window
 * title, and must save back with its original bytes. The test also writes the same record in the
 * Vlo kind and reads it back, and turns every corpus file that reads into item models under Qt's
 * model tester. Settings are isolated before any test function runs.
 */
#include <QAbstractItemModelTester>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "record/variation_tree.h"
#include "shell/quilvane_doc.h"
#include "shell/record_io.h"
#include "record/ui/variation_tree_model.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;
using namespace vanto::record_ui;

namespace {

// A GB2312 record: "聂卫平" against "马晓春" with a comment on the first move.
const QByteArray kRecord =
    "(;GM[1]FF[4]SZ[19]PB[\xC4\xF4\xCE\xC0\xC6\xBD]PW[\xC2\xED\xCF\xFE\xB4\xBA]RE[B+R]"
    ";B[pd]C[\xBA\xDA\xC6\xE5\xD5\xE2\xCA\xD6\xC6\xE5\xCA\xC7\xBA\xC3\xCA\xD6\xA3\xAC\xB0\xD7"
    "\xC6\xE5\xD3\xA6\xB8\xC3\xCD\xD1\xCF\xC8\xA1\xA3];W[dp];B[pp])";

// Succeeds only when the file opens and every byte of the record is written; a short write counts
// as failure.
bool writeRecord(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kRecord) == kRecord.size();
}

}  // namespace

// The program's own record IO over the record readers and writers.
class RecordIoTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before anything opens QSettings, which isolateSettings requires.
    void initTestCase() { test::isolateSettings("record_io"); }

    void openAndSaveKeepTheRecordsBytes() {
        CVariationTree tree;
        DocumentPosition position;
        BoardEditor editor(tree, position);
        test::FakePrompt prompt;
        auto io = makeRecordIo(prompt);
        QTemporaryDir dir;
        const QString path = dir.filePath("cn.sgf");
        QVERIFY(writeRecord(path));
        // The result carries the kind the reader recognised, or a reason string on failure.
        const Result<RecordKind> read = io->read(path.toStdString(), tree);
        QVERIFY2(read.ok(), read.reason().c_str());
        QCOMPARE(*read, RecordKind::Sgf);

        CQuilvaneDoc doc(editor, *io, prompt);
        QVERIFY(doc.openByPath(path));
        // The record has no CA tag, so the charset is detected from its bytes. GB18030 is the name
        // reported, and it covers GB2312 text.
        QCOMPARE(QString::fromStdString(doc.charset().name()), QStringLiteral("GB18030"));
        QVERIFY(doc.windowTitle().contains(QString::fromUtf8("聂卫平 VS 马晓春")));
        // Saved untouched: the names and the comment keep their GB2312 bytes.
        const QString copy = dir.filePath("copy.sgf");
        prompt.saveNames.push_back(copy);
        // saveAs takes its target from the prompt's queued save name, so no dialog appears.
        QVERIFY(doc.saveAs());
        QFile saved(copy);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY(bytes.contains("PB[\xC4\xF4\xCE\xC0\xC6\xBD]"));
        // A fragment of the comment must come out byte for byte, not re-encoded to UTF-8.
        QVERIFY(bytes.contains("\xBA\xDA\xC6\xE5\xD5\xE2\xCA\xD6"));
        QVERIFY(!doc.copySgf().isEmpty());
    }

    // Kind 1 writes the own format, which reads back as the same record.
    void ownFormatWriteReadsBack() {
        CVariationTree tree;
        SilentPrompt prompt;
        auto io = makeRecordIo(prompt);
        QTemporaryDir dir;
        const QString path = dir.filePath("cn.sgf");
        QVERIFY(writeRecord(path));
        QVERIFY(io->read(path.toStdString(), tree).ok());
        const std::string own = dir.filePath("cn.vlo").toStdString();
        // Converts the tree read from SGF into the Vlo kind at a .vlo path.
        const Status written = io->write(tree, own, RecordKind::Vlo);
        QVERIFY2(written.ok(), written.reason().c_str());
        CVariationTree back;
        // The read must report Vlo, the kind it finds in the file, rather than the Sgf kind of the
        // source.
        const Result<RecordKind> again = io->read(own, back);
        QVERIFY2(again.ok(), again.reason().c_str());
        QCOMPARE(*again, RecordKind::Vlo);
        QCOMPARE(back.gameInfo().blackPlayer, tree.gameInfo().blackPlayer);
        QCOMPARE(back.itemCount(), tree.itemCount());
        // Compares the first move's comments through each tree's item ids, which carries the round
        // trip down to a single node.
        QCOMPARE(back.commentOf(back.idOf(back.firstChild(back.firstGame()))),
                 tree.commentOf(tree.idOf(tree.firstChild(tree.firstGame()))));
    }

    // Every record of the shared corpus opens and its tree is a sound item model.
    void corpusRecordsOpenIntoTheTreePane() {
        const QDir corpus(QStringLiteral(VANTO_CORPUS_DIR));
        const QStringList files = corpus.entryList(QDir::Files);
        // An absent or empty corpus folder skips the test rather than failing it.
        if (files.isEmpty()) QSKIP(qPrintable("no file in " + corpus.absolutePath() + " (missing or empty)"));
        SilentPrompt prompt;
        auto io = makeRecordIo(prompt);
        for (const QString& name : files) {
            CVariationTree tree;
            // Files the reader refuses are passed over. Only records that read are checked as
            // models.
            if (!io->read(corpus.filePath(name).toStdString(), tree)) continue;   // not a record: nothing to show
            VariationTreeModel model(tree);
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            // Each record must give the model exactly one top-level row.
            QVERIFY2(model.rowCount() == 1, qPrintable(name));
            // A second model built with the flag set gets its own tester and must pass the same
            // consistency checks.
            VariationTreeModel outline(tree, true);
            QAbstractItemModelTester outlineTester(&outline, QAbstractItemModelTester::FailureReportingMode::QtTest);
        }
    }
};

QTEST_MAIN(RecordIoTest)
#include "record_io_test.moc"
