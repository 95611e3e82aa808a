#pragma once
// The benchmarks' one argument of their own, --database=PATH/Tomevia.tmv; the others are
// left for Google Benchmark.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace folivane::bench {

// Takes --database out of argv; empty, with a usage line printed, when it is missing.
inline std::string TakeDatabaseArgument(int& argc, char** argv) {
    std::string database;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--database=", 11) == 0) database = argv[i] + 11;
        else argv[kept++] = argv[i];
    }
    argc = kept;
    if (database.empty()) std::fprintf(stderr, "usage: %s --database=PATH/Tomevia.tmv [benchmark flags]\n", argv[0]);
    return database;
}

}  // namespace folivane::bench
