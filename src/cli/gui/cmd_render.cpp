// vanto-cli render FILE [--move N | --item PATH] [--size WxH] [--coordinates]
//   [--big-board] [--style 1|2|drawn] [--board 1..n|plain] -o OUT.png|-
// Draws the board at an item exactly as the board view does, into a PNG file
// (written whole or not at all), or to standard output with "-o -".
// Runs without a display: the offscreen platform is used unless another is set.

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <iostream>
#include <optional>

#include "board/board_geometry.h"
#include "board/board_settings.h"
#include "board/ui/board_renderer.h"
#include "board/ui/board_textures.h"
#include "cli/cli_command.h"
#include "cli/json_writer.h"
#include "cli/record_position.h"

namespace vanto::cli {
namespace {

int runRender(CliArgs& args);

const CliCommand kRender{"render",
                         "render FILE [--move N | --item PATH] [--size WxH] [--coordinates] [--big-board] "
                         "[--style 1|2|drawn] [--board 1..n|plain] -o OUT.png|-",
                         "draw the board at a move or an item as the board view does (PNG)", runRender};
const CliRegistrar registrar(kRender);

// "WxH" with both from 64 to 8000 pixels.
std::optional<QSize> parseSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const std::optional<int> w = parseCount(text.substr(0, x));
    const std::optional<int> h = parseCount(text.substr(x + 1));
    if (!w || !h || *w < 64 || *h < 64 || *w > 8000 || *h > 8000) return std::nullopt;
    return QSize(*w, *h);
}

// Stone look: "1" and "2" the built-in styles, "drawn" the plain drawn stones.
bool applyStyle(const std::string& style, BoardSettings& settings) {
    if (style == "1" || style == "2") {
        settings.stoneType = StoneKind::kBuiltInImages;
        settings.stoneStyle = style == "1" ? 0 : 1;
        return true;
    }
    if (style == "drawn") {
        settings.stoneType = StoneKind::kDrawn;
        return true;
    }
    return false;
}

// Qt's own notes (missing runtime folder and the like) would mix with the
// command's messages on stderr; only fatal ones pass.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::cerr << "vanto-cli: " << message.toStdString() << "\n";
}

// Board surface: "plain" the plain colour, 1..n a built-in wood texture.
bool applyBoard(const std::string& board, BoardSettings& settings) {
    if (board == "plain") {
        settings.boardType = BoardSurface::kPlainColour;
        return true;
    }
    const std::optional<int> n = parseCount(board);
    if (!n || *n < 1 || *n > board_ui::builtInTextureCount()) return false;
    settings.boardType = BoardSurface::kBuiltInTexture;
    settings.textureIndex = *n - 1;
    return true;
}

// Arguments for a GUI application made inside the command; the offscreen
// platform unless the caller chose one.
int guiArgc = 1;
char guiName[] = "vanto-cli";
char* guiArgv[] = {guiName, nullptr};

QImage renderPosition(const CVariationTree& tree, const BoardPosition& position, const PositionState& state,
                      BoardSettings& settings, QSize size) {
    CBoardGeometry geometry(position.size());
    geometry.layout(0, 0, size.width(), size.height(), screenLayoutKind(settings.coordinates, settings.bigBoard));
    board_ui::BoardRenderer renderer;
    renderer.applySettings(settings, geometry, 1.0);
    board_ui::BoardRenderInput input;
    input.position = &position;
    input.geometry = &geometry;
    input.settings = &settings;
    const ElementRecord& last = state.lastMove;
    if (state.moveNumber > 0 && last.x >= 1 && last.x <= position.size()) input.lastMove = {last.x, last.y};
    input.currentMoveNumber = state.moveNumber;
    input.bases = {state.variationBase, state.diagramBase, state.diagramStartNumber};
    input.labelText = [&tree](int id) { return QString::fromStdString(tree.labelOf(uint32_t(id))); };
    return renderer.render(input, size);
}

int runRender(CliArgs& args) {
    TargetChoice choice{args.takeValue("--move"), args.takeValue("--item")};
    const std::optional<std::string> sizeText = args.takeValue("--size");
    std::optional<std::string> output = args.takeValue("-o");
    if (!output) output = args.takeValue("--output");
    const std::optional<std::string> style = args.takeValue("--style");
    const std::optional<std::string> board = args.takeValue("--board");
    BoardSettings settings;
    settings.coordinates = args.takeFlag("--coordinates");
    settings.bigBoard = args.takeFlag("--big-board");
    const std::vector<std::string> files = args.positionals();
    if (!args.error().empty()) return usageError(kRender, args.error());
    if (files.size() != 1) return usageError(kRender, "give one record file");
    if (!output || output->empty()) return usageError(kRender, "give the output file with -o OUT.png");
    QSize size(600, 600);
    if (sizeText) {
        const auto parsed = parseSize(*sizeText);
        if (!parsed) return usageError(kRender, "--size needs WxH, each from 64 to 8000 pixels");
        size = *parsed;
    }
    if (style && !applyStyle(*style, settings)) return usageError(kRender, "--style is 1, 2 or drawn");
    if (board && !applyBoard(*board, settings)) {
        return usageError(kRender, "--board is plain or a pattern from 1 to " +
                                       std::to_string(board_ui::builtInTextureCount()));
    }

    CVariationTree tree;
    ItemHandle target = kNoItem;
    BoardPosition position;
    PositionState state;
    if (const int code = loadPositionFor(kRender, files[0], choice, tree, target, position, state); code != kDone)
        return code;

    // The application lives for the drawing only and goes before the
    // command returns, taking Qt's font caches with it.
    std::optional<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        qInstallMessageHandler(quietQtMessages);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(guiArgc, guiArgv);
    }
    QByteArray png;
    {
        const QImage image = renderPosition(tree, position, state, settings, size);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image)) {
            printError(*output + ": cannot make the image: " + writer.errorString().toStdString());
            return kBadInput;
        }
    }
    if (const Status saved = writeOutput(*output, std::string_view(png.constData(), size_t(png.size())));
        !saved) {
        printError(saved.reason());
        return kBadInput;
    }
    // The picture is the output on standard output; otherwise a report.
    if (*output == "-") return kDone;
    JsonWriter json;
    json.beginObject();
    json.field("output", *output).field("width", size.width()).field("height", size.height());
    json.field("item", pathOfItem(tree, state.shownItem)).field("moveNumber", state.moveNumber);
    json.field("boardSize", position.size());
    json.endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

}  // namespace
}  // namespace vanto::cli
