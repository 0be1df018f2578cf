// vanto-cli figure FILE [--game N] [--move M | --from A --to B] [--every N]
//   -o OUT.(pdf|svg|png|bmp) [--size PX] [--bits 1|4|8|24] [--bw]
// Writes the figures of a record as the program prints or saves them: a PDF
// holds one page per figure; SVG, PNG and BMP hold one figure each, named
// OUT-1, OUT-2, ... when there are several. Every file is written whole or
// not at all. Prints a JSON report of the figures.

#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <optional>

#include "board/bmp_writer.h"
#include "board/figure_builder.h"
#include "board/ui/figure_files.h"
#include "cli/cli_command.h"
#include "cli/json_writer.h"
#include "cli/record_position.h"
#include "record/record_charset.h"
#include "record/tree_navigation.h"

namespace vanto::cli {
namespace {

int runFigure(CliArgs& args);

const CliCommand kFigure{"figure",
                         "figure FILE [--game N] [--move M | --from A --to B] [--every N] "
                         "-o OUT.(pdf|svg|png|bmp) [--size PX] [--bits 1|4|8|24] [--bw]",
                         "write the game as printed figures (PDF pages, SVG, PNG or BMP)", runFigure};
const CliRegistrar registrar(kFigure);

// Installed only when this command creates the application itself. It drops every Qt message
// except fatal ones, which go to standard error with the program's prefix.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::cerr << "vanto-cli: " << message.toStdString() << "\n";
}

// Qt requires the argc and argv given to the application to stay valid while it exists, so they
// live at file scope rather than inside runFigure.
int guiArgc = 1;
char guiName[] = "vanto-cli";
char* guiArgv[] = {guiName, nullptr};

// OUT.ext for one figure; OUT-k.ext for figure k of several.
std::string numberedPath(const std::string& path, int index, bool several) {
    // For example, "out/fig.png" as figure 2 of several gives "out/fig-2.png"; a single figure
    // keeps the path unchanged.
    if (!several) return path;
    const std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + "-" + std::to_string(index) + p.extension().string()))
        .string();
}

// The end of a game's own line: the figures follow it.
Result<ItemHandle> gameEnd(const CVariationTree& tree, int game) {
    // Walks the sibling chain from the first game: game 3 takes two nextSibling steps. Running
    // past the last game gives kNoItem and the failure below.
    ItemHandle g = tree.firstGame();
    for (int i = 1; i < game && g != kNoItem; ++i) g = tree.nextSibling(g);
    if (g == kNoItem) return fail("the record has no game " + std::to_string(game));
    // A game with children ends at its last child; a game without children is its own end.
    return tree.hasChildren(g) ? tree.lastChild(g) : g;
}

void reportFigure(JsonWriter& json, const Figure& figure) {
    json.beginObject();
    // One report object per figure, with its caption, its range of shown moves, its move and
    // preset counts, its box entries and its pass numbers.
    json.field("caption", figure.caption()).field("first", figure.firstShown).field("last", figure.lastShown);
    json.field("moves", figure.moves).field("presets", figure.presets);
    json.key("entries").beginArray();
    for (const std::string& entry : figure.boxEntries()) json.value(entry);
    json.endArray();
    json.key("passes").beginArray();
    for (const int pass : figure.passes) json.value(pass);
    json.endArray();
    json.endObject();
}

int runFigure(CliArgs& args) {
    const std::optional<std::string> gameText = args.takeValue("--game");
    const std::optional<std::string> moveText = args.takeValue("--move");
    const std::optional<std::string> fromText = args.takeValue("--from");
    const std::optional<std::string> toText = args.takeValue("--to");
    const std::optional<std::string> everyText = args.takeValue("--every");
    std::optional<std::string> output = args.takeValue("-o");
    // --output is read only when -o is absent.
    if (!output) output = args.takeValue("--output");
    const std::optional<std::string> sizeText = args.takeValue("--size");
    const std::optional<std::string> bitsText = args.takeValue("--bits");
    const bool blackWhite = args.takeFlag("--bw");
    const std::vector<std::string> files = args.positionals();
    if (!args.error().empty()) return usageError(kFigure, args.error());
    if (files.size() != 1) return usageError(kFigure, "give one record file");
    if (!output || output->empty())
        return usageError(kFigure, "give the output file with -o OUT.pdf|svg|png|bmp");
    board_ui::PictureFormat format = board_ui::PictureFormat::Pdf;
    // The format comes from the file extension; the Pdf initial value is overwritten whenever the
    // extension is known.
    if (!board_ui::pictureFormatOf(*output, format)) {
        return usageError(kFigure, "the output must end in .pdf, .svg, .png or .bmp");
    }

    // The game number defaults to 1; parseCount failures and 0 are both refused.
    const std::optional<int> game = gameText ? parseCount(*gameText) : std::optional<int>(1);
    if (!game || *game < 1) return usageError(kFigure, "--game needs a game number from 1");
    if (moveText && (fromText || toText))
        return usageError(kFigure, "give either --move or --from/--to, not both");
    if (fromText.has_value() != toText.has_value()) return usageError(kFigure, "--from and --to go together");
    const std::optional<int> move = moveText ? parseCount(*moveText) : std::nullopt;
    if (moveText && !move) return usageError(kFigure, "--move needs a move number (0 or more)");
    // The range of moves, when asked for: 1 <= from <= to.
    const int from = fromText ? parseCount(*fromText).value_or(0) : 0;
    // A --to that parseCount cannot read becomes 0 and fails the to < from test. For example,
    // --from 5 --to 3 is refused the same way.
    const int to = toText ? parseCount(*toText).value_or(0) : 0;
    if (fromText && (from < 1 || to < from)) {
        return usageError(kFigure, "--from and --to need move numbers with 1 <= A <= B");
    }
    // Defaults when an option is absent: a figure every 100 moves, 700 pixels, and 1 bit with --bw
    // or 8 bits otherwise.
    const std::optional<int> every = everyText ? parseCount(*everyText) : std::optional<int>(100);
    if (!every || *every < 1) return usageError(kFigure, "--every needs a number of moves from 1");
    const std::optional<int> size = sizeText ? parseCount(*sizeText) : std::optional<int>(700);
    if (!size || *size < 50 || *size > 10000) return usageError(kFigure, "--size is from 50 to 10000 pixels");
    const std::optional<int> bits = bitsText ? parseCount(*bitsText) : std::optional<int>(blackWhite ? 1 : 8);
    if (!bits || !isBmpDepth(*bits)) return usageError(kFigure, "--bits is 1, 4, 8 or 24");
    // Only an explicit --bits is restricted to BMP. The default depth still passes the check above
    // and is handed to figureFileBytes for every raster format.
    if (bitsText && format != board_ui::PictureFormat::Bmp)
        return usageError(kFigure, "--bits is for BMP files only");

    CVariationTree tree;
    if (const Status loaded = loadRecord(files[0], tree); !loaded) {
        printError(loaded.reason());
        return kBadInput;
    }
    // Checked even with --move, so a bad --game fails there too. The --move figure itself is found
    // by itemAtMove on the tree, not from this end.
    const Result<ItemHandle> end = gameEnd(tree, *game);
    if (!end) {
        printError(files[0] + ": " + end.reason());
        return kBadInput;
    }
    std::vector<Figure> figures;
    if (move) {
        // The figure the board prints at that move.
        const FigurePath path = collectFigurePath(tree, nav::itemAtMove(tree, *move));
        // The figure range is whatever currentFigureRange gives for the path up to that item.
        figures.push_back(buildFigure(path, currentFigureRange(path)));
    } else {
        const FigurePath path = collectFigurePath(tree, *end);
        if (fromText) {
            const std::optional<FigureRange> range = countedRange(path, from, to);
            if (!range) {
                printError(files[0] + ": the game has no moves from " + std::to_string(from) + " to " +
                           std::to_string(to));
                return kBadInput;
            }
            figures.push_back(buildFigure(path, *range));
        } else {
            // Splits the game's path into figures of up to every moves each.
            figures = buildGameFigures(path, *every);
        }
    }

    // An application is created only if none exists yet. Qt gets the offscreen platform unless
    // QT_QPA_PLATFORM is already set, and the optional destroys the application when runFigure
    // returns.
    std::optional<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        qInstallMessageHandler(quietQtMessages);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(guiArgc, guiArgv);
    }
    board_ui::FigurePageOptions options;
    options.pureBlackWhite = blackWhite;
    // The players above the figures, decoded from the record's charset.
    const GameInfo& info = tree.gameInfo();
    // The title is set only when a player name exists. The file is read again to detect its
    // charset; if that read fails, a default RecordCharset decodes the names.
    if (!info.blackPlayer.empty() || !info.whitePlayer.empty()) {
        const Result<std::string> bytes = readFileBytes(files[0]);
        const RecordCharset charset = bytes ? RecordCharset::forRecord(*bytes) : RecordCharset();
        options.title = QString::fromStdString(charset.decode(info.blackPlayer)) + QStringLiteral(" (B) - ") +
                        QString::fromStdString(charset.decode(info.whitePlayer)) + QStringLiteral(" (W)");
    }

    std::vector<std::string> written;
    const QSize imageSize = board_ui::figureImageSize(*size);
    if (format == board_ui::PictureFormat::Pdf) {
        // All figures go into one PDF, written as a single output.
        const QByteArray pdf = board_ui::figuresPdf(figures, options);
        if (const Status saved = writeOutput(*output, std::string_view(pdf.constData(), size_t(pdf.size())));
            !saved) {
            printError(saved.reason());
            return kBadInput;
        }
        written.push_back(*output);
    } else {
        const bool several = figures.size() > 1;
        // Several figures cannot share one stream, so "-" is a usage error here; a single figure
        // may still go to "-".
        if (several && *output == "-") {
            printError("the record makes " + std::to_string(figures.size()) +
                       " figures: give a file name with -o (one file per figure)");
            return kUsage;
        }
        // Files are written in turn. The first failure stops the loop, and files already written
        // stay on disk.
        for (size_t i = 0; i < figures.size(); ++i) {
            const Result<std::string> bytes =
                board_ui::figureFileBytes(format, figures[i], imageSize, *bits, options);
            const std::string path = numberedPath(*output, static_cast<int>(i) + 1, several);
            if (!bytes) {
                printError(path + ": " + bytes.reason());
                return kBadInput;
            }
            if (const Status saved = writeOutput(path, *bytes); !saved) {
                printError(saved.reason());
                return kBadInput;
            }
            written.push_back(path);
        }
    }
    // When the picture went to standard output, no JSON follows, so the stream holds only the
    // picture bytes.
    if (*output == "-") return kDone;
    JsonWriter json;
    json.beginObject();
    json.key("outputs").beginArray();
    for (const std::string& path : written) json.value(path);
    json.endArray();
    // Pixel sizes are reported only for SVG, PNG and BMP, the formats that were given imageSize.
    if (format != board_ui::PictureFormat::Pdf)
        json.field("width", imageSize.width()).field("height", imageSize.height());
    json.field("boardSize", figures.front().sheet.size());
    json.key("figures").beginArray();
    for (const Figure& figure : figures) reportFigure(json, figure);
    json.endArray();
    json.endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

}  // namespace
}  // namespace vanto::cli
