"""Calls into a desktop's session bus (Gio), for the desktop's own services:
window lists, input and pictures that compositors offer over D-Bus."""

import os


class SessionBus:
    """Calls into the desktop's session bus (Gio), on one connection kept for
    the desktop's life: some services end what a caller started when its
    connection goes."""

    def __init__(self, address):
        from gi.repository import Gio, GLib
        self.Gio, self.GLib = Gio, GLib
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def call(self, name, path, interface, method, signature=None, args=(), fds=(), timeout=10.0):
        """One method call; fds are passed along (copies, the caller keeps
        its own); returns the unpacked reply."""
        params = self.GLib.Variant(signature, tuple(args)) if signature else None
        flags, ms = self.Gio.DBusCallFlags.NONE, int(timeout * 1000)
        if fds:
            fd_list = self.Gio.UnixFDList.new_from_array([os.dup(fd) for fd in fds])
            reply, _ = self.connection.call_with_unix_fd_list_sync(name, path, interface, method, params, None,
                                                                   flags, ms, fd_list, None)
        else:
            reply = self.connection.call_sync(name, path, interface, method, params, None, flags, ms, None)
        return reply.unpack() if reply is not None else None

    def has_name(self, name):
        return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "NameHasOwner", "(s)", (name,))[0]

    def property(self, name, path, interface, prop):
        return self.call(name, path, "org.freedesktop.DBus.Properties", "Get", "(ss)", (interface, prop))[0]

    def close(self):
        try:
            self.connection.close_sync(None)
        except self.GLib.Error:
            pass  # the bus went first
