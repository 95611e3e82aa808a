#include <QApplication>
#include <exception>
#include <memory>

#include "message_boxes.h"
#include "tform_main.h"

int main(int argc, char* argv[]) {
    using namespace folivane::linux_reader;
    QApplication app(argc, argv);
    std::unique_ptr<TForm_Main> window;
    try {
        window = std::make_unique<TForm_Main>();
    } catch (const std::exception& e) {
        // The window could not be made: report why and end before the loop runs.
        ShowErrorBox(nullptr, {DefaultCaption(), QString::fromLocal8Bit(e.what()), QMessageBox::Ok});
        return 1;
    }
    window->show();
    return app.exec();
}
