#pragma once
// The ring around the window's content that resizes it, as the sizing frame does.

#include <QPoint>
#include <QSize>
#include <Qt>

namespace folivane::windows_reader {

inline constexpr int kFrameWidth = 4;

// The window edges that a press at pos (in window coordinates) drags; none inside the ring.
Qt::Edges FrameEdgesAt(QPoint pos, QSize size, int frame = kFrameWidth);

// The pointer shape over those edges.
Qt::CursorShape FrameCursor(Qt::Edges edges);

}  // namespace folivane::windows_reader
