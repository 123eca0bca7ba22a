// The application object: the other-copy check, the main window, the accelerators and the
// message loop.
#pragma once

#include "app/main_window.h"

#include <functional>
#include <memory>
#include <string>

namespace finvista {

namespace platform {
class Backend;
}

class CalcApplication {
public:
    // wireCommands hands the new main window its command handlers before it is shown.
    CalcApplication(platform::Backend& backend, std::string name,
                    std::function<void(MainWindow&)> wireCommands = {}, StartContext context = {});
    ~CalcApplication();
    CalcApplication(const CalcApplication&) = delete;
    CalcApplication& operator=(const CalcApplication&) = delete;

    // Starts the program and runs the message loop until the main window is closed; returns
    // the exit code.
    int Run();

    const std::string& Name() const { return name; }
    bool FirstInstance() const { return firstInstance; }
    // nullptr before Run.
    MainWindow* GetMainWindow() const { return mainWindow.get(); }

private:
    void InitApplication();
    void InitInstance();

    platform::Backend& backend;
    std::string name;
    std::function<void(MainWindow&)> wireCommands;
    StartContext context;
    bool firstInstance = false;
    std::unique_ptr<MainWindow> mainWindow;
};

} // namespace finvista
