// vanto-cli diagram-check SHEET.json
// Checks a typed diagram sheet as "Input Test" does and prints the report
// and, for a sheet that is right, the records it becomes:
//   {"right": true, "report": "Input Right", "records": [{"x","y","number","type"}...]}
// The sheet:
//   {"size": 19, "firstColour": "black", "bases": [0, 100],
//    "presets": [{"x": 4, "y": 4, "colour": "black"}],
//    "points": [{"x": 16, "y": 4, "number": 1, "diagram": 1}],
//    "box": [45, "=", 39, ";", {"number": 1, "names": "preset"}]}
// Numbers are whole (a diagram's base included); a box entry may name a
// preset stone by its index or a stone of an earlier diagram.

#include <nlohmann/json.hpp>

#include <iostream>

#include "board/diagram_input.h"
#include "cli/cli_command.h"
#include "cli/json_writer.h"

namespace vanto::cli {
namespace {

// Declared ahead because kDiagramCheck names it.
int runDiagramCheck(CliArgs& args);

// One object serves both for registration (copied into the table) and for the usage messages.
const CliCommand kDiagramCheck{"diagram-check", "diagram-check SHEET.json",
                               "check a typed diagram sheet and print the report", runDiagramCheck};
const CliRegistrar registrar(kDiagramCheck);

using Json = nlohmann::json;

// "black" maps to 1 and "white" to 0; a non-string value makes get throw, and runDiagramCheck
// catches that with the other sheet errors.
int colourOf(const Json& value) {
    const std::string text = value.get<std::string>();
    if (text == "black") return 1;
    if (text == "white") return 0;
    throw std::invalid_argument("a colour is \"black\" or \"white\", not \"" + text + "\"");
}

// Inclusive range check; e.g. a size of 30 against 2..29 throws "size 30 is outside 2..29".
int numberIn(const Json& value, int low, int high, const char* what) {
    const int n = value.get<int>();
    if (n < low || n > high) {
        throw std::invalid_argument(std::string(what) + " " + std::to_string(n) + " is outside " +
                                    std::to_string(low) + ".." + std::to_string(high));
    }
    return n;
}

// Fills the sheet; throws with the reason for anything malformed.
void readSheet(const Json& doc, DiagramInput& input) {
    // Size is read first because the DiagramInput is rebuilt with it, replacing the caller's
    // object, and every coordinate check below uses it; it is 19 when absent.
    const int size = doc.contains("size") ? numberIn(doc["size"], 2, 29, "size") : 19;
    input = DiagramInput(size);
    DiagramSheet& sheet = input.sheet();
    if (doc.contains("firstColour")) sheet.firstColour = colourOf(doc["firstColour"]);
    // Bases are replaced only when the key is present; an empty array becomes {0}, so a given list
    // never leaves zero diagrams.
    if (doc.contains("bases")) {
        sheet.bases.clear();
        for (const Json& b : doc["bases"]) sheet.bases.push_back(numberIn(b, 0, kFigureStoneLimit, "base"));
        if (sheet.bases.empty()) sheet.bases.push_back(0);
    }
    const int diagrams = static_cast<int>(sheet.bases.size());
    // Presets are placed before points, so a point at the same coordinates overwrites the preset.
    for (const Json& p : doc.value("presets", Json::array())) {
        const int x = numberIn(p.at("x"), 1, size, "x");
        const int y = numberIn(p.at("y"), 1, size, "y");
        sheet.at(x, y) = {0, colourOf(p.at("colour")), 2, 0, kSheetMarkPreset};
    }
    // Colour follows parity: with black first (1), odd numbers are black and even numbers white;
    // with white first, number 1 gives 0 (white).
    const auto colourFor = [&sheet](int number) {
        return (number % 2 == 1) == (sheet.firstColour == 1) ? 1 : 0;
    };
    for (const Json& p : doc.value("points", Json::array())) {
        const int x = numberIn(p.at("x"), 1, size, "x");
        const int y = numberIn(p.at("y"), 1, size, "y");
        const int number = numberIn(p.at("number"), 1, kFigureStoneLimit, "number");
        // A point's diagram defaults to 1 and may not exceed the number of bases.
        const int diagram = p.contains("diagram") ? numberIn(p["diagram"], 1, diagrams, "diagram") : 1;
        sheet.at(x, y) = {number, colourFor(number), 2, diagram, 0};
    }
    // cell counts box entries across rows; the box grows by one row whenever cell reaches rows ×
    // kBoxColumns, so any number of entries fits.
    size_t cell = 0;
    for (const Json& e : doc.value("box", Json::array())) {
        if (cell >= static_cast<size_t>(sheet.boxRows() * kBoxColumns)) sheet.growBox(sheet.boxRows() + 1);
        SheetPoint entry{0, 2, 2, 1, 0};
        // There are three entry forms: a sign string, a bare number, or an object with "number"
        // and an optional "diagram" and "names".
        if (e.is_string()) {
            const std::string sign = e.get<std::string>();
            if (sign != "=" && sign != ";")
                throw std::invalid_argument("a box sign is \"=\" or \";\", not \"" + sign + "\"");
            // Signs are stored in the number field as kBoxEquals or kBoxSeparator.
            entry.number = sign == "=" ? kBoxEquals : kBoxSeparator;
        } else if (e.is_number()) {
            entry.number = numberIn(e, 1, kFigureStoneLimit, "box number");
            entry.colour = colourFor(entry.number);
        } else {
            entry.number = numberIn(e.at("number"), 1, kFigureStoneLimit, "box number");
            entry.colour = colourFor(entry.number);
            if (e.contains("diagram")) entry.diagram = numberIn(e["diagram"], 1, diagrams, "diagram");
            // A missing "names" and an empty one both leave the mark unset; any other word throws.
            const std::string names = e.value("names", std::string());
            if (names == "preset") entry.mark = kSheetMarkPreset;
            else if (names == "earlier") entry.mark = kSheetMarkEarlier;
            else if (!names.empty()) throw std::invalid_argument("\"names\" is \"preset\" or \"earlier\"");
        }
        sheet.boxCell(cell++) = entry;
    }
    // The sheet is left on its last diagram.
    sheet.currentDiagram = diagrams;
}

int runDiagramCheck(CliArgs& args) {
    const std::vector<std::string> files = args.positionals();
    if (!args.error().empty()) return usageError(kDiagramCheck, args.error());
    if (files.size() != 1) return usageError(kDiagramCheck, "give one sheet file");
    // The whole sheet is read; readFileBytes refuses non-regular or oversized files.
    const Result<std::string> bytes = readFileBytes(files[0]);
    if (!bytes) {
        printError(bytes.reason());
        return kBadInput;
    }
    DiagramInput input;
    // JSON parse errors, a non-object top level and sheet errors all print with the file name and
    // exit kBadInput before verify runs.
    try {
        const Json doc = Json::parse(*bytes);
        if (!doc.is_object()) throw std::invalid_argument("the sheet is not a JSON object");
        readSheet(doc, input);
    } catch (const std::exception& e) {
        printError(files[0] + ": " + e.what());
        return kBadInput;
    }
    const DiagramReport report = input.verify();
    JsonWriter json;
    json.beginObject();
    json.field("right", report.right).field("report", report.text);
    json.key("records").beginArray();
    // The "records" array is always written, but stays empty unless the report is right.
    if (report.right) {
        for (const ElementRecord& r : input.records()) {
            json.beginObject();
            json.field("x", r.x).field("y", r.y).field("number", r.number).field("type", r.type);
            json.endObject();
        }
    }
    json.endArray();
    json.endObject();
    std::cout << json.str() << "\n";
    // A wrong sheet still exits kDone; the verdict is carried in "right".
    return kDone;
}

}  // namespace
}  // namespace vanto::cli
