// A long session: 10,000 navigations to random pages of the large database with their
// images. Resident memory and open file descriptors must stay flat after a warm-up, and
// the working folder must hold only what the clean-up allows.

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "large_database.h"
#include "tomevia_store.h"
#include "window_fakes.h"

namespace folivane::bench {
namespace {

namespace fs = std::filesystem;

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

int OpenDescriptors() {
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) (void)e, ++n;
    return n;
}

// Only the page just shown, images, the help page, the search page and the style sheet.
bool OnlyAllowedFiles(const fs::path& folder, const std::string& page) {
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        const bool image = name.size() > 4 && name.ends_with(".jpg") &&
                           name.find_first_not_of("0123456789") == name.size() - 4;
        if (name != page && !image && name != "help.html" && name != "search.html" && name != "tomevia.css") {
            std::printf("unexpected file in the working folder: %s\n", name.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace folivane::bench

int main(int argc, char** argv) {
    using namespace folivane::bench;
    if (argc < 2 || std::strncmp(argv[1], "--database=", 11) != 0) {
        std::fprintf(stderr, "usage: %s --database=PATH/Tomevia.tmv [navigations]\n", argv[0]);
        return 2;
    }
    const fs::path folder = fs::absolute(argv[1] + 11).parent_path();
    const int navigations = argc > 2 ? std::atoi(argv[2]) : 10000;
    fs::create_directories(folder / "cwd");
    fs::current_path(folder / "cwd");

    folivane::test_support::SilentWindow window;
    folivane::store::TomeviaStore store(folivane::store::Program::TomeviaL(), window, (folder / "TomeviaL").string());
    store.Tomevia_Initializate();

    std::mt19937 rng(7);
    const int warmUp = navigations / 10;
    long rssAfterWarmUp = 0, rssPeak = 0;
    int fdsAfterWarmUp = 0;
    bool ok = true;
    for (int i = 0; i < navigations; ++i) {
        const std::string page = std::to_string(1 + rng() % (store.PageCount() - 1)) + ".htm";
        store.Tomevia_Navigate(page);
        if (i + 1 == warmUp) {
            rssAfterWarmUp = ResidentKiB();
            fdsAfterWarmUp = OpenDescriptors();
        }
        if (i >= warmUp) rssPeak = std::max(rssPeak, ResidentKiB());
        if (i % 500 == 0 && !OnlyAllowedFiles(folder / "HTML", page)) ok = false;
    }
    const long rssEnd = ResidentKiB();
    const int fdsEnd = OpenDescriptors();
    std::printf("navigations %d\n", navigations);
    std::printf("resident KiB after warm-up %ld, peak %ld, at the end %ld\n", rssAfterWarmUp, rssPeak, rssEnd);
    std::printf("open descriptors after warm-up %d, at the end %d\n", fdsAfterWarmUp, fdsEnd);
    // Flat: no descriptor left open, and memory within 8 MiB of the warm-up's.
    ok = ok && fdsEnd == fdsAfterWarmUp && rssPeak - rssAfterWarmUp < 8 * 1024;
    std::printf("%s\n", ok ? "soak passed" : "soak FAILED");
    return ok ? 0 : 1;
}
