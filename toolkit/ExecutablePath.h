#pragma once

// ExecutablePath: the program's own file however it was started (through the
// dynamic loader too), its folder, and the title made from its name.

#include <QString>

#include <string>

namespace toolkit {

// The running program's own file, its real path (links resolved), however
// it was started, through the dynamic loader too; no length limit.
std::string ExecutablePath();

// Gives the process the program's file name (its first 15 bytes, as the
// kernel keeps it), where it was started through the dynamic loader and so
// bears the loader's: what system monitors, ps and killall go by.
void NameProcessAfter(const std::string& programPath);

// Everything up to and including the last "/" ("" when there is none).
std::string DirectoryOf(const std::string& path);

// The title the desktop knows a program by: its file name cut at the first
// full stop, every character after the first in lower case.
QString TitleFromFileName(const QString& fileName);

}  // namespace toolkit
