// What a translation must carry over from its English text, in every
// translation file: the value markers (%1, %2, %n), the file patterns of a
// filter ("SGF File(*.sgf)|*.sgf|"), the key after a tab ("\tCtrl+O") and the
// access key's letter. A translation that loses one of them shows a wrong
// value, a filter that lists nothing, or a menu item without its key.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message {
    QString context, source, translation;
};

QList<Message> readMessages(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message{context, {}, {}};
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << current;
        }
    }
    return messages;
}

QSet<QString> all(const QString& text, const QRegularExpression& pattern) {
    QSet<QString> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) found << it.next().captured(0);
    return found;
}

// The access keys: the letters after a single '&'.
QSet<QChar> accessKeys(const QString& text) {
    QSet<QChar> keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        keys << text[i + 1].toUpper();
    }
    return keys;
}

QString afterTab(const QString& text) {
    const qsizetype tab = text.indexOf('\t');
    return tab < 0 ? QString() : text.mid(tab).trimmed();
}

}  // namespace

class TranslationFormsTest : public QObject {
    Q_OBJECT
private slots:
    void everyTranslationKeepsWhatItMust_data() {
        QTest::addColumn<QString>("file");
        for (const char* name : {"vanto_ja.ts", "vanto_ko.ts", "vanto_zh_TW.ts"})
            QTest::newRow(name) << QStringLiteral(VANTO_TRANSLATIONS_DIR "/%1").arg(QLatin1String(name));
    }
    void everyTranslationKeepsWhatItMust() {
        QFETCH(QString, file);
        const QList<Message> messages = readMessages(file);
        QVERIFY2(messages.size() > 500, qPrintable(file));
        static const QRegularExpression markers(QStringLiteral("%(\\d|n)"));
        static const QRegularExpression patterns(QStringLiteral("\\*[.\\w*]*"));
        QStringList wrong;
        for (const Message& m : messages) {
            if (m.translation.isEmpty()) continue;  // unfinished: the completeness check's business
            const auto where = [&](const char* what) {
                wrong << QStringLiteral("%1 \"%2\" -> \"%3\": %4")
                             .arg(m.context, m.source, m.translation, QLatin1String(what));
            };
            if (all(m.source, markers) != all(m.translation, markers)) where("value markers differ");
            if (m.source.contains('|') && all(m.source, patterns) != all(m.translation, patterns))
                where("file patterns differ");
            if (afterTab(m.source) != afterTab(m.translation)) where("the key after the tab differs");
            const QSet<QChar> keys = accessKeys(m.source);
            const QSet<QChar> translatedKeys = accessKeys(m.translation);
            if (!keys.isEmpty() && (translatedKeys.size() != 1 || !keys.contains(*translatedKeys.begin())))
                where("access key lost or changed");
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_MAIN(TranslationFormsTest)
#include "translation_forms_test.moc"
