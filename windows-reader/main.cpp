// TomeviaW: opens the store beside the program in its window and runs the event loop.

#include <QApplication>

#include "tform_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    folivane::windows_reader::TForm_Main Form_Main;
    Form_Main.show();
    return app.exec();
}
