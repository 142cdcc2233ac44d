#!/usr/bin/python3
"""The desktop's settings portal (org.freedesktop.portal.Settings), as far as
a program reads a setting from it: Read answers the settings given, each as
the portal wraps it (a variant in a variant), and the portal's own error for
any other. Started by a desktop for a case that gives the user's settings;
runs until it is ended.

usage: python3 -m harness.settings_portal '{"namespace": {"key": "string value"}}'
"""

import json
import sys

from gi.repository import Gio, GLib

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""


def main():
    settings = json.loads(sys.argv[1])
    loop = GLib.MainLoop()

    def called(connection, sender, path, interface, method, parameters, invocation):
        namespace, key = parameters.unpack()
        value = settings.get(namespace, {}).get(key)
        if method != "Read" or value is None:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "Requested setting not found")
            return
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", GLib.Variant("s", value)),)))

    def property_of(connection, sender, path, interface, name):
        return GLib.Variant("u", 1)

    def on_the_bus(connection, name):
        # Before the name is ours: a program may call the moment it shows.
        node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
        connection.register_object(PATH, node.interfaces[0], called, property_of, None)

    Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, on_the_bus, None,
                     lambda *_: loop.quit())
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
