#pragma once
// Stand-ins for the user and for the record readers in the shell tests.

#include <QFile>
#include <QTemporaryFile>
#include <QRegularExpression>
#include <QStringList>
#include <deque>

#include "record/variation_tree.h"
#include "shell/prompt.h"
#include "shell/record_io.h"

namespace vanto::test {

// Answers questions from queues; records what was asked.
class FakePrompt : public shell::Prompt {
public:
    std::deque<Answer> yesNoCancel;
    std::deque<bool> yesNo;
    std::deque<QString> openNames;
    std::deque<QString> saveNames;
    QStringList asked;
    QStringList informed;
    QStringList openFolders;
    QStringList saveFilters;

    Answer askYesNoCancel(const QString&, const QString& text) override {
        asked << text;
        if (yesNoCancel.empty()) return Answer::Cancel;
        const Answer answer = yesNoCancel.front();
        yesNoCancel.pop_front();
        return answer;
    }
    bool askYesNo(const QString&, const QString& text) override {
        asked << text;
        if (yesNo.empty()) return false;
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }
    void inform(const QString&, const QString& text) override { informed << text; }
    QString openFileName(const QString&, const QString& folder, const QString&) override {
        openFolders << folder;
        if (openNames.empty()) return {};
        const QString name = openNames.front();
        openNames.pop_front();
        return name;
    }
    QString saveFileName(const QString&, const QString&, const QString& filter,
                         const QString&) override {
        saveFilters << filter;
        if (saveNames.empty()) return {};
        const QString name = saveNames.front();
        saveNames.pop_front();
        return name;
    }
};

// Reads "(;PB[..]PW[..]RE[..]EV[..];B[..]...)" loosely: the four header
// values and one move item per ";B[" or ";W[". Writes the same shape.
class FakeRecordIo : public shell::RecordIo {
public:
    int readKind = shell::kKindSgf;
    bool failWrites = false;
    struct Write {
        std::string path;
        int kind;
    };
    std::vector<Write> writes;

    shell::RecordReadResult read(const std::string& path, CVariationTree& tree) override {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) return {false, readKind, "unreadable"};
        const QByteArray bytes = file.readAll();
        if (!bytes.startsWith("(;")) return {false, readKind, "not a record"};
        tree.clear();
        tree.gameInfo().reset();
        tree.addRoot();
        const ItemHandle game = tree.addGame("Game Record");
        const std::pair<const char*, std::string GameInfo::*> fields[] = {
            {"PB", &GameInfo::blackPlayer}, {"PW", &GameInfo::whitePlayer},
            {"RE", &GameInfo::result}, {"EV", &GameInfo::event}};
        for (const auto& [id, member] : fields) {
            const qsizetype at = bytes.indexOf(QByteArray(id) + "[");
            if (at < 0) continue;
            const qsizetype end = bytes.indexOf(']', at);
            tree.gameInfo().*member = bytes.mid(at + 3, end - at - 3).toStdString();
        }
        int x = 1;
        for (qsizetype at = bytes.indexOf(";", 2); at >= 0; at = bytes.indexOf(";", at + 1)) {
            if (at + 1 < bytes.size() && (bytes[at + 1] == 'B' || bytes[at + 1] == 'W')) {
                tree.addPoint(x, 1, bytes[at + 1] == 'B' ? kBlackMove : kWhiteMove, game);
                x = x % 19 + 1;
            }
        }
        return {true, readKind, {}};
    }

    std::optional<std::string> sgfText(const CVariationTree& tree) override {
        return "(;PB[" + tree.gameInfo().blackPlayer + "]PW[" + tree.gameInfo().whitePlayer + "])";
    }

    shell::RecordReadResult readSgfText(const std::string& text, CVariationTree& tree) override {
        QTemporaryFile file;
        if (!file.open()) return {false, readKind, "no temporary file"};
        file.write(QByteArray::fromStdString(text));
        file.close();
        return read(file.fileName().toStdString(), tree);
    }

    shell::RecordWriteResult write(const CVariationTree& tree, const std::string& path,
                                   int kind) override {
        writes.push_back({path, kind});
        if (failWrites) return {false, "read-only"};
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly)) return {false, "cannot open"};
        const GameInfo& info = tree.gameInfo();
        QByteArray text = "(;PB[" + QByteArray::fromStdString(info.blackPlayer) + "]PW[" +
                          QByteArray::fromStdString(info.whitePlayer) + "]";
        if (tree.firstGame()) {
            for (ItemHandle item = tree.firstChild(tree.firstGame()); item; item = tree.nextSibling(item)) {
                text += tree.typeOf(item) == kBlackMove ? ";B[aa]" : ";W[aa]";
            }
        }
        file.write(text + ")");
        return {true, {}};
    }
};

}  // namespace vanto::test

#include <QDir>
#include <QSettings>

namespace vanto::test {

// Gives one test program its own settings and data folders (empty), so
// that test programs never share state. Call before anything opens
// QSettings (initTestCase).
inline QString isolateSettings(const QString& name) {
    QString base = qEnvironmentVariable("VANTO_DATA_DIR");
    if (base.isEmpty()) base = QDir::tempPath() + "/vanto-tests";
    const QString root = base + "/isolated-" + name;
    QDir(root).removeRecursively();
    QDir().mkpath(root + "/config");
    QDir().mkpath(root + "/data");
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("VANTO_DATA_DIR", (root + "/data").toUtf8());
    QDir().mkpath(root + "/share");
    qputenv("XDG_DATA_HOME", (root + "/share").toUtf8());
    return root;
}

// Clears every stored setting (between test functions).
inline void clearSettings() {
    QSettings settings("Go", "VanteloKifuStudio 8.74");
    settings.clear();
    settings.sync();
}

}  // namespace vanto::test
