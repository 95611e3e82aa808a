#pragma once
// Small diagrams drawn with Qt and saved as JPEG, for a few pages to show. Needs a
// QGuiApplication, since text is drawn with the platform's fonts.

#include <string>
#include <vector>

namespace folivane::sample_db {

struct SampleImage {
    std::string subject;  // the headword (or index page) that shows it
    std::string jpeg;
};

// Throws std::runtime_error when Qt cannot write JPEG.
std::vector<SampleImage> DrawSampleImages();

}  // namespace folivane::sample_db
