// The whole program on a given backend: start, main window, commands, message loop, end.
#pragma once

#include "app/main_window.h"

namespace finvista {

namespace platform {
class Backend;
}

struct ProgramRun {
    int exitCode = 0;
    bool settingsWritten = false; // finvw.000 was written at the end of the run
};

// Creates the application ("Finvista"), checks for another running copy, builds the main window
// with every command wired, shows it, warns a second copy, installs the accelerators and runs the
// backend's message loop until the main window is closed.
// The files and the day come from the environment (ContextFromEnvironment).
ProgramRun RunProgram(platform::Backend& backend);
ProgramRun RunProgram(platform::Backend& backend, StartContext context);

// finvw.000 in the current directory; the options file after XDG_CONFIG_HOME or HOME; today from
// SOURCE_DATE_EPOCH when it is set, else from the clock.
StartContext ContextFromEnvironment();

} // namespace finvista
