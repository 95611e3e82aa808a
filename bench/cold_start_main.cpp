// One whole start, then the end: TomeviaL's window on the database beside the given
// program path until its first page is painted or, built with BARE_WINDOW, a bare window
// with a text browser showing one small file. The benchmark times the process.

#include <QApplication>
#include <QTextBrowser>
#include <QTimer>

#ifndef BARE_WINDOW
#include "tform_main.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
#ifdef BARE_WINDOW
    QTextBrowser window;
    window.resize(605, 421);
    window.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
#else
    folivane::linux_reader::TForm_Main::Environment environment;
    environment.programPath = QString::fromLocal8Bit(argv[1]);
    folivane::linux_reader::TForm_Main window(environment);
#endif
    window.show();
    QTimer::singleShot(0, &window, [&] {
        window.repaint();
        app.quit();
    });
    return app.exec();
}
