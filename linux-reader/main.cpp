#include <QApplication>
#include <exception>

#include "message_boxes.h"
#include "tform_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::unique_ptr<folivane::linux_reader::TForm_Main> window;
    try {
        window = std::make_unique<folivane::linux_reader::TForm_Main>();
    } catch (const std::exception& e) {
        // The window could not be made: report why and end before the loop runs.
        folivane::linux_reader::ShowErrorBox(nullptr, {folivane::linux_reader::DefaultCaption(), QString::fromLocal8Bit(e.what()), QMessageBox::Ok});
        return 1;
    }
    window->show();
    return app.exec();
}
