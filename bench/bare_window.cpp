// The yardstick for the program's start: a bare Qt main window with what every such window has, a
// menu bar, an editor and a status bar, timed like the program (from the start of main to the
// first exposure of the window, on standard error). With --no-menu the window has the editor
// alone.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

class ExposeTimer : public QObject {
public:
    ExposeTimer() { timer.start(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            std::fprintf(stderr, "bare window shown after %lld ms\n",
                         static_cast<long long>(timer.elapsed()));
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QElapsedTimer timer;
};

} // namespace

int main(int argc, char* argv[]) {
    ExposeTimer exposeTimer;
    QApplication application(argc, argv);
    application.installEventFilter(&exposeTimer);
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit(&window));
    if (!application.arguments().contains(QStringLiteral("--no-menu"))) {
        window.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Ende"));
        window.statusBar();
    }
    window.show();
    return QApplication::exec();
}
