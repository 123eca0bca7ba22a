// The whole program on a given backend: start, main window, commands, message loop, end.
#pragma once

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
ProgramRun RunProgram(platform::Backend& backend);

} // namespace finvista
