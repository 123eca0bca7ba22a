/*
 * Answers the two informational options and otherwise leaves the start to the caller. The first
 * match decides: "x --help --version" prints the help, while "-- --help" gives nullopt.
 */
#include "tools/command_line.h"

#include <string_view>

namespace finvista {

const std::string_view ApplicationId = FINVISTA_APPLICATION_ID;
const std::string_view ApplicationVersion = FINVISTA_VERSION;

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::string_view program, std::string_view help) {
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--version")
            out << program << ' ' << ApplicationVersion << '\n';
        else if (argument == "--help")
            out << help << '\n';
        else
            continue;
        // Flushed first, so that a failed write shows in the stream's state and thus in the
        // status.
        out.flush();
        return out ? 0 : 1;
    }
    return std::nullopt;
}

} // namespace finvista
