/*
 * Classifies a point in window coordinates against a border ring of the given width, and picks the
 * matching resize pointer.
 */
#include "frame_edges.h"

namespace folivane::windows_reader {

Qt::Edges FrameEdgesAt(QPoint pos, QSize size, int frame) {
    Qt::Edges edges;
    if (pos.x() < frame) edges |= Qt::LeftEdge;
    // With a width of 600 and a frame of 4, x from 596 up counts as the right edge. A window
    // narrower than twice the frame reports the left and right edges together.
    if (pos.x() >= size.width() - frame) edges |= Qt::RightEdge;
    if (pos.y() < frame) edges |= Qt::TopEdge;
    if (pos.y() >= size.height() - frame) edges |= Qt::BottomEdge;
    return edges;
}

Qt::CursorShape FrameCursor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top-left and bottom-right lie on the falling diagonal; the other two corners lie on the
        // rising one.
        const bool falling = (edges & Qt::LeftEdge && edges & Qt::TopEdge) || (edges & Qt::RightEdge && edges & Qt::BottomEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal) return Qt::SizeHorCursor;
    if (vertical) return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

}  // namespace folivane::windows_reader
