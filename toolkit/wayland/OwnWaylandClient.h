#pragma once

// OwnWaylandClient: a build linked to the machine's Qt carries Qt's Wayland
// client as the shipped folder does (built from its source with our
// patches, qtwayland/), beside the program in ../lib/setup/, in the build
// and as installed. Qt takes the Wayland platform and its shell integration
// from there rather than from the machine's plugins: Debian 12's own client
// races on frame callbacks (toolkit/wayland/WaylandFrames.h), ours does not.

#include <QString>

#include <string>

namespace toolkit {

// The plugins folder beside the program (../lib/setup/plugins), where the
// build puts our client's plugins and our title bar.
QString OwnPluginFolder(const std::string& programDirectory);

// Before the Qt application object exists. Only where the machine's Qt is
// still the version our client was built against: it speaks Qt's private
// interfaces, which change from version to version. Nothing in the shipped
// folder, whose plugins are its own already.
void UseOwnWaylandClient(const std::string& programDirectory);

}  // namespace toolkit
