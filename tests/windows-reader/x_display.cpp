/*
 * Drives and inspects the X server named by $DISPLAY over one XCB connection. Fake pointer motion
 * and button events go through the XTest extension, and window geometry, map state and crossing
 * events are read back. Each input request is followed by Sync, a round trip, so the server has
 * acted on it before the call returns. Press and Release keep held_ so that ReleaseAll knows what
 * to let go. WatchPointerGrabs must run before PointerHeldAway, which keeps its answer in
 * heldAway_ between calls. When the connection fails, connection_ stays null and IsOpen reports
 * it.
 */
#include "x_display.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace folivane::windows_reader::testing {

namespace {

// XCB replies are malloc'd and must be released with free; a null reply, as on a request error,
// leaves the pointer empty.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// X numbers the buttons 1 for left, 2 for middle and 3 for right; any other Qt button maps to 0.
std::uint8_t XButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 0;
    }
}

}  // namespace

XDisplay::XDisplay() {
    // Null arguments take the display from $DISPLAY; xcb_connect returns a connection object even
    // on failure, so it is disconnected before giving up.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    connection_ = c;
    // The root of the first screen in the setup; pointer motion and frame-extent requests are
    // aimed at it.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    requestFrameExtents_ = Atom("_NET_REQUEST_FRAME_EXTENTS");
    frameExtents_ = Atom("_NET_FRAME_EXTENTS");
}

XDisplay::~XDisplay() {
    if (connection_) xcb_disconnect(connection_);
}

std::uint32_t XDisplay::Atom(const char* name) const {
    const auto atom = Owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    // only_if_exists is 0, so the atom is created when the server lacks it; a failed request gives
    // XCB_ATOM_NONE.
    return atom ? atom->atom : std::uint32_t{XCB_ATOM_NONE};
}

bool XDisplay::WindowManagerRuns() const {
    static constexpr char kName[] = "_NET_SUPPORTING_WM_CHECK";
    // only_if_exists is 1: a name nobody has interned means no manager set the property, and no
    // atom is created here.
    const auto atom = Owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 1, std::strlen(kName), kName), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) return false;
    const auto property = Owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // The property holds one window id, 4 bytes; an absent property has length 0.
    return property && xcb_get_property_value_length(property.get()) == 4;
}

void XDisplay::MovePointer(QPoint global) {
    // A detail of 0 makes the motion absolute, in root coordinates.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, global.x(), global.y(), 0);
    Sync();
}

void XDisplay::Press(Qt::MouseButton button) {
    FakeButton(XCB_BUTTON_PRESS, button);
    held_ |= button;
}

void XDisplay::Release(Qt::MouseButton button) {
    FakeButton(XCB_BUTTON_RELEASE, button);
    held_ &= ~button;
}

void XDisplay::ReleaseAll() {
    // Only buttons recorded in held_ are released, so no unmatched release is faked.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton})
        if (held_ & button) Release(button);
}

void XDisplay::FakeButton(std::uint8_t type, Qt::MouseButton button) {
    // With no window and zero coordinates, the button acts wherever the pointer currently is.
    xcb_test_fake_input(connection_, type, XButton(button), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    Sync();
}

QRect XDisplay::Geometry(std::uint32_t window) const {
    const auto geometry = Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // Translating the window's origin to the root gives its screen position; the geometry reply's
    // own x and y are relative to the parent, which may be a manager's frame.
    const auto place = Owned(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    // Either reply missing, as for a destroyed window, gives an empty QRect.
    if (!geometry || !place) return {};
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

bool XDisplay::IsViewable(std::uint32_t window) const {
    const auto attributes = Owned(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

void XDisplay::WatchPointerGrabs(std::uint32_t window) {
    watched_ = window;
    heldAway_ = false;
    const std::uint32_t mask = XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
    // Replaces this client's event mask on the window with enter and leave only.
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    // The sync makes the new mask active before the queue is drained, so the drain drops every
    // event queued so far, not just crossings.
    Sync();
    // What came before the watch does not count.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

bool XDisplay::PointerHeldAway() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit marks events sent with SendEvent; masking it accepts those as well.
        const auto type = event->response_type & 0x7f;
        if (type == XCB_LEAVE_NOTIFY || type == XCB_ENTER_NOTIFY) {
            // Both events share one layout.
            const auto* crossing = reinterpret_cast<xcb_enter_notify_event_t*>(event);
            if (crossing->event == watched_) {
                // Events apply in arrival order, so a queued grab-leave followed by an
                // ungrab-enter leaves the answer false.
                if (type == XCB_LEAVE_NOTIFY && crossing->mode == XCB_NOTIFY_MODE_GRAB) heldAway_ = true;
                if (type == XCB_ENTER_NOTIFY && crossing->mode == XCB_NOTIFY_MODE_UNGRAB) heldAway_ = false;
            }
        }
        std::free(event);
    }
    // With no new events, the answer from the previous call stands.
    return heldAway_;
}

void XDisplay::RequestFrameExtents(std::uint32_t window) {
    // Zero-initialised, so every data word of the message is 0.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = requestFrameExtents_;
    // Sent to the root with the substructure masks, where a window manager receives such requests;
    // propagate is 0.
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    Sync();
}

bool XDisplay::IsFrameExtentsAnswer(const void* event, std::uint32_t window) const {
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    // Masked as in PointerHeldAway, so a synthetic property notify also counts.
    if ((generic->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(event);
    // Atoms are server-wide, so frameExtents_ interned on this connection matches events that
    // another client receives.
    return change->window == window && change->atom == frameExtents_ && change->state == XCB_PROPERTY_NEW_VALUE;
}

void XDisplay::Sync() const {
    // A round trip: every request sent before it has been carried out.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

}  // namespace folivane::windows_reader::testing
