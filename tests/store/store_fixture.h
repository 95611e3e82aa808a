#pragma once
// A store of either program over a program folder in a fresh temporary directory (the
// current directory moved to a folder of its own, where "temp.dat" goes), with a window
// that records what the store asks of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "database_writer.h"
#include "program_folder.h"
#include "tomevia_store.h"
#include "whole_file.h"
#include "window_fakes.h"

namespace folivane::store::testing {

using namespace folivane::writer;
using test_support::ReadAll;
using test_support::RecordingWindow;
using test_support::WriteAll;

class StoreTest : public ::testing::Test, protected test_support::ProgramFolder {
protected:
    void Write(const DatabaseWriter& db) { db.WriteTo(DatabasePath().string()); }

    // A store of the given program, not yet opened.
    TomeviaStore& MakeStore(const Program& program) {
        store_ = std::make_unique<TomeviaStore>(program, window_, ProgramPath(program.name));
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
