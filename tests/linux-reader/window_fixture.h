/*
 * Builds a TForm_Main over a temporary ProgramFolder and routes its error boxes and end requests
 * into public fields that a test reads after it acts. Start writes the database to the folder's
 * database path and then builds the window, while StartWithoutDatabase builds it over whatever the
 * folder already holds. The destructor frees the window before any member goes, because the
 * window's callbacks write into this object.
 */
#pragma once
// TomeviaL's window on a small database in a temporary program folder, with every message
// box and end request recorded.

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <memory>
#include <vector>

#include "message_boxes.h"
#include "tform_main.h"
#include "database_writer.h"
#include "program_folder.h"

namespace folivane::linux_reader::testing {

using writer::DatabaseWriter;

// Fills a size-pixel image with one colour and encodes it as JPEG into an in-memory buffer, so a
// test gets real image bytes without a file.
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
    // Members are destroyed in reverse order, so folder_ would go first; resetting here ends the
    // window while the folder and the boxes its callbacks fill still exist.
    ~WindowFixture() { window.reset(); }

    QString ProgramDir() const { return FromPath(folder_.ProgramDir()); }
    // The HTML subfolder of the program folder, with a trailing slash.
    QString WorkingFolder() const { return ProgramDir() + "/HTML/"; }
    QString Cwd() const { return FromPath(folder_.Cwd()); }

    TForm_Main& Start(const DatabaseWriter& db) {
        db.WriteTo(folder_.DatabasePath().string());
        return StartWithoutDatabase();
    }
    // Starts the window on db and shows it; false when it is never exposed.
    bool StartShown(const DatabaseWriter& db) {
        Start(db).show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    TForm_Main& StartWithoutDatabase() {
        TForm_Main::Environment environment;
        environment.programPath = QString::fromStdString(folder_.ProgramPath("TomeviaL"));
        // Both callbacks capture this, so the fixture must outlive the window it holds.
        environment.errorBox = [this](const BoxRequest& box) { boxes.push_back(box); };
        environment.endRequest = [this] { ++endRequests; };
        // A second call replaces the earlier window, and the boxes and end requests recorded so
        // far are kept.
        window = std::make_unique<TForm_Main>(environment);
        return *window;
    }

    std::vector<BoxRequest> boxes;
    int endRequests = 0;
    std::unique_ptr<TForm_Main> window;

private:
    static QString FromPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

    test_support::ProgramFolder folder_;
};

}  // namespace folivane::linux_reader::testing
