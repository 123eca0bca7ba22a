// The fixture of the Qt tests: one QApplication, a fresh working folder per test, and a
// watchdog that fails the test and closes a window nobody expected instead of hanging.
#pragma once

#include "platform/qt/qt_backend.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

// Fontconfig keeps caches for the life of the process; the leak checker is not to count them.
extern "C" __attribute__((used)) inline const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace finvista::qt {

inline QApplication& TestApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "finvista-qt-test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own objects do not survive a QApplication that ends after main.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

// The Qt backend with the beeps recorded instead of sounded.
// Beeps are recorded, and no file is handed to the desktop's programs.
class TestBackend : public Backend {
public:
    void Beep(int control) override { beeps.push_back(control); }
    bool LaunchViewer(const QUrl& url) override {
        launched.push_back(url);
        return viewerInstalled;
    }
    std::vector<int> beeps;
    std::vector<QUrl> launched;
    bool viewerInstalled = true;
};

class QtFixture : public testing::Test {
protected:
    // The application exists before the members of a derived fixture are built.
    QtFixture() { TestApplication(); }

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        // The other-copy lock lives in the runtime folder; each test has its own.
        QDir(folder.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", folder.filePath(QStringLiteral("runtime")).toLocal8Bit());
        // The options file of the test's own, never the developer's.
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());

        watchdog.setInterval(WatchdogMilliseconds);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ADD_FAILURE() << "popup still open: " << popup->metaObject()->className();
                popup->close();
            }
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
                modal->close();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->done(QDialog::Rejected);
            } else {
                ADD_FAILURE() << "the test waited too long";
                QApplication::exit(1);
            }
        });
        watchdog.start();
    }

    void TearDown() override {
        watchdog.stop();
        QDir::setCurrent(previousFolder);
    }

    // Runs action on the next modal window as soon as it shows (a dialog or a message box run
    // by the code under test). A modal window already open when this is called does not count,
    // so a test inside a dialog can wait for the message box that the dialog opens.
    static void WhenModal(std::function<void(QWidget&)> action) {
        auto* timer = new QTimer;
        timer->setInterval(5);
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        const QPointer<QWidget> before = QApplication::activeModalWidget();
        QObject::connect(timer, &QTimer::timeout, [timer, action, started, before] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == before) {
                if (started->elapsed() > WatchdogMilliseconds)
                    timer->deleteLater();
                return;
            }
            timer->stop();
            timer->deleteLater();
            // Under load the window system may hand the new window the keyboard a little later;
            // the action types into it, so it waits until the window is active.
            if (!QTest::qWaitForWindowActive(modal))
                ADD_FAILURE() << "modal window never became active: "
                              << modal->windowTitle().toStdString();
            action(*modal);
        });
        timer->start();
    }

    // Lets queued events (posted keys, deferred layouts) arrive.
    static void ProcessEvents() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QTemporaryDir folder;

private:
    static constexpr int WatchdogMilliseconds = 15000;
    QString previousFolder;
    QTimer watchdog;
};

} // namespace finvista::qt
