#pragma once
// A program folder in a fresh temporary directory, with the current directory moved to a
// folder of its own (where "temp.dat" goes), and a window that records what the store
// asks of it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database_writer.h"
#include "tomevia_store.h"

namespace folivane::store::testing {

using namespace folivane::writer;

struct RecordingWindow : WindowCalls {
    std::vector<std::string> messages;
    std::vector<std::string> opened;
    std::vector<std::string> errorBoxes;
    int endRequests = 0;

    void Tomevia_Message(const std::string& s) override { messages.push_back(s); }
    void Tomevia_OpenHTMLFile(const std::string& s) override { opened.push_back(s); }
    void ShowErrorBox(const std::string& s) override { errorBoxes.push_back(s); }
    void RequestEnd() override { ++endRequests; }
};

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/folivane-test-XXXXXX";
        root_ = mkdtemp(pattern);
        programDir_ = root_ / "reader";
        cwd_ = root_ / "cwd";
        std::filesystem::create_directories(programDir_);
        std::filesystem::create_directories(cwd_);
        oldCwd_ = std::filesystem::current_path();
        std::filesystem::current_path(cwd_);
    }

    void TearDown() override {
        std::filesystem::current_path(oldCwd_);
        std::error_code ignored;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root_, ignored);
    }

    std::filesystem::path DatabasePath() const { return programDir_ / "Tomevia.tmv"; }
    std::filesystem::path WorkingFolder() const { return programDir_ / "HTML"; }
    std::filesystem::path ScratchFile() const { return cwd_ / "temp.dat"; }

    void Write(const DatabaseWriter& db) { db.WriteTo(DatabasePath().string()); }

    // A store of the given program, not yet opened.
    TomeviaStore& MakeStore(const Program& program) {
        store_ = std::make_unique<TomeviaStore>(program, window_, (programDir_ / program.name).string());
        return *store_;
    }

    // A store opened on db; the window's record is cleared afterwards.
    TomeviaStore& Open(const DatabaseWriter& db, const Program& program = Program::TomeviaL()) {
        Write(db);
        TomeviaStore& store = MakeStore(program);
        store.Tomevia_Initializate();
        window_ = RecordingWindow{};
        return store;
    }

    std::set<std::string> WorkingFolderNames() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(WorkingFolder())) names.insert(e.path().filename().string());
        return names;
    }

    std::filesystem::path root_, programDir_, cwd_, oldCwd_;
    RecordingWindow window_;
    std::unique_ptr<TomeviaStore> store_;
};

// Runs a test body once as each program.
class BothProgramsTest : public StoreTest, public ::testing::WithParamInterface<ProgramKind> {
protected:
    const Program& P() const { return Program::Of(GetParam()); }
};

inline std::string ProgramName(const ::testing::TestParamInfo<ProgramKind>& info) {
    return std::string(Program::Of(info.param).name);
}

}  // namespace folivane::store::testing
