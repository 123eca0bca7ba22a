// The program on Qt.
#include "platform/qt/qt_backend.h"
#include "platform/termination_signal.h"
#include "tools/command_line.h"
#include "tools/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

namespace {

// With FINVISTA_STARTUP_TIMING=1 the time from the start of main to the first exposure of the
// main window is written to standard error.
class StartupTimer : public QObject {
public:
    StartupTimer() { timer.start(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            std::fprintf(stderr, "finvista: main window shown after %lld ms\n",
                         static_cast<long long>(timer.elapsed()));
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QElapsedTimer timer;
};

bool StartupTimingWanted() {
    const char* value = std::getenv("FINVISTA_STARTUP_TIMING");
    return value && std::strcmp(value, "1") == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // --version and --help answer before Qt starts, so they need no display.
    if (const std::optional<int> exitCode = finvista::HandleCommandLine(argc, argv, std::cout))
        return *exitCode;
    StartupTimer startupTimer;
    // Caught from the start: a logout while the program starts ends it normally as well.
    const finvista::platform::TerminationSignals termination;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Finvista"));
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(finvista::ApplicationId.data(), finvista::ApplicationId.size()));
    if (StartupTimingWanted())
        application.installEventFilter(&startupTimer);
    finvista::qt::Backend backend(&termination);
    return finvista::RunProgram(backend).exitCode;
}
