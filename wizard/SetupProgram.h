#pragma once

// The wizard from start to end: creates the windows, shows the background and
// the three pages in turn, and returns the process's exit code. Needs the
// application object to exist.
int RunSetupProgram();
