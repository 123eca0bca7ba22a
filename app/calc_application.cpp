#include "app/calc_application.h"

#include "platform/backend.h"
#include "platform/message_box.h"
#include "resources/resources.h"

#include <utility>

namespace finvista {

namespace {

constexpr const char* SecondCopyText = "Sie starten eine weitere \nKopie des Programms. ";
constexpr const char* SecondCopyCaption = "Mehrfachstart";

} // namespace

CalcApplication::CalcApplication(platform::Backend& backend, std::string name,
                                 std::function<void(MainWindow&)> wireCommands,
                                 StartContext context)
    : backend(backend), name(std::move(name)), wireCommands(std::move(wireCommands)),
      context(std::move(context)) {
}

CalcApplication::~CalcApplication() = default;

int CalcApplication::Run() {
    InitApplication();
    InitInstance();
    const int exitCode = backend.Run(*mainWindow);
    // A loop that ends without the window having been closed still saves the settings.
    if (!mainWindow->Closed())
        mainWindow->OnCloseRequest();
    return exitCode;
}

void CalcApplication::InitApplication() {
    if (!backend.AnotherCopyRunning())
        firstInstance = true;
}

void CalcApplication::InitInstance() {
    mainWindow = std::make_unique<MainWindow>(backend, context);
    if (wireCommands)
        wireCommands(*mainWindow);
    mainWindow->WriteWelcome();
    mainWindow->Show();
    // The warning comes after the window is shown; the second copy then goes on as the first.
    if (!firstInstance)
        backend.ShowMessageBox(nullptr, SecondCopyText, SecondCopyCaption,
                               platform::MbIconExclamation, false);
    mainWindow->SetAccelerators(resources::Accelerators());
}

} // namespace finvista
