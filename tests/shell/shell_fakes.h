#pragma once
// Stand-ins for the user and for the record readers in the shell tests.

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>
#include <QUrl>
#include <cstdio>
#include <deque>
#include <functional>

#include "base/file_reader.h"
#include "base/ui/dialog_host.h"
#include "base/ui/dialog_prompt.h"
#include "base/ui/qt_text.h"
#include "base/user_prompt.h"
#include "record/variation_tree.h"
#include "shell/record_io.h"

namespace vanto::test {

// Answers questions from queues; records what was asked. File names are
// QStrings here; an empty name cancels the file dialog.
class FakePrompt : public UserPrompt {
public:
    // Each askYesNoCancel takes the front answer. An empty queue answers Cancel.
    std::deque<Answer> yesNoCancel;
    // Each askYesNo takes the front answer. An empty queue answers false.
    std::deque<bool> yesNo;
    std::deque<QString> openNames;
    std::deque<QString> saveNames;
    // Not consumed: every askNumber call returns this same value, nullopt when unset.
    std::optional<int> number;
    // Like number, this is reused for every askText call. When unset the call returns nullopt.
    std::optional<QString> text;
    // Holds the questions from askYesNo, askYesNoCancel, askNumber and askText, in call order.
    QStringList asked;
    QStringList informed;
    QStringList openFolders;
    QStringList saveFilters;   // in Qt's form, "SGF File (*.sgf)"

    // The title is ignored. Only the message text is logged, converted from UTF-8.
    void message(std::string_view, std::string_view message) override { informed << base_ui::fromUtf8(message); }
    bool askYesNo(std::string_view, std::string_view question) override {
        asked << base_ui::fromUtf8(question);
        return take(yesNo, false);
    }
    Answer askYesNoCancel(std::string_view, std::string_view question) override {
        asked << base_ui::fromUtf8(question);
        return take(yesNoCancel, Answer::Cancel);
    }
    std::optional<int> askNumber(std::string_view, std::string_view question, int, int, int) override {
        asked << base_ui::fromUtf8(question);
        return number;
    }
    std::optional<std::string> askText(std::string_view, std::string_view question, std::string_view) override {
        asked << base_ui::fromUtf8(question);
        if (!text) return std::nullopt;
        return text->toStdString();
    }
    // The folder is logged even when the answer cancels. An empty or exhausted queue yields
    // nullopt.
    std::optional<std::string> chooseOpenFile(std::string_view, std::string_view folder, std::string_view) override {
        openFolders << base_ui::fromPath(folder);
        const QString name = take(openNames, QString());
        if (name.isEmpty()) return std::nullopt;
        return base_ui::toPath(name);
    }
    std::optional<std::string> chooseSaveFile(std::string_view, std::string_view, std::string_view filter,
                                              std::string_view) override {
        // Each filter is logged after conversion to Qt's filter form, whether or not a name
        // follows.
        saveFilters << base_ui::qtFileFilter(base_ui::fromUtf8(filter));
        const QString name = take(saveNames, QString());
        if (name.isEmpty()) return std::nullopt;
        return base_ui::toPath(name);
    }

private:
    // Copies the front answer before popping it and returns that copy, or the fallback when the
    // queue is empty. Each question therefore uses exactly one queued answer.
    template <class T>
    static T take(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

// Runs dialogs and menus without showing them: a dialog is handed to
// onDialog (rejected without one), a menu's name is noted, URLs are noted.
class FakeDialogs : public base_ui::DialogHost {
public:
    // Its return value becomes the dialog's result. When unset, every dialog is rejected.
    std::function<int(QDialog&)> onDialog;
    QStringList menus;
    QList<QUrl> urls;
    // The value openUrl reports back. The URL is logged either way.
    bool urlsOpen = true;

    int runDialog(QDialog& dialog) override { return onDialog ? onDialog(dialog) : int(QDialog::Rejected); }
    void runMenu(QMenu& menu, const QPoint&) override { menus << menu.objectName(); }
    bool openUrl(const QUrl& url) override {
        urls << url;
        return urlsOpen;
    }
};

// Reads "(;PB[..]PW[..]RE[..]EV[..];B[..]...)" loosely: the four header
// values and one move item per ";B[" or ";W[". Writes the same shape.
class FakeRecordIo : public shell::RecordIo {
public:
    // Returned by every successful read, whatever the file contains.
    RecordKind readKind = RecordKind::Sgf;
    bool failWrites = false;
    bool halfWrites = false;   // stop halfway, as on a full disk
    struct Write {
        std::string path;
        RecordKind kind;
    };
    // Logs every write attempt, including failing ones, because the entry is added before any
    // failure check.
    std::vector<Write> writes;

    // Requires the bytes to start with "(;". The tree is then cleared and rebuilt as a root plus
    // one game. The move items are added directly under that game.
    Result<RecordKind> read(const std::string& path, CVariationTree& tree) override {
        const Result<std::string> read = readRegularFile(path);
        if (!read) return fail(read.reason());
        const QByteArray bytes = QByteArray::fromStdString(*read);
        if (!bytes.startsWith("(;")) return fail("not a record");
        tree.clear();
        tree.gameInfo().reset();
        tree.addRoot();
        const ItemHandle game = tree.addGame("Game Record");
        const std::pair<const char*, std::string GameInfo::*> fields[] = {
            {"PB", &GameInfo::blackPlayer}, {"PW", &GameInfo::whitePlayer},
            {"RE", &GameInfo::result}, {"EV", &GameInfo::event}};
        // Each value runs from after "XX[" up to the next ']'; the offset 3 skips the two tag
        // letters and the bracket. For example, "PB[Ann]" found at 0 ends at 6, so mid(3, 3) gives
        // "Ann". The first occurrence anywhere in the bytes wins.
        for (const auto& [id, member] : fields) {
            const qsizetype at = bytes.indexOf(QByteArray(id) + "[");
            if (at < 0) continue;
            const qsizetype end = bytes.indexOf(']', at);
            tree.gameInfo().*member = bytes.mid(at + 3, end - at - 3).toStdString();
        }
        // A charset tag, when present, is kept as a value on the game item rather than in the game
        // info.
        if (const qsizetype at = bytes.indexOf("CA["); at >= 0) {
            const qsizetype end = bytes.indexOf(']', at);
            tree.setKeptValue(tree.idOf(game), "CA", bytes.mid(at + 3, end - at - 3).toStdString());
        }
        // The search starts at 2 to pass the opening "(;". Every ";B" or ";W" adds one move on row
        // 1, and x cycles from 1 to 19. For example, 19 % 19 + 1 brings the 20th move back to x =
        // 1.
        int x = 1;
        for (qsizetype at = bytes.indexOf(";", 2); at >= 0; at = bytes.indexOf(";", at + 1)) {
            if (at + 1 < bytes.size() && (bytes[at + 1] == 'B' || bytes[at + 1] == 'W')) {
                tree.addPoint(x, 1, bytes[at + 1] == 'B' ? PointType::BlackMove : PointType::WhiteMove, game);
                x = x % 19 + 1;
            }
        }
        return readKind;
    }

    std::string sgfText(const CVariationTree& tree) override {
        return "(;PB[" + tree.gameInfo().blackPlayer + "]PW[" + tree.gameInfo().whitePlayer + "])";
    }

    // Writes the text to a temporary file and reuses read. The file is closed first so the bytes
    // are flushed, and QTemporaryFile removes it when it goes out of scope.
    Status readSgfText(const std::string& text, CVariationTree& tree) override {
        QTemporaryFile file;
        if (!file.open()) return fail("no temporary file");
        file.write(QByteArray::fromStdString(text));
        file.close();
        const Result<RecordKind> read = this->read(base_ui::toPath(file.fileName()), tree);
        if (!read) return fail(read.reason());
        return {};
    }

    // failWrites returns before the file is opened, so no file appears. halfWrites leaves a file
    // holding only "(;PB[" and reports failure.
    Status write(const CVariationTree& tree, const std::string& path, RecordKind kind) override {
        writes.push_back({path, kind});
        if (failWrites) return fail("read-only");
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return fail("cannot open");
        if (halfWrites) {
            std::fputs("(;PB[", file);
            std::fclose(file);
            return fail("disk full");
        }
        const GameInfo& info = tree.gameInfo();
        QByteArray text = "(;PB[" + QByteArray::fromStdString(info.blackPlayer) + "]PW[" +
                          QByteArray::fromStdString(info.whitePlayer) + "]";
        // Only the first game's direct children are written: BlackMove as ";B[aa]" and any other
        // type as ";W[aa]". Coordinates are not kept.
        if (tree.firstGame()) {
            for (ItemHandle item = tree.firstChild(tree.firstGame()); item; item = tree.nextSibling(item)) {
                text += tree.typeOf(item) == PointType::BlackMove ? ";B[aa]" : ";W[aa]";
            }
        }
        text += ")";
        std::fwrite(text.constData(), 1, size_t(text.size()), file);
        std::fclose(file);
        return {};
    }

    // Every NGF write fails with the same reason.
    Status writeNgf(const CVariationTree&, const std::string&) override { return fail("no NGF here"); }
};

}  // namespace vanto::test

#include <QDir>
#include <QSettings>

namespace vanto::test {

// Gives one test program its own settings and data folders (empty), so
// that test programs never share state. Call before anything opens
// QSettings (initTestCase).
inline QString isolateSettings(const QString& name) {
    // The base comes from VANTO_DATA_DIR, or the system temp folder when that is empty. The root
    // is removed first, so each run starts with empty folders.
    QString base = qEnvironmentVariable("VANTO_DATA_DIR");
    if (base.isEmpty()) base = QDir::tempPath() + "/vanto-tests";
    const QString root = base + "/isolated-" + name;
    QDir(root).removeRecursively();
    QDir().mkpath(root + "/config");
    QDir().mkpath(root + "/data");
    // On Unix-like systems Qt places QSettings files under XDG_CONFIG_HOME, which is why this must
    // happen before settings are first opened.
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("VANTO_DATA_DIR", (root + "/data").toUtf8());
    QDir().mkpath(root + "/share");
    qputenv("XDG_DATA_HOME", (root + "/share").toUtf8());
    return root;
}

// Clears every stored setting (between test functions).
inline void clearSettings() {
    // Opens the settings store under these organisation and application names. It then clears the
    // store and syncs so the removal reaches storage at once.
    QSettings settings("Go", "VanteloKifuStudio 8.74");
    settings.clear();
    settings.sync();
}

}  // namespace vanto::test
