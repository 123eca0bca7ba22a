// finvista-script: the whole program on the headless backend, driven by a script, writing what
// it shows as JSON Lines on standard output.
#include "platform/headless/event_json.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/help_topics.h"
#include "platform/headless/script_input.h"
#include "tools/command_line.h"
#include "tools/program.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace {

using finvista::headless::ToJsonLine;
using nlohmann::ordered_json;

// Status 2 means that the backend reported an error in carrying out the actions; 1 covers wrong
// usage, an unreadable script, an exception and a main window that did not close.
constexpr int ExitScriptError = 2;
constexpr int ExitInternalFailure = 1;

void WriteLine(const ordered_json& json) {
    std::string line = ToJsonLine(json);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    // Each event is out before the next step, so a run that crashes still shows how far it got.
    std::fflush(stdout);
}

// Without an argument the script is standard input, read to its end before the program starts. An
// empty script is a valid result; nullopt is kept for a file that cannot be opened.
std::optional<std::string> ReadScript(int argc, char** argv) {
    if (argc < 2) {
        std::ostringstream text;
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Writes the start line, then the events of the run as they happen, then the settings and exit
// lines. An exception on the way leaves out the lines still to come and is turned into a status by
// main.
int RunScript(const std::string& script) {
    finvista::headless::ScriptInput input(script);
    // The directives are read before the backend exists because they decide its options.
    finvista::headless::ScriptDirectives directives = input.ReadDirectives();

    ordered_json start;
    start["event"] = "start";
    start["firstInstance"] = !directives.anotherCopyRunning;
    WriteLine(start);

    finvista::headless::BackendOptions options;
    options.anotherCopyRunning = directives.anotherCopyRunning;
    options.printerAvailable = !directives.noPrinter;
    options.helpTopics = finvista::headless::HelpFileTopics();
    finvista::headless::Backend backend(input, options);
    // Set before RunProgram, so that events are written from the start of the run.
    backend.SetEventListener([](const finvista::headless::Event& event) {
        WriteLine(finvista::headless::ToJson(event));
    });

    finvista::ProgramRun run = finvista::RunProgram(backend);

    ordered_json settings;
    settings["event"] = "settings";
    settings["written"] = run.settingsWritten;
    WriteLine(settings);
    ordered_json exit;
    exit["event"] = "exit";
    // This is the program's own exit code, not the status of this process: a run that ends with 0
    // after a failed action writes 0 here and still returns 2.
    exit["code"] = run.exitCode;
    WriteLine(exit);
    std::fflush(stdout);

    // Checked before the script error, so status 1 wins when both occurred.
    if (backend.CloseFailed()) {
        std::fprintf(stderr, "finvista-script: the main window did not close\n");
        return ExitInternalFailure;
    }
    return backend.Error() ? ExitScriptError : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = finvista::HandleCommandLine(
            argc, argv, std::cout, "finvista-script", finvista::ScriptHelp))
        return *exitCode;
    if (argc > 2) {
        std::fprintf(stderr, "usage: finvista-script [SCRIPT]\n");
        return ExitInternalFailure;
    }
    std::optional<std::string> script = ReadScript(argc, argv);
    if (!script) {
        std::fprintf(stderr, "finvista-script: cannot read %s\n", argv[1]);
        return ExitInternalFailure;
    }
    try {
        return RunScript(*script);
    } catch (const std::exception& failure) {
        // Standard output is flushed before the message, so the events come first where both
        // streams go to one place.
        std::fflush(stdout);
        std::fprintf(stderr, "finvista-script: %s\n", failure.what());
    } catch (...) {
        std::fflush(stdout);
        std::fprintf(stderr, "finvista-script: internal failure\n");
    }
    return ExitInternalFailure;
}
