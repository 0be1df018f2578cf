// The library window and its dialogs in the user's language: every text
// goes through the translator, the window that stays open follows a change
// of language (headers included), and the file filters keep their patterns.
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "library/library_import.h"
#include "library/library_records.h"
#include "library/library_schema.h"
#include "library/ui/add_files_dlg.h"
#include "library/ui/export_name_dialog.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"
#include "library/ui/library_tree.h"
#include "library/ui/teach_list_model.h"
#include "library/ui/teach_side.h"
#include "library/ui/train_setting_dlg.h"
#include "shell/marking_translator.h"
#include "support/scripted_prompt.h"

using namespace vanto;
using namespace vanto::library;
using vanto::library_ui::CLibraryDlg;
using vanto::library_ui::kTeachColRemark;
using vanto::library_ui::kTeachColTitle;
using vanto::test::MarkingTranslator;
using vanto::test::unmarkedTexts;

namespace {

// The item that init imports the record into and names in the directory.
constexpr int32_t kItem = 12;

// Joins the unmarked texts one per line, so a failure message shows every untranslated text.
QString report(const QStringList& unmarked) { return unmarked.join('\n'); }

}  // namespace

class LibraryTextsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    LibraryFiles files_;

private slots:
    // Runs before each test function: a fresh library in a folder named after it, with one record
    // under kItem and a game directory entry naming that item.
    void init() {
        QVERIFY(dir_.isValid());
        files_ = LibraryFiles::inDataDir(dir_.filePath(QTest::currentTestFunction()).toStdString());
        std::filesystem::create_directories(files_.folder);
        QVERIFY(createLibraryFile(files_.gameIndex(), LibraryFileKind::GameIndex));
        QVERIFY(createLibraryFile(files_.gameData(), LibraryFileKind::GameData));
        QVERIFY(createLibraryFile(files_.teach(), LibraryFileKind::Teach));
        const std::string path = dir_.filePath("record.sgf").toStdString();
        std::ofstream(path, std::ios::binary)
            << "(;GM[1]SZ[19]EV[Spring Cup]DT[2024-01-01]PB[Kato]PW[Sato]RE[B+R];B[pd])";
        ImportOptions options;
        options.item = kItem;
        QVERIFY(importGameRecords(files_, {path}, options));
        QVERIFY(saveDirectory(files_, LibraryKind::Game,
                              LibraryDirectory::parse("(Games\r\nMine\r\n12\r\n)\r\n")));
    }

    void openWindowFollowsTheLanguageAndComesBack() {
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.reloadDirectory();
        dlg.show();
        // listItem fills on a worker, so the test waits for fillFinished and then lets the queued
        // updates reach the view.
        QSignalSpy filled(&dlg, &CLibraryDlg::fillFinished);
        QVERIFY(dlg.listItem(kItem, true));
        QVERIFY(filled.wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(dlg.model().rowCount(), 1);
        // Made before the translator is installed, so the header refresh that the language change
        // causes is recorded.
        QSignalSpy headers(&dlg.model(), &QAbstractItemModel::headerDataChanged);
        // What the record and the library hold stays as it is.
        const QStringList data = {"Spring Cup", "Kato", "Sato", "B+R", "2024-01-01"};
        {
            MarkingTranslator marks;  // the window exists already: the change of language reaches it
            QCoreApplication::processEvents();
            // The record's own field values are passed as exceptions; every other text in the
            // window must carry the translator's marks.
            QVERIFY2(unmarkedTexts(&dlg, data).isEmpty(), qPrintable(report(unmarkedTexts(&dlg, data))));
            QVERIFY(!headers.isEmpty());
            // The brackets show that the title went through the marking translator.
            QCOMPARE(dlg.windowTitle(), QString("⟦Go Record Manager⟧"));
            // The record's own texts are never translated.
            QCOMPARE(dlg.model().index(0, kColBlack).data().toString(), QString("Kato"));
            // The teaching side too, shown or not.
            dlg.showTeachSide(true);
            QVERIFY2(unmarkedTexts(&dlg, data).isEmpty(), qPrintable(report(unmarkedTexts(&dlg, data))));
            const QAbstractItemModel* teachModel = dlg.teachSide().view()->model();
            QCOMPARE(teachModel->headerData(kTeachColTitle, Qt::Horizontal).toString(),
                     QString("⟦Teach Title⟧"));
        }
        // Leaving the block removes the translator, and the window must return to the plain texts,
        // teach headers included.
        QCoreApplication::processEvents();
        QCOMPARE(dlg.windowTitle(), QString("Go Record Manager"));
        QCOMPARE(dlg.model().headerData(kColEvent, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString("Event"));
        QCOMPARE(dlg.teachButton()->text(), QString("Teach"));
        QCOMPARE(dlg.teachSide().view()->model()->headerData(kTeachColRemark, Qt::Horizontal).toString(),
                 QString("Key Words"));
    }

    void dialogsShowTranslatedTexts() {
        MarkingTranslator marks;
        {
            library_ui::CAddFilesDlg dialog({"/records/a.sgf", "/records/b.sgf"});
            QVERIFY2(unmarkedTexts(&dialog).isEmpty(), qPrintable(report(unmarkedTexts(&dialog))));
        }
        {
            library_ui::ExportNameDialog dialog;
            QVERIFY2(unmarkedTexts(&dialog).isEmpty(), qPrintable(report(unmarkedTexts(&dialog))));
        }
        {
            // A default settings value is enough for the dialog to build all its texts.
            library_ui::CTrainSettingDlg dialog(library_ui::TrainingSettings{});
            QVERIFY2(unmarkedTexts(&dialog).isEmpty(), qPrintable(report(unmarkedTexts(&dialog))));
            // Only built texts are checked above; this pins one button's text to its marked form.
            QCOMPARE(dialog.sideButton(3)->text(), QString("⟦Bath⟧"));
        }
        // The item index dialog is built when it opens: looked at while it runs.
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        dlg.reloadDirectory();
        QVERIFY(dlg.directoryTree()->selectItem(kItem));
        // Stays as is if no modal dialog was found, so the failure message says the dialog never
        // opened.
        QStringList unmarked{"<the dialog did not open>"};
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            unmarked = unmarkedTexts(dialog);
            dialog->reject();
        });
        // Blocks in the modal dialog until the queued lambda reads its texts and rejects it.
        dlg.editItemCriteria();
        QVERIFY2(unmarked.isEmpty(), qPrintable(report(unmarked)));
    }

    void fileFiltersTranslateNamesAndKeepPatterns() {
        MarkingTranslator marks;
        test::ScriptedPrompt prompt;
        CLibraryDlg dlg(files_, prompt);
        // Both imports fail because the prompt has no queued file answers, but the prompt still
        // records the filter it was given.
        QVERIFY(!dlg.importFrom(CLibraryDlg::ImportSource::Files, kItem));
        QVERIFY(!dlg.importFrom(CLibraryDlg::ImportSource::IndexFile, kItem));
        // Each filter entry is a name with its patterns in brackets, then a bar and the patterns,
        // and the list ends with two bars. Only the names are marked; the patterns stay literal.
        const std::vector<std::string> expected = {
            "⟦All Go Files⟧(*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.ishi;*.go;*.man;*.gib)|"
            "*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.ishi;*.go;*.man;*.gib||",
            "⟦IGO File⟧(*.igo)|*.igo|⟦All File⟧(*.*)|*.*||"};
        QCOMPARE(prompt.openFilters, expected);
    }
};

QTEST_MAIN(LibraryTextsTest)
#include "library_texts_test.moc"
