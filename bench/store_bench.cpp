// What a reader's user feels, each beside a floor measured in the same run: a click until
// the page is written, the list load, a keystroke of the keyword filter, a keyword page.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <lzma.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "keyword_filter.h"
#include "keyword_list_model.h"
#include "large_database.h"
#include "database_argument.h"
#include "ratio_reporter.h"
#include "small_pages_database.h"
#include "window_fakes.h"
#include "database.h"
#include "tomevia_store.h"

namespace folivane::bench {

namespace fs = std::filesystem;

// The program folder holds the large database, a folder "small" beside it the database of
// small pages; the current directory takes "temp.dat". The floors read each database through
// a file of their own.
struct Setting {
    fs::path programDir;
    test_support::SilentWindow window;
    std::unique_ptr<store::TomeviaStore> store;
    std::unique_ptr<store::Database> database;
    std::unique_ptr<store::TomeviaStore> smallStore;
    std::unique_ptr<store::Database> smallDatabase;
};

Setting& S() {
    static Setting s;
    return s;
}

store::TomeviaStore& Store() { return *S().store; }
const store::Database& Db() { return *S().database; }

void WriteFile(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::close(fd);
}

// Written over in place and cut to its length: the cheapest rewrite of a file that exists.
void RewriteFile(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) std::abort();
    ::close(fd);
}

// Answers how many bytes came.
std::size_t ReadFile(const fs::path& path, std::string& into) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) std::abort();
    const ssize_t got = ::read(fd, into.data(), into.size());
    if (got < 0) std::abort();
    ::close(fd);
    return static_cast<std::size_t>(got);
}

// Every entry of the folder, as a clean-up lists them.
void ListFolder(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) std::abort();
    while (const dirent* e = ::readdir(dir)) benchmark::DoNotOptimize(e->d_name[0]);
    ::closedir(dir);
}

// --- A click: page 1, 200 KiB naming 20 images ---

void Navigate(benchmark::State& state) {
    const std::string page = std::to_string(kBigPage) + ".htm";
    for (auto _ : state) Store().Tomevia_Navigate(page);
}

// The page decoded in memory, and the files of the page before deleted and written anew, as
// a click's clean-up leaves none of them.
void NavigateFloor(benchmark::State& state) {
    const std::string stored = *Db().PageBytes(kBigPage);
    std::vector<std::string> images;
    std::vector<fs::path> files = {S().programDir / "floor" / "1.htm"};
    for (std::uint32_t m = 0; m < kBigPageImages; ++m) {
        images.push_back(*Db().ImageBytes(m));
        files.push_back(files[0].parent_path() / (std::to_string(m) + ".jpg"));
    }
    const fs::path folder = files[0].parent_path();
    fs::create_directories(folder);
    std::string html(4 * kBigPageBytes, '\0');
    for (auto _ : state) {
        ListFolder(folder);
        for (const fs::path& file : files) ::unlink(file.c_str());
        lzma_stream strm = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&strm, UINT64_MAX) != LZMA_OK) std::abort();
        strm.next_in = reinterpret_cast<const std::uint8_t*>(stored.data());
        strm.avail_in = stored.size();
        strm.next_out = reinterpret_cast<std::uint8_t*>(html.data());
        strm.avail_out = html.size();
        if (lzma_code(&strm, LZMA_FINISH) != LZMA_STREAM_END) std::abort();
        const std::size_t size = html.size() - strm.avail_out;
        lzma_end(&strm);
        WriteFile(files[0], std::string_view(html).substr(0, size));
        for (std::uint32_t m = 0; m < kBigPageImages; ++m) WriteFile(files[m + 1], images[m]);
    }
}

// --- A click on an ordinary small page, one after another ---

void SmallPageNavigate(benchmark::State& state) {
    std::vector<std::string> names;
    for (std::uint32_t n = 1; n < kSmallPages; ++n) names.push_back(std::to_string(n) + ".htm");
    std::size_t next = 0;
    for (auto _ : state) {
        S().smallStore->Tomevia_Navigate(names[next]);
        next = (next + 1) % names.size();
    }
}

// What no click can skip: the working folder listed, the page before deleted, the page's
// stored bytes read from the database, the scratch file rewritten with them and read, what
// it holds decoded by a fresh liblzma decoder, the page file written. The page's images are
// found in the bytes just decoded, so the page file is not read back.
void SmallPageFloor(benchmark::State& state) {
    struct Page {
        std::string name;
        off_t at;  // where its stored bytes lie in the database
        std::size_t length;
    };
    // Where each page lies, as a reader that keeps the page head would know it.
    const store::Database& db = *S().smallDatabase;
    std::vector<Page> pages;
    for (std::uint32_t n = 1; n < kSmallPages; ++n) {
        const store::ItemRange item = *db.file.ReadHeadEntry(db.offsets.uBeforePageHead, n);
        pages.push_back({std::to_string(n) + ".htm", off_t{db.offsets.uBeforePageBody + item.begin}, item.length()});
    }
    const int database = ::open((S().programDir / "small" / store::kDatabaseName).c_str(), O_RDONLY);
    if (database < 0) std::abort();
    // A folder as a click finds it: the help page and the page before, nothing more.
    const fs::path folder = S().programDir / "small" / "floor";
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteFile(folder / "help.html", "help");
    const fs::path scratch = S().programDir / "cwd" / "floor.dat";
    std::string stored(1 << 16, '\0'), buffer(1 << 16, '\0'), html(1 << 16, '\0');
    std::size_t next = 0, previous = pages.size() - 1;
    for (auto _ : state) {
        ListFolder(folder);
        ::unlink((folder / pages[previous].name).c_str());
        const Page& page = pages[next];
        if (::pread(database, stored.data(), page.length, page.at) != static_cast<ssize_t>(page.length)) std::abort();
        RewriteFile(scratch, std::string_view(stored).substr(0, page.length));
        const std::size_t length = ReadFile(scratch, buffer);
        lzma_stream strm = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&strm, UINT64_MAX) != LZMA_OK) std::abort();
        strm.next_in = reinterpret_cast<const std::uint8_t*>(buffer.data());
        strm.avail_in = length;
        strm.next_out = reinterpret_cast<std::uint8_t*>(html.data());
        strm.avail_out = html.size();
        if (lzma_code(&strm, LZMA_FINISH) != LZMA_STREAM_END) std::abort();
        const std::size_t size = html.size() - strm.avail_out;
        lzma_end(&strm);
        WriteFile(folder / page.name, std::string_view(html).substr(0, size));
        previous = next;
        next = (next + 1) % pages.size();
    }
    ::close(database);
    // The floor writes the very page file of a click.
    const std::string& last = pages[previous].name;
    S().smallStore->Tomevia_Navigate(last);
    std::string floorPage(html.size(), '\0'), clickPage(html.size(), '\0');
    floorPage.resize(ReadFile(folder / last, floorPage));
    clickPage.resize(ReadFile(S().smallStore->WorkingFolder() + last, clickPage));
    if (floorPage != clickPage) state.SkipWithError("the floor's page differs");
}

// --- The list load: 65,536 titles and 1,000,000 keywords ---

void SearchInit(benchmark::State& state) {
    // TomeviaW's store loads its lists at the first search, not at start-up; only the load
    // is timed.
    std::size_t bytes = 0, entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<store::TomeviaStore>(store::Program::TomeviaW(), S().window,
                                                           (S().programDir / "TomeviaW").string());
        fresh->Tomevia_Initializate();
        state.ResumeTiming();
        fresh->Tomevia_SearchInit();
        state.PauseTiming();
        bytes = fresh->Titles()->MemoryBytes() + fresh->Keywords()->MemoryBytes();
        entries = fresh->Titles()->Count() + fresh->Keywords()->Count();
        fresh.reset();
        state.ResumeTiming();
    }
    const double texts = double(Db().header.cTitleL) + double(Db().header.cKeyL);
    state.counters["list_bytes"] = double(bytes);
    state.counters["budget_bytes"] = 1.5 * texts + 16.0 * double(entries);
}

void SearchInitFloor(benchmark::State& state) {
    std::string titles(Db().TitleTextLength(), '\0'), keywords(Db().KeywordTextLength(), '\0');
    titles.resize(Db().ReadTitleText(titles.data(), titles.size()));
    keywords.resize(Db().ReadKeywordText(keywords.data(), keywords.size()));
    for (auto _ : state) {
        std::size_t accents = 0;
        for (const std::string* text : {&titles, &keywords}) {
            const char* p = text->data();
            const char* end = p + text->size();
            while (const void* hit = std::memchr(p, '`', static_cast<std::size_t>(end - p))) {
                ++accents;
                p = static_cast<const char*>(hit) + 1;
            }
        }
        benchmark::DoNotOptimize(accents);
    }
}

// --- A keystroke of the keyword filter over 1,000,000 keywords ---

constexpr std::string_view kTyped = "lo";

void Keystroke(benchmark::State& state, int mode) {
    linux_reader::KeywordListModel model;
    model.SetSource(Store().Keywords());
    for (auto _ : state) model.Replace(linux_reader::FilterKeywords(*Store().Keywords(), kTyped, mode));
    state.counters["items"] = double(model.rowCount());
}
void KeystrokeStart(benchmark::State& state) { Keystroke(state, linux_reader::kStart); }
void KeystrokeContain(benchmark::State& state) { Keystroke(state, linux_reader::kContain); }

void KeystrokeFloor(benchmark::State& state) {
    const store::StringList& keywords = *Store().Keywords();
    for (auto _ : state) {
        std::size_t hits = 0;
        for (std::size_t i = 1; i < keywords.Count(); ++i) {
            const std::string_view e = keywords[i];
            hits += ::memmem(e.data(), e.size(), kTyped.data(), kTyped.size()) != nullptr;
        }
        benchmark::DoNotOptimize(hits);
    }
}

// --- A keyword page of 5,000 result lines ---

constexpr std::string_view kOpening = "<html><body><center><h1>Folivane</h1></center>";

std::string WideKeyword() { return std::string((*Store().Keywords())[kWideKeywordEntry]); }

std::string PageText(std::string_view, std::string_view lines) { return std::string(kOpening).append(lines); }

void KeywordPage(benchmark::State& state) {
    const std::string keyword = WideKeyword();
    for (auto _ : state) benchmark::DoNotOptimize(Store().SaveKeywordPage(keyword, PageText));
}

// What the page must do: its bytes formatted into one buffer and written over the page
// before at once.
void KeywordPageFloor(benchmark::State& state) {
    // The first entry equal to the keyword is the one the page shows.
    const std::string keyword = WideKeyword();
    const store::StringList& entries = *Store().Keywords();
    std::size_t entry = 0;
    while (entries[entry] != keyword) ++entry;
    const std::vector<std::uint16_t> pages = Store().Tomevia_KeywordPages(entry);
    const store::StringList& titles = *Store().Titles();
    const fs::path path = S().programDir / "floor" / "search.html";
    fs::create_directories(path.parent_path());
    std::string page;
    for (auto _ : state) {
        // Each line with its page's title, as the title list holds it.
        page.assign(kOpening);
        for (std::uint16_t k : pages) {
            page.append(" <a href=\"").append(std::to_string(k)).append(".htm\">").append(titles[std::size_t{k} + 1]).append("</a><br>");
            page.push_back('\n');
        }
        if (pages.empty()) page.push_back('\n');
        RewriteFile(path, page);
    }
    // The floor writes the very bytes of the page.
    Store().SaveKeywordPage(keyword, PageText);
    std::string written(page.size() + 1, '\0');
    ReadFile(Store().WorkingFolder() + store::kSearchPage, written);
    if (written.substr(0, page.size()) != page || written[page.size()] != '\0') state.SkipWithError("the floor's page differs");
}

}  // namespace folivane::bench

int main(int argc, char** argv) {
    using namespace folivane::bench;
    const std::string database = folivane::bench::TakeDatabaseArgument(argc, argv);
    if (database.empty()) return 2;
    benchmark::Initialize(&argc, argv);

    S().programDir = fs::absolute(database).parent_path();
    fs::create_directories(S().programDir / "cwd");
    fs::current_path(S().programDir / "cwd");
    S().store = std::make_unique<folivane::store::TomeviaStore>(folivane::store::Program::TomeviaL(), S().window, (S().programDir / "TomeviaL").string());
    S().store->Tomevia_Initializate();
    S().database = std::make_unique<folivane::store::Database>((S().programDir / "Tomevia.tmv").string());
    const fs::path small = S().programDir / "small" / "Tomevia.tmv";
    fs::create_directories(small.parent_path());
    WriteSmallPagesDatabase(small.string());
    S().smallStore = std::make_unique<folivane::store::TomeviaStore>(folivane::store::Program::TomeviaL(), S().window,
                                                                     (small.parent_path() / "TomeviaL").string());
    S().smallStore->Tomevia_Initializate();
    S().smallDatabase = std::make_unique<folivane::store::Database>(small.string());

    benchmark::RegisterBenchmark("Navigate", Navigate)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("NavigateFloor", NavigateFloor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SmallPageNavigate", SmallPageNavigate)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SmallPageFloor", SmallPageFloor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SearchInit", SearchInit)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SearchInitFloor", SearchInitFloor)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KeystrokeStart", KeystrokeStart)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KeystrokeContain", KeystrokeContain)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KeystrokeFloor", KeystrokeFloor)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KeywordPage", KeywordPage)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("KeywordPageFloor", KeywordPageFloor)->Unit(benchmark::kMicrosecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = reporter.PrintRatios({
        {"Navigate", "NavigateFloor", 1.3},
        {"SmallPageNavigate", "SmallPageFloor", 1.3},
        {"SearchInit", "SearchInitFloor", 3.0},
        {"KeystrokeStart", "KeystrokeFloor", 2.0},
        {"KeystrokeContain", "KeystrokeFloor", 2.0},
        {"KeywordPage", "KeywordPageFloor", 2.0},
    });
    benchmark::Shutdown();
    return met ? 0 : 1;
}
