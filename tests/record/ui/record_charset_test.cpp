/*
 * Checks how RecordCharset chooses a character set for raw record bytes and converts text with it.
 * The set comes from a declared CA property or, failing that, from detection. A data-driven test
 * builds small records with sgfWith and checks three things for each row: the chosen set's name,
 * the decoded comment, and that encoding the text gives back the same bytes. Other tests cover
 * Latin-1 and broken multibyte input, every file in a corpus directory, the reading of CA values,
 * and the aliases accepted by named().
 */
#include <QDir>
#include <QtTest>

#include "record/ui/record_charset.h"

using vanto::record_ui::RecordCharset;

namespace {

// "黑棋这手棋是好手，白棋应该脱先。这盘棋的布局很有意思。" in GB2312.
const QByteArray kGbComment(
    "\xBA\xDA\xC6\xE5\xD5\xE2\xCA\xD6\xC6\xE5\xCA\xC7\xBA\xC3\xCA\xD6\xA3\xAC\xB0\xD7\xC6\xE5"
    "\xD3\xA6\xB8\xC3\xCD\xD1\xCF\xC8\xA1\xA3\xD5\xE2\xC5\xCC\xC6\xE5\xB5\xC4\xB2\xBC\xBE\xD6"
    "\xBA\xDC\xD3\xD0\xD2\xE2\xCB\xBC\xA1\xA3");
const QString kGbText = QString::fromUtf8("黑棋这手棋是好手，白棋应该脱先。这盘棋的布局很有意思。");

// "黒の好手です。白は手抜きするべきでした。この碁の布石は面白い。" in Shift_JIS.
const QByteArray kSjisComment(
    "\x8D\x95\x82\xCC\x8D\x44\x8E\xE8\x82\xC5\x82\xB7\x81\x42\x94\x92\x82\xCD\x8E\xE8\x94\xB2"
    "\x82\xAB\x82\xB7\x82\xE9\x82\xD7\x82\xAB\x82\xC5\x82\xB5\x82\xBD\x81\x42\x82\xB1\x82\xCC"
    "\x8C\xE9\x82\xCC\x95\x7A\x90\xCE\x82\xCD\x96\xCA\x94\x92\x82\xA2\x81\x42");
const QString kSjisText =
    QString::fromUtf8("黒の好手です。白は手抜きするべきでした。この碁の布石は面白い。");

// Builds a minimal two-move record around the comment. The header bytes go between FF[4] and
// SZ[19], so an empty header means no CA property and the set must be found by detection.
QByteArray sgfWith(const QByteArray& header, const QByteArray& comment) {
    return "(;GM[1]FF[4]" + header + "SZ[19];B[pd]C[" + comment + "];W[dp])";
}

// The view borrows the array's bytes, so the array must outlive it; each caller uses the view at
// once. Passing the size keeps embedded zero bytes.
std::string_view view(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

class RecordCharsetTest : public QObject {
    Q_OBJECT
private slots:
    // Each row holds the whole record that forRecord inspects, the comment bytes alone that decode
    // and encode see, the text expected and the set name expected. Declared gb2312 is reported as
    // GB18030 and Shift_JIS as CP932, the same names as their detected rows.
    void decodesDetectedAndDeclaredSets_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("charset");
        QTest::newRow("GB2312 detected") << sgfWith("", kGbComment) << kGbComment << kGbText << "GB18030";
        QTest::newRow("GB2312 declared") << sgfWith("CA[gb2312]", kGbComment) << kGbComment << kGbText
                                         << "GB18030";
        QTest::newRow("Shift_JIS detected") << sgfWith("", kSjisComment) << kSjisComment << kSjisText
                                            << "CP932";
        QTest::newRow("Shift_JIS declared") << sgfWith("CA[Shift_JIS]", kSjisComment) << kSjisComment
                                            << kSjisText << "CP932";
        const QByteArray utf8 = kGbText.toUtf8();
        QTest::newRow("UTF-8") << sgfWith("", utf8) << utf8 << kGbText << "UTF-8";
        // Pure ASCII is reported as UTF-8, not as a legacy set.
        QTest::newRow("plain ASCII") << sgfWith("", "Good move") << QByteArray("Good move")
                                     << "Good move" << "UTF-8";
        QTest::newRow("unknown CA falls back to detection")
            << sgfWith("CA[x-unknown]", kGbComment) << kGbComment << kGbText << "GB18030";
    }
    void decodesDetectedAndDeclaredSets() {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, comment);
        QFETCH(QString, expected);
        QFETCH(QString, charset);
        // forRecord looks at the full record, header included, while decode and encode below only
        // see the comment bytes.
        const auto set = RecordCharset::forRecord(record);
        QCOMPARE(QString::fromStdString(set.name()), charset);
        QCOMPARE(set.decode(view(comment)), expected);
        // Editing back gives the very same bytes: no re-encoding.
        QCOMPARE(QByteArray::fromStdString(set.encode(expected)), comment);
    }

    void latinOneAndBrokenBytesNeverFail() {
        // The byte \xE9 followed by a space is not valid UTF-8, so UTF-8 must not be chosen. Only
        // the ASCII prefix is checked because the test leaves open which single-byte set is
        // picked.
        const QByteArray latin("(;C[Caf\xE9 au lait, tr\xE8s bien jou\xE9 \xE0 la fin])");
        const auto set = RecordCharset::forRecord(latin);
        QVERIFY(set.name() != "UTF-8");
        QVERIFY(set.decode(view(latin)).contains(QString::fromUtf8("Caf")));

        const auto gb = RecordCharset::named("GB2312");
        const QByteArray broken("\xBA\xDA\xFF\xBA");   // a lone lead byte at the end
        // Decoding must still return text. The first two bytes form a whole character and are
        // checked as the prefix; what the trailing bytes turn into is not checked.
        const QString text = gb.decode(view(broken));
        QVERIFY(text.startsWith(QString::fromUtf8("黑")));
        // Characters outside the set do not abort the encoding.
        const std::string encoded = gb.encode(QString::fromUtf8("黑\U0001F600棋"));
        // The two Chinese characters alone take four bytes, so this only asks that they survive
        // whatever becomes of the emoji.
        QVERIFY(encoded.size() >= 4);
    }

    void everyCorpusRecordDecodes() {
        const QDir corpus(QStringLiteral(VANTO_CORPUS_DIR));
        const QStringList files = corpus.entryList(QDir::Files);
        // A missing or empty corpus directory skips the test instead of failing it.
        if (files.isEmpty()) QSKIP(qPrintable("no file in " + corpus.absolutePath() + " (missing or empty)"));
        for (const QString& name : files) {
            QFile file(corpus.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const auto set = RecordCharset::forRecord(bytes);
            const QString text = set.decode(view(bytes));
            // Only non-empty text for non-empty input is required; the content is not compared.
            // The file name labels a failure.
            QVERIFY2(bytes.isEmpty() || !text.isEmpty(), qPrintable(name));
        }
    }

    void declaredNameIsReadOnlyFromTheProperty() {
        QCOMPARE(RecordCharset::declaredCharset("(;CA[UTF-8])"), std::string("UTF-8"));
        // Spaces inside the brackets are trimmed from the value.
        QCOMPARE(RecordCharset::declaredCharset("(;FF[4] CA[ Big5 ])"), std::string("Big5"));
        // A property whose name merely ends in CA is not the charset property.
        QCOMPARE(RecordCharset::declaredCharset("(;XCA[Big5])"), std::string());
        QCOMPARE(RecordCharset::declaredCharset("(;C[no charset])"), std::string());
        // named() reports canonical names: case is normalised, euc-kr becomes CP949 and latin1
        // becomes ISO-8859-1.
        QCOMPARE(RecordCharset::named("big5").name(), std::string("BIG5"));
        QCOMPARE(RecordCharset::named("euc-kr").name(), std::string("CP949"));
        QCOMPARE(RecordCharset::named("latin1").name(), std::string("ISO-8859-1"));
    }
};

QTEST_GUILESS_MAIN(RecordCharsetTest)
#include "record_charset_test.moc"
