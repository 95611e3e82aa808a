#pragma once
// A program folder in a temporary directory holding a small database, the current
// directory moved into it (where "temp.dat" goes), and every message box and end request
// recorded.

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "message_boxes.h"
#include "tform_main.h"
#include "database_writer.h"

namespace folivane::linux_reader::testing {

using writer::DatabaseWriter;

inline std::string JpegBytes(QColor colour, QSize size = {8, 8}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes.toStdString();
}

class WindowFixture {
public:
    WindowFixture() : oldCwd_(QDir::currentPath()) {
        QDir(dir_.path()).mkpath("reader");
        QDir(dir_.path()).mkpath("cwd");
        QDir::setCurrent(dir_.path() + "/cwd");
    }
    ~WindowFixture() {
        window.reset();
        QDir::setCurrent(oldCwd_);
    }

    QString ProgramDir() const { return dir_.path() + "/reader"; }
    QString WorkingFolder() const { return ProgramDir() + "/HTML/"; }
    QString Cwd() const { return dir_.path() + "/cwd"; }

    TForm_Main& Start(const DatabaseWriter& db) {
        db.WriteTo((ProgramDir() + "/Tomevia.tmv").toStdString());
        return StartWithoutDatabase();
    }
    TForm_Main& StartWithoutDatabase() {
        TForm_Main::Environment environment;
        environment.programPath = ProgramDir() + "/TomeviaL";
        environment.errorBox = [this](const BoxRequest& box) { boxes.push_back(box); };
        environment.endRequest = [this] { ++endRequests; };
        window = std::make_unique<TForm_Main>(environment);
        return *window;
    }

    std::vector<BoxRequest> boxes;
    int endRequests = 0;
    std::unique_ptr<TForm_Main> window;

private:
    QTemporaryDir dir_;
    QString oldCwd_;
};

}  // namespace folivane::linux_reader::testing
