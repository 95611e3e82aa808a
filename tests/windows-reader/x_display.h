#pragma once
// The X server of $DISPLAY as a client of its own sees it: the pointer driven through the
// XTest extension, as a user's mouse is, so that a window manager sees every press, and
// windows' places as the server holds them once the manager has moved them.

#include <QPoint>
#include <QRect>
#include <Qt>
#include <cstdint>

struct xcb_connection_t;

namespace folivane::windows_reader::testing {

class XDisplay {
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool IsOpen() const { return connection_ != nullptr; }
    // A window manager has announced itself on the root window.
    bool WindowManagerRuns() const;

    // Each returns once the server has carried it out.
    void MovePointer(QPoint global);
    void Press(Qt::MouseButton button);
    void Release(Qt::MouseButton button);
    // Lets go of every button still held.
    void ReleaseAll();

    // The window's place on the screen and its size.
    QRect Geometry(std::uint32_t window) const;
    bool IsViewable(std::uint32_t window) const;

    // From now on, follows whether another client holds the pointer away from the window
    // (a window manager's move holds it until the move ends).
    void WatchPointerGrabs(std::uint32_t window);
    bool PointerHeldAway();

    // Asks the window manager for the frame it would give a window that it does not manage.
    // It answers by setting the window's frame extents, which the client that made the
    // window receives as an event: IsFrameExtentsAnswer.
    void RequestFrameExtents(std::uint32_t window);
    // Whether an event, as any client of this server receives it, is that answer on the window.
    bool IsFrameExtentsAnswer(const void* event, std::uint32_t window) const;

private:
    std::uint32_t Atom(const char* name) const;
    void Sync() const;
    void FakeButton(std::uint8_t type, Qt::MouseButton button);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint32_t requestFrameExtents_ = 0;
    std::uint32_t frameExtents_ = 0;
    Qt::MouseButtons held_;
    std::uint32_t watched_ = 0;
    bool heldAway_ = false;
};

}  // namespace folivane::windows_reader::testing
