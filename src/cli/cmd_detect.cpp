// vanto-cli detect FILE: the record format recognised from the content.
#include <iostream>

#include "base/file_reader.h"
#include "cli/cli_command.h"
#include "cli/json_writer.h"
#include "record/format_detect.h"

namespace vanto::cli {
namespace {

int runDetect(CliArgs& args);

CliCommand detectCommand() {
    return {"detect", "detect FILE", "recognise a record file's format by its content (JSON)", runDetect};
}

const CliRegistrar kRegistrar{detectCommand()};

int runDetect(CliArgs& args) {
    std::vector<std::string> files = args.positionals();
    if (!args.error().empty()) return usageError(detectCommand(), args.error());
    if (files.size() != 1) return usageError(detectCommand(), "one FILE expected");
    // Only the start decides; a huge file is not read whole.
    const Result<std::string> bytes = readFileStart(files[0], kDetectionBytes);
    if (!bytes) {
        printError(bytes.reason());
        return kBadInput;
    }
    const FormatCode code = detectFormat(*bytes);
    JsonWriter json;
    json.beginObject()
        .field("file", files[0])
        .field("code", codeValue(code))
        .field("format", formatName(code))
        .field("recognised", code != FormatCode::Unrecognised)
        .endObject();
    std::cout << json.str() << "\n";
    return kDone;
}

}  // namespace
}  // namespace vanto::cli
