// File names cross between the core's bytes and Qt's strings without loss,
// whatever bytes they hold.
#include <QtTest>

#include "base/ui/qt_text.h"

using namespace vanto::base_ui;

class QtTextTest : public QObject {
    Q_OBJECT
private slots:
    void pathsKeepEveryByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("ASCII") << QByteArray("/home/go/game.sgf") << true;
        QTest::newRow("CJK") << QByteArray("/tmp/\xE6\xA3\x8B\xE8\xAD\x9C.sgf") << true;
        QTest::newRow("four-byte character") << QByteArray("/tmp/\xF0\x9F\x90\xA2.sgf") << true;
        QTest::newRow("Latin-1 byte") << QByteArray("/tmp/caf\xE9.sgf") << false;
        QTest::newRow("0xFF and 0xFE") << QByteArray("/tmp/\xFF\xFE.sgf") << false;
        QTest::newRow("overlong slash") << QByteArray("/tmp/\xC0\xAF.sgf") << false;
        QTest::newRow("encoded surrogate") << QByteArray("/tmp/\xED\xA0\x80.sgf") << false;
        QTest::newRow("cut character") << QByteArray("/tmp/\xE6\xA3") << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("/tmp/\xF5\x80\x80\x80") << false;
    }
    void pathsKeepEveryByte() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        const std::string path = bytes.toStdString();
        const QString shown = fromPath(path);
        QCOMPARE(toPath(shown), path);
        // Valid names read as their characters; others never pass for valid text.
        if (utf8) QCOMPARE(shown, QString::fromUtf8(bytes));
        else QVERIFY(shown != QString::fromUtf8(bytes));
    }
    // Text typed by a user (real characters, surrogate pairs included) is
    // written as UTF-8.
    void typedNamesAreUtf8() {
        const QString typed = QString::fromUtf8("/tmp/\xE6\xA3\x8B \xF0\x9F\x90\xA2.sgf");
        QCOMPARE(toPath(typed), typed.toStdString());
    }
};

QTEST_MAIN(QtTextTest)
#include "qt_text_test.moc"
