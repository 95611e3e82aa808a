// Cold start of TomeviaL on the large database until its help page is painted, beside a
// bare Qt window with a text browser showing one small file: whole processes, side by side.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "database_argument.h"
#include "ratio_reporter.h"

extern char** environ;

namespace folivane::bench {
namespace {

std::string gBinDir, gProgramPath, gSmallFile;

// Runs the program as a whole child process with one argument and waits for it. A failed spawn, a
// death by signal or a nonzero exit aborts the run, so a failed start is never timed as a fast
// one.
void Spawn(const std::string& program, const std::string& argument) {
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) std::abort();
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

void ColdStartTomeviaL(benchmark::State& state) {
    // Each iteration times one whole process, from spawn to exit, so loading the program and its
    // libraries is included.
    for (auto _ : state) Spawn(gBinDir + "/cold_start_tomeviaL", gProgramPath);
}

void ColdStartBareWindow(benchmark::State& state) {
    for (auto _ : state) Spawn(gBinDir + "/cold_start_bare", gSmallFile);
}

}  // namespace
}  // namespace folivane::bench

int main(int argc, char** argv) {
    using namespace folivane::bench;
    const std::string database = TakeDatabaseArgument(argc, argv);
    if (database.empty()) return 2;
    benchmark::Initialize(&argc, argv);
    // The last argument 0 keeps a platform the caller already chose. The spawned children inherit
    // the variable through environ, so they need no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    namespace fs = std::filesystem;
    // The helper binaries are found beside this one. The path is made absolute here, before the
    // current directory changes below.
    gBinDir = fs::absolute(argv[0]).parent_path().string();
    const fs::path folder = fs::absolute(database).parent_path();
    gProgramPath = (folder / "TomeviaL").string();
    gSmallFile = (folder / "small.html").string();
    // The bare window's page is written once, before any timing, so both children read files that
    // already exist.
    std::ofstream(gSmallFile) << "<html><body><h2>Folivane</h2><p>One small page.</p></body></html>\n";
    fs::create_directories(folder / "cwd");
    // Children inherit this current directory, so whatever they write relative to it stays in the
    // folder beside the database.
    fs::current_path(folder / "cwd");

    // Real time is measured because the work happens in the child, not in this process's CPU time.
    benchmark::RegisterBenchmark("ColdStartTomeviaL", ColdStartTomeviaL)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
    benchmark::RegisterBenchmark("ColdStartBareWindow", ColdStartBareWindow)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // TomeviaL passes when it takes at most 1.5 times the bare window's time; 300 ms against 180
    // ms gives 1.67, which misses and makes the exit code 1.
    const bool met = reporter.PrintRatios({{"ColdStartTomeviaL", "ColdStartBareWindow", 1.5}});
    benchmark::Shutdown();
    return met ? 0 : 1;
}
