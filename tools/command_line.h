// The command line of both programs: "--version" and "--help" print one line and end the program;
// every other argument is ignored, as the program takes no command line.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

namespace finvista {

// The reverse-DNS name under which the desktop knows the program: the name of its desktop entry,
// its icon and its AppStream metadata. Set by the build, which names those files the same way.
extern const std::string_view ApplicationId;
// The version of the program and of its package, "1.0".
extern const std::string_view ApplicationVersion;

// What "--help" prints for each program, without the line end.
inline constexpr std::string_view FinvistaHelp =
    "Aufruf: finvista [--help | --version] - Finanzrechner für private Bankfragen; "
    "das Programm nimmt sonst keine Argumente.";
inline constexpr std::string_view ScriptHelp =
    "Aufruf: finvista-script [--help | --version | SKRIPT] - Finvista ohne Fenster, von einem "
    "Skript gesteuert (aus der Datei SKRIPT oder der Standardeingabe), Ausgabe als JSON Lines.";

// Looks through the arguments after the program's name, up to a "--" that ends the options: at
// the first "--version" it writes "<program> <version>" and at the first "--help" it writes help,
// each as one line on out, and gives the exit status, 0, or 1 when out cannot take the line.
// Without either it gives nothing and the program runs. program is the name "--version" shows.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::string_view program = "Finvista",
                                     std::string_view help = FinvistaHelp);

} // namespace finvista
