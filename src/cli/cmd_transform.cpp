// vanto-cli transform FILE --rotate | --flip-vertical | --flip-horizontal -o OUT.sgf|-:
// turns or mirrors the whole record and saves it as SGF.

#include <array>

#include "board/board_transform.h"
#include "cli/cli_command.h"
#include "cli/record_position.h"
#include "record/sgf_writer.h"

namespace vanto::cli {
namespace {

int runTransform(CliArgs& args);

const CliCommand kTransform{
    "transform", "transform FILE --rotate | --flip-vertical | --flip-horizontal -o OUT.sgf|-",
    "turns the record a quarter clockwise, or mirrors it top to bottom or left to right", runTransform};
const CliRegistrar registrar(kTransform);

// Pairs each command-line flag with the transform it selects.
struct TransformFlag {
    const char* flag;
    BoardTransform transform;
};
constexpr std::array<TransformFlag, 3> kFlags = {{
    {"--rotate", BoardTransform::Rotate},
    {"--flip-vertical", BoardTransform::FlipVertical},
    {"--flip-horizontal", BoardTransform::FlipHorizontal},
}};

int runTransform(CliArgs& args) {
    std::vector<BoardTransform> chosen;
    // Every flag is taken, so chosen holds all the transforms given. The size check below then
    // rejects both none and more than one.
    for (const TransformFlag& f : kFlags) {
        if (args.takeFlag(f.flag)) chosen.push_back(f.transform);
    }
    const std::optional<std::string> out = args.takeValue("-o");
    const std::vector<std::string> files = args.positionals();
    if (!args.error().empty()) return usageError(kTransform, args.error());
    if (files.size() != 1) return usageError(kTransform, "give one record file");
    if (chosen.size() != 1) return usageError(kTransform, "give one of --rotate, --flip-vertical, --flip-horizontal");
    // The output is checked last, after the file and the transform are known to be valid.
    if (!out) return usageError(kTransform, "give the file to write with -o");

    CVariationTree tree;
    if (const Status loaded = loadRecord(files[0], tree); !loaded) {
        printError(loaded.reason());
        return kBadInput;
    }
    // A negative result means some point of the record has no name after the transform, and
    // nothing is written.
    if (transformTree(tree, chosen.front()) < 0) {
        printError(files[0] + ": some points of the record cannot be named after this transform");
        return kBadInput;
    }
    // The whole transformed tree is saved as SGF text. When writeOutput gives no reason, a generic
    // message naming the output is printed.
    if (const Status saved = writeOutput(*out, sgfSaveText(tree)); !saved) {
        printError(saved.reason().empty() ? *out + ": cannot be written" : saved.reason());
        return kBadInput;
    }
    return kDone;
}

}  // namespace
}  // namespace vanto::cli
