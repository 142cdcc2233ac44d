/*
 * Asks the X server, over Qt's own connection, whether a window manager runs and whether it lists
 * frame extents among what it supports. The answers come from properties of the root window and
 * are kept after the first read. The event test uses the same atom as that read, so both speak of
 * one property. Without an X11 connection the read stops early and leaves both answers false.
 */
#include "toolkit/X11WindowManager.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

namespace toolkit {
namespace {

xcb_connection_t* Connection()
{
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct FreeReply {
    // xcb allocates replies with malloc, so they go back through free, not delete.
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name)
{
    // The 0 lets the server create a name it does not know, so no atom comes back only when the
    // request fails.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

ReplyPtr<xcb_get_property_reply_t> RootProperty(xcb_connection_t* connection, xcb_atom_t property, xcb_atom_t type)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The length counts 32-bit units: at most 4096 atoms, or 16 KiB, are read.
    return ReplyPtr<xcb_get_property_reply_t>(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, property, type, 0, 4096), nullptr));
}

xcb_atom_t FrameExtentsAtom()
{
    static const xcb_atom_t atom = Connection() ? Atom(Connection(), "_NET_FRAME_EXTENTS") : xcb_atom_t(XCB_ATOM_NONE);
    return atom;
}

X11WindowManager Read()
{
    X11WindowManager manager;
    xcb_connection_t* connection = Connection();
    if (!connection) return manager;
    const auto check = RootProperty(connection, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    manager.runs = check && check->format == 32 && xcb_get_property_value_length(check.get()) >= 4;
    const auto supported = RootProperty(connection, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (manager.runs && supported && supported->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
        // The length is in bytes, four to an atom: 240 bytes hold 60 atoms.
        const int count = xcb_get_property_value_length(supported.get()) / 4;
        manager.declaresFrames = std::find(atoms, atoms + count, FrameExtentsAtom()) != atoms + count;
    }
    return manager;
}

}  // namespace

const X11WindowManager& X11WindowManager::Get()
{
    static const X11WindowManager manager = Read();
    return manager;
}

bool IsFrameDeclaration(const void* xcbEvent, WId window)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    // The top bit marks an event sent by a client through SendEvent; without the mask such an
    // event would match no type.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(xcbEvent);
    return change->window == window && change->atom == FrameExtentsAtom() && change->state == XCB_PROPERTY_NEW_VALUE;
}

}  // namespace toolkit
