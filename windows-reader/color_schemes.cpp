/*
 * Maps each colour scheme to a fixed table of normal, hover and pressed colours. The tables are
 * function-local statics built once, and the function returns a reference to one of them, which
 * stays valid until the program ends.
 */
#include "color_schemes.h"

namespace folivane::windows_reader {

const XiScheme& SchemeColors(XiColorScheme scheme) {
    // Hover lightens the gradient end; a press turns the gradient over and darkens the border.
    static const XiScheme sky{
        {QColor(0xFFFFFF), QColor(0xC1E0FF), QColor(0x8DB2E3)},
        {QColor(0xFFFFFF), QColor(0xD6EAFF), QColor(0x8DB2E3)},
        {QColor(0xC1E0FF), QColor(0xFFFFFF), QColor(0x5E8CC9)},
    };
    // In the Neo schemes, hover lightens the face as well as the gradient end and keeps the
    // border. In every scheme, the pressed face and gradient are the normal ones swapped.
    static const XiScheme neoGrass{
        {QColor(0xE8F9DD), QColor(0x8EDF5E), QColor(0x376F15)},
        {QColor(0xF3FCEE), QColor(0xAEE98A), QColor(0x376F15)},
        {QColor(0x8EDF5E), QColor(0xE8F9DD), QColor(0x234A0B)},
    };
    static const XiScheme neoSun{
        {QColor(0xFFFFF0), QColor(0xF9D820), QColor(0x646400)},
        {QColor(0xFFFFF8), QColor(0xFBE35E), QColor(0x646400)},
        {QColor(0xF9D820), QColor(0xFFFFF0), QColor(0x404000)},
    };
    static const XiScheme neoSky{
        {QColor(0xDDEEFF), QColor(0x6CB6FF), QColor(0x0059B3)},
        {QColor(0xEEF6FF), QColor(0x96CAFF), QColor(0x0059B3)},
        {QColor(0x6CB6FF), QColor(0xDDEEFF), QColor(0x003A75)},
    };
    static const XiScheme neoRose{
        {QColor(0xFFE8E8), QColor(0xFF9595), QColor(0x9D0000)},
        {QColor(0xFFF3F3), QColor(0xFFB5B5), QColor(0x9D0000)},
        {QColor(0xFF9595), QColor(0xFFE8E8), QColor(0x660000)},
    };
    // The switch has no default case, so csSky and any value outside the enumerators fall through
    // to the sky table.
    switch (scheme) {
    case XiColorScheme::csNeoGrass: return neoGrass;
    case XiColorScheme::csNeoSun: return neoSun;
    case XiColorScheme::csNeoSky: return neoSky;
    case XiColorScheme::csNeoRose: return neoRose;
    case XiColorScheme::csSky: break;
    }
    return sky;
}

}  // namespace folivane::windows_reader
