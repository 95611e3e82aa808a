#include <QApplication>
#include <exception>

#include "message_boxes.h"
#include "tform_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::unique_ptr<tomeviaL::TForm_Main> window;
    try {
        window = std::make_unique<tomeviaL::TForm_Main>();
    } catch (const std::exception& e) {
        // The window could not be made: report why and end before the loop runs.
        tomeviaL::ShowErrorBox(nullptr, {tomeviaL::DefaultCaption(), QString::fromLocal8Bit(e.what()), QMessageBox::Ok});
        return 1;
    }
    window->show();
    return app.exec();
}
