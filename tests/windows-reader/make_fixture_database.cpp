// Writes the tests' reader database into a folder, for a look at TomeviaW by hand.

#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "reader_fixture.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    folivane::windows_reader::testing::ReaderDatabase().WriteTo(std::string(argv[1]) + "/Tomevia.tmv");
    return 0;
}
