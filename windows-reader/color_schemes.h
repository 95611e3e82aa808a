#pragma once
// The gradient colour schemes of the title bar, the bottom bar and their buttons.

#include <QColor>

namespace folivane::windows_reader {

enum class XiColorScheme { csSky, csNeoGrass, csNeoSun, csNeoSky, csNeoRose };

// One state's colours: the face at the top running to the gradient colour at the bottom.
struct XiColors {
    QColor face;
    QColor gradient;
    QColor border;
};

struct XiScheme {
    XiColors normal;
    XiColors hover;
    XiColors pressed;
};

const XiScheme& SchemeColors(XiColorScheme scheme);

}  // namespace folivane::windows_reader
