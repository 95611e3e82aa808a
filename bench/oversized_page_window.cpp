// One reader's window on the database beside the given program path: one press of its
// subject index button, then events until the loop has answered within 50 ms for a whole
// second. Prints how long the press's handler took and the time until the window was idle.
// Built once for each reader (READER_TOMEVIAL or READER_TOMEVIAW).

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "tform_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    const QString programPath = QString::fromLocal8Bit(argv[1]);
#ifdef READER_TOMEVIAL
    const char* program = "TomeviaL";
    folivane::linux_reader::TForm_Main::Environment environment;
    environment.programPath = programPath;
    folivane::linux_reader::TForm_Main window(environment);
    auto press = [&window] { window.Form().Button_Subject->click(); };
#else
    const char* program = "TomeviaW";
    folivane::windows_reader::TForm_Main::Environment environment;
    environment.programPath = programPath;
    folivane::windows_reader::TForm_Main window(environment);
    auto press = [&window] { window.Button_Subjects->click(); };
#endif
    window.show();
    app.processEvents();

    QElapsedTimer clock;
    clock.start();
    press();
    const double handler = clock.nsecsElapsed() / 1e9;

    double lastStallEnd = handler, previous = handler;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double now = clock.nsecsElapsed() / 1e9;
        if (now - previous > 0.05) lastStallEnd = now;
        previous = now;
        if (now - lastStallEnd > 1.0 || now > 600) app.quit();
    });
    tick.start(10);
    app.exec();
    std::printf("%s: the press's handler took %.2f s; time to idle %.2f s\n", program, handler, lastStallEnd);
    std::fflush(stdout);
    return 0;
}
