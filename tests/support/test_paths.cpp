/*
 * Finds test inputs and runs the command-line program for tests. The corpus and fixture folders
 * come from the macros VANTO_CORPUS_DIR and VANTO_TEST_DATA_DIR. scratchDir gives a wiped folder
 * under VANTO_DATA_DIR, or under the system temp folder when that variable is unset. runCli uses
 * one such folder per call to catch the program's output in files, reads them back with readFile
 * and then removes the folder.
 */
#include "support/test_paths.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vanto::test {

namespace fs = std::filesystem;

fs::path corpusDir() { return fs::path(VANTO_CORPUS_DIR); }

std::optional<fs::path> corpusFile(const std::string& name) {
    fs::path path = corpusDir() / name;
    // Absence gives nullopt rather than an error, so a caller can skip instead of failing.
    if (!fs::exists(path)) return std::nullopt;
    return path;
}

std::string missingCorpus(const std::vector<std::string>& names) {
    // Passing the error_code selects the non-throwing std::filesystem overloads, so a path that
    // cannot be checked counts as missing instead of throwing.
    std::error_code error;
    if (!fs::is_directory(corpusDir(), error)) return "the shared corpus is missing: " + corpusDir().string();
    std::string missing;
    for (const std::string& name : names) {
        const fs::path path = corpusDir() / name;
        // Paths are joined with ", "; for example, absent records a and b give "corpus records
        // missing: <corpus>/a, <corpus>/b".
        if (!fs::exists(path, error)) missing += (missing.empty() ? "" : ", ") + path.string();
    }
    return missing.empty() ? missing : "corpus records missing: " + missing;
}

fs::path dataFile(const std::string& name) { return fs::path(VANTO_TEST_DATA_DIR) / name; }

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // Streaming rdbuf copies the whole file byte for byte; a file that cannot be opened gives an
    // empty string, not an error.
    bytes << in.rdbuf();
    return bytes.str();
}

fs::path scratchDir(const std::string& name) {
    const char* base = std::getenv("VANTO_DATA_DIR");
    fs::path dir = fs::path(base ? base : fs::temp_directory_path().string()) / "scratch" / name;
    // Removing first makes the folder empty even when an earlier run with the same name left files
    // in it.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

CliResult runCli(const std::string& arguments) {
    static int serial = 0;
    // The process id and a per-process counter give each call its own folder, so repeated calls
    // and parallel test processes never share output files.
    const fs::path dir = scratchDir("cli-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    const fs::path out = dir / "out", err = dir / "err";
    // Only the program path and the two redirect targets are single-quoted for the shell; the
    // arguments are pasted in as they are, so callers quote them themselves.
    const std::string command = std::string("'") + VANTO_CLI_PATH + "' " + arguments + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    CliResult result;
    // A run that ends by a signal has no exit status and reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(out);
    result.err = readFile(err);
    fs::remove_all(dir);
    return result;
}

}  // namespace vanto::test
