#include "platform/qt/qt_help_window.h"

#include <QTextBrowser>
#include <QUrl>

#include <utility>

namespace finvista::qt {

namespace {

constexpr int IndexContext = 0;

} // namespace

HelpWindow::HelpWindow(Locator locate) : locate(std::move(locate)) {
}

HelpWindow::~HelpWindow() = default;

HelpWindow::Locator HelpWindow::DefaultLocator() {
    return [](const std::string& name) { return resources::FindHelpFile(name); };
}

void HelpWindow::WinHelp(platform::Window* /*owner*/, const std::string& file, int command,
                         std::uint32_t data) {
    switch (command) {
    case platform::HelpContext:
        Open(file);
        // Context numbers are 32-bit values; a number beyond int has no topic either way.
        ShowPage(data > 0x7fffffffu ? -1 : static_cast<int>(data));
        break;
    case platform::HelpIndex:
        Open(file);
        ShowPage(IndexContext);
        break;
    case platform::HelpQuit:
        if (browser)
            browser->close();
        break;
    default:
        break;
    }
}

void HelpWindow::Open(const std::string& file) {
    // A file that could not be used is looked for again, so it can be put in place meanwhile.
    if (file != fileName || !helpFile.Available()) {
        helpFile = resources::HelpFile::Load(locate(file));
        fileName = file;
    }
    if (browser)
        return;
    // The viewer stands beside the program's windows like the old help program, owned by none.
    browser = std::make_unique<QTextBrowser>();
    browser->setWindowTitle(QStringLiteral("Finvista – Hilfe"));
    browser->setOpenLinks(false);
    browser->resize(560, 480);
    QObject::connect(browser.get(), &QTextBrowser::anchorClicked, browser.get(),
                     [this](const QUrl& url) {
                         if (auto context = resources::ContextFromUrl(url.toString().toStdString()))
                             ShowPage(*context);
                     });
}

void HelpWindow::ShowPage(int context) {
    browser->setHtml(QString::fromStdString(context == IndexContext ? helpFile.IndexHtml()
                                                                    : helpFile.TopicHtml(context)));
    browser->show();
    browser->raise();
    browser->activateWindow();
}

} // namespace finvista::qt
