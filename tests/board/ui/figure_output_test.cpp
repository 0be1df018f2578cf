// Figures drawn and written: BMP files of every depth read back by Qt's
// own image reader, a printed PDF whose text holds the figure's numbers and
// "=" entries, and a figure of a board over 19 lines.

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "board/figure_builder.h"
#include "board/ui/figure_files.h"
#include "board/ui/figure_painter.h"

using namespace vanto;
using namespace vanto::board_ui;

namespace {

// Moves 1..n at the given points, black first; points may repeat.
FigurePath pathOf(int size, const std::vector<Point>& points) {
    FigurePath path;
    path.boardSize = size;
    int n = 0;
    for (const Point p : points) {
        ++n;
        path.records.push_back(
            {p.x, p.y, n, n, typeValue(n % 2 == 1 ? PointType::BlackMove : PointType::WhiteMove)});
    }
    return path;
}

// A figure with a "k = m" entry: 5 is played where 1 stood.
Figure smallFigure() {
    const FigurePath path = pathOf(19, {{4, 4}, {16, 16}, {4, 16}, {16, 4}, {4, 4}, {10, 10}});
    return buildFigure(path, {0, path.records.size(), 0});
}

}  // namespace

class FigureOutputTest : public QObject {
    Q_OBJECT
private slots:
    void imageSizeFollowsTheBoardSize() {
        QCOMPARE(figureImageSize(700), QSize(810, 1147));
        QCOMPARE(figureImageSize(50), QSize(57, 80));
    }

    void bmpOfEveryDepthReadsBack_data() {
        QTest::addColumn<int>("bits");
        QTest::newRow("1 bit") << 1;
        QTest::newRow("4 bits") << 4;
        QTest::newRow("8 bits") << 8;
        QTest::newRow("24 bits") << 24;
    }
    void bmpOfEveryDepthReadsBack() {
        QFETCH(int, bits);
        const Figure figure = smallFigure();
        const QSize size = figureImageSize(700);
        const QImage drawn = renderFigureImage(figure, size);
        const Result<std::string> bytes = figureFileBytes(PictureFormat::Bmp, figure, size, bits, {});
        QVERIFY(bytes);
        QImage read;
        QVERIFY(read.loadFromData(QByteArray::fromStdString(*bytes), "BMP"));
        QCOMPARE(read.size(), QSize(810, 1147));
        QCOMPARE(read.depth() <= 8 ? read.colorCount() : 0, bits == 1   ? 2
                                                            : bits == 4 ? 16
                                                            : bits == 8 ? 256
                                                                        : 0);
        // Pure black and white survive every depth, pixel for pixel where
        // the drawing has them.
        int compared = 0;
        for (int y = 0; y < size.height(); y += 7) {
            for (int x = 0; x < size.width(); x += 7) {
                const QRgb c = drawn.pixel(x, y);
                if (c != qRgb(255, 255, 255) && c != qRgb(0, 0, 0)) continue;
                QCOMPARE(read.pixel(x, y) & 0xFFFFFF, c & 0xFFFFFF);
                ++compared;
            }
        }
        QVERIFY(compared > 1000);
        // At 24 bits every pixel is kept.
        if (bits == 24)
            QCOMPARE(read.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    }

    void printedPdfHoldsNumbersAndEntries() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("figure.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setFullPage(true);
            QPainter painter(&printer);
            paintFigurePages(printer, painter, {smallFigure(), smallFigure()}, {});
        }
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
        QProcess run;
        run.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(run.waitForFinished(30000));
        const QString text = QString::fromUtf8(run.readAllStandardOutput());
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const char* word : {"1", "2", "3", "4", "5", "6", "=", "Figure", "(1-6)"}) {
            QVERIFY2(words.contains(QString::fromLatin1(word)), word);
        }
        QCOMPARE(words.count(QStringLiteral("=")), 2);  // one entry on each of the two pages
        QCOMPARE(text.count(QChar('\f')) >= 1, true);
    }

    void boardOver19LinesIsDrawnWhole() {
        std::vector<Point> points{{1, 1}, {25, 25}, {25, 1}, {1, 25}, {13, 13}};
        const FigurePath path = pathOf(25, points);
        const Figure figure = buildFigure(path, {0, path.records.size(), 0});
        const QImage image = renderFigureImage(figure, figureImageSize(700));
        // Without the stone at the far corner (25, 25) the picture differs
        // in its lower right quarter of the board only.
        Figure without = figure;
        without.sheet.at(25, 25) = SheetPoint{};
        const QImage other = renderFigureImage(without, figureImageSize(700));
        QRect changed;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != other.pixel(x, y)) changed |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!changed.isEmpty());
        QVERIFY2(changed.left() > image.width() * 3 / 4, qPrintable(QString::number(changed.left())));
        QVERIFY(changed.width() < image.width() / 20);
        QCOMPARE(figure.sheet.at(25, 25).number, 2);
    }
};

QTEST_MAIN(FigureOutputTest)
#include "figure_output_test.moc"
