// A child process imports or compacts and is killed at random moments or at
// fixed hooks; afterwards the check passes and every record is fully in or
// not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "library/library_maintenance.h"
#include "library/library_records.h"
#include "library/library_replace.h"
#include "library_fixture.h"

namespace vanto::library {
namespace {

using test::LibraryFixture;
using test::sgfGame;

// Runs work in a child; kills it after `delay` unless it ended before.
// Returns true when the child was killed.
template <class Work>
bool runAndKill(Work work, std::chrono::microseconds delay) {
    const pid_t pid = fork();
    if (pid == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFSIGNALED(status);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

std::vector<std::string> makeFiles(const LibraryFixture& f, int count) {
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        const std::string moves = ";B[pd];W[dp];C[" + std::string(static_cast<size_t>(200 + i), 'x') + "]";
        files.push_back(
            f.write(std::to_string(i) + ".sgf", sgfGame("B" + std::to_string(i), "W", "E", "D", moves)));
    }
    return files;
}

// Every row is a whole record of the file list, the ids run from 0 without
// a gap, and the links hold.
void expectWholeRecords(const LibraryFixture& f, const std::vector<std::string>& files, size_t minimum = 0) {
    Result<CheckReport> check = checkLibraries(f.files);
    ASSERT_TRUE(check) << check.reason();
    EXPECT_TRUE(check->ok()) << (check->problems.empty() ? "" : check->problems[0]);
    int32_t expected = 0;
    ASSERT_TRUE(forEachGameRow(f.files, {}, [&](const SgfLibRow& row) {
        EXPECT_EQ(row.nId, expected);
        EXPECT_EQ(*loadRecord(f.files, LibraryKind::Game, row.nId),
                  test::readFile(files[static_cast<size_t>(expected)]));
        ++expected;
        return true;
    }));
    EXPECT_GE(static_cast<size_t>(expected), minimum);
}

TEST(LibraryCrash, AKilledImportLeavesWholeRecordsOnly) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 6; ++round) {
        LibraryFixture f("crash_import_" + std::to_string(round));
        const auto files = makeFiles(f, 400);
        ImportOptions options;
        options.batchRecords = 16;
        const auto delay =
            std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 120000)(random));
        runAndKill([&] { (void)importGameRecords(f.files, files, options); }, delay);
        expectWholeRecords(f, files);
        // The library goes on working: the rest imports after the survivors.
        std::vector<std::string> rest;
        size_t held = 0;
        (void)forEachGameRow(f.files, {}, [&](const SgfLibRow&) { return ++held > 0; });
        rest.assign(files.begin() + static_cast<long>(held), files.end());
        f.import(rest);
        expectWholeRecords(f, files, files.size());
    }
}

TEST(LibraryCrash, AKilledCompactionLeavesTheOldOrTheNewLibrary) {
    std::mt19937 random(1213);
    LibraryFixture f("crash_compact");
    const auto files = makeFiles(f, 300);
    f.import(files);
    const auto templates = f.templates();
    for (int round = 0; round < 6; ++round) {
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(500, 60000)(random));
        runAndKill([&] { (void)compactLibrary(f.files, LibraryKind::Game, templates); }, delay);
        expectWholeRecords(f, files, files.size());
    }
    // Killed at fixed points: after each copy step, between the two renames.
    setCompactHookForTesting([] { raise(SIGKILL); });
    EXPECT_TRUE(runAndKill([&] { (void)compactLibrary(f.files, LibraryKind::Game, templates); },
                           std::chrono::seconds(5)));
    setCompactHookForTesting(nullptr);
    expectWholeRecords(f, files, files.size());
    setReplaceHookForTesting([](size_t renamed) {
        if (renamed == 1) raise(SIGKILL);
    });
    EXPECT_TRUE(runAndKill([&] { (void)compactLibrary(f.files, LibraryKind::Game, templates); },
                           std::chrono::seconds(5)));
    setReplaceHookForTesting(nullptr);
    expectWholeRecords(f, files, files.size());
}

}  // namespace
}  // namespace vanto::library
