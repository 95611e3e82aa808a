// A crafted database whose subject index page is an LZMA stream of 512 MiB of zero bytes
// (an end marker, no stored size): one press of the subject index button, then the time
// until the window answers again and the reader's peak resident memory. With "letters" the
// page is 512 MiB of the letter x instead: one word without end.
//
//   oversized_page [TomeviaL|TomeviaW] [zeros|letters]
//
// The database is made in a temporary program folder; the reader runs in a process of its
// own (oversized_page_TomeviaL or oversized_page_TomeviaW), so that its peak memory is its alone.

#include <lzma.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "database_writer.h"
#include "program_folder.h"

extern char** environ;

namespace folivane::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kZeroBytes = std::uint64_t{512} << 20;
constexpr std::uint32_t kSubjectIndexPage = 2670;

// 512 MiB of one byte as an LZMA-alone stream with an end marker, encoded a MiB at a time.
std::string RunStream(char byte) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, 0);
    lzma_stream strm = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&strm, &options) != LZMA_OK) std::abort();
    const std::vector<std::uint8_t> zeros(1 << 20, static_cast<std::uint8_t>(byte));
    std::string out;
    std::vector<std::uint8_t> chunk(1 << 16);
    std::uint64_t fed = 0;
    for (lzma_ret ret = LZMA_OK; ret != LZMA_STREAM_END;) {
        if (strm.avail_in == 0 && fed < kZeroBytes) {
            strm.next_in = zeros.data();
            strm.avail_in = zeros.size();
            fed += zeros.size();
        }
        strm.next_out = chunk.data();
        strm.avail_out = chunk.size();
        ret = lzma_code(&strm, fed < kZeroBytes || strm.avail_in ? LZMA_RUN : LZMA_FINISH);
        if (ret != LZMA_OK && ret != LZMA_STREAM_END) std::abort();
        out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - strm.avail_out);
    }
    lzma_end(&strm);
    return out;
}

// Pages 0 to 2670: every page but the subject index an empty one.
void WriteDatabase(const fs::path& path, char byte) {
    writer::DatabaseWriter db;
    db.titleText.push_back('`');  // one empty title, one empty keyword entry
    const std::string empty = writer::LzmaAlone("");
    while (db.pages.Count() < kSubjectIndexPage) db.RawPage(empty);
    db.RawPage(RunStream(byte));
    db.WriteTo(path.string());
}

}  // namespace
}  // namespace folivane::bench

int main(int argc, char** argv) {
    using namespace folivane::bench;
    const std::string program = argc > 1 ? argv[1] : "TomeviaL";
    const bool letters = argc > 2 && std::strcmp(argv[2], "letters") == 0;

    const folivane::test_support::ProgramFolder folder;
    WriteDatabase(folder.DatabasePath(), letters ? 'x' : '\0');
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 0);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);

    const std::string window = (fs::canonical("/proc/self/exe").parent_path() / ("oversized_page_" + program)).string();
    const std::string programPath = folder.ProgramPath(program);
    char* childArgv[] = {const_cast<char*>(window.c_str()), const_cast<char*>(programPath.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, window.c_str(), nullptr, nullptr, childArgv, environ) != 0) return 1;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const fs::path pageFile = folder.WorkingFolder() / "2670.htm";
    std::printf("%s: peak resident memory %.0f MiB; page file %.1f MiB\n", program.c_str(), usage.ru_maxrss / 1024.0,
                fs::exists(pageFile) ? fs::file_size(pageFile) / 1048576.0 : 0.0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
