#include "platform/qt/qt_help_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace finvista::qt {

namespace {

constexpr int IndexContext = 0;
constexpr QChar WordJoiner(0x2060);

// A viewer whose copies leave out the word joiners that keep words whole.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QMimeData* createMimeDataFromSelection() const override {
        auto* data = new QMimeData;
        QString text = textCursor().selection().toPlainText();
        text.remove(WordJoiner);
        text.replace(QChar::Nbsp, QLatin1Char(' '));
        data->setText(text);
        return data;
    }
};

// Lines break at blanks only: a file name ("finvw.000"), a key ("Alt+X") or a figure stays on
// one line. Qt's line breaking would also break after a point or a hyphen inside a word, so a
// word joiner goes wherever it would.
void KeepWordsWhole(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        std::vector<int> joins;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
        for (int at = finder.toNextBoundary(); at > 0 && at < text.size();
             at = finder.toNextBoundary())
            if (!text[at - 1].isSpace() && !text[at].isSpace())
                joins.push_back(at);
        QTextCursor cursor(block);
        for (auto at = joins.rbegin(); at != joins.rend(); ++at) {
            cursor.setPosition(block.position() + *at);
            cursor.insertText(QString(WordJoiner));
        }
    }
}

} // namespace

HelpWindow::HelpWindow(Locator locate) : locate(std::move(locate)) {
}

HelpWindow::~HelpWindow() = default;

HelpWindow::Locator HelpWindow::DefaultLocator() {
    return [](const std::string& name) { return resources::FindHelpFile(name); };
}

void HelpWindow::WinHelp(platform::Window* owner, const std::string& file, int command,
                         std::uint32_t data) {
    asking = owner;
    switch (command) {
    case platform::HelpContext:
        Open(file);
        // Context numbers are 32-bit values; a number beyond int has no topic either way.
        Show(data > 0x7fffffffu ? -1 : static_cast<int>(data));
        break;
    case platform::HelpIndex:
        Open(file);
        Show(IndexContext);
        break;
    case platform::HelpQuit:
        if (window)
            window->close();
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
    if (window)
        return;
    // The viewer is a window of its own beside the program's windows, owned by none, so a modal
    // dialog, which blocks only the main window, leaves it usable.
    window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Finvista – Hilfe"));
    browser = new HelpBrowser(window.get());
    browser->setOpenLinks(false);
    // A word wider than the window is scrolled to, not split.
    browser->setWordWrapMode(QTextOption::WordWrap);
    window->setCentralWidget(browser);

    auto* tools = window->addToolBar(QStringLiteral("Navigation"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    back = tools->addAction(QStringLiteral("Zurück"));
    back->setShortcut(QKeySequence::Back);
    QObject::connect(back, &QAction::triggered, window.get(), [this] {
        if (current > 0)
            ShowPage(history[--current]);
        UpdateActions();
    });
    forward = tools->addAction(QStringLiteral("Vor"));
    forward->setShortcut(QKeySequence::Forward);
    QObject::connect(forward, &QAction::triggered, window.get(), [this] {
        if (current + 1 < history.size())
            ShowPage(history[++current]);
        UpdateActions();
    });
    QAction* index = tools->addAction(QStringLiteral("Index"));
    QObject::connect(index, &QAction::triggered, window.get(), [this] { Show(IndexContext); });

    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}) {
        auto* close = new QShortcut(keys, window.get());
        QObject::connect(close, &QShortcut::activated, window.get(), [this] { window->close(); });
    }
    QObject::connect(browser, &QTextBrowser::anchorClicked, window.get(), [this](const QUrl& url) {
        if (auto context = resources::ContextFromUrl(url.toString().toStdString()))
            Show(*context);
    });
    window->resize(560, 520);
    browser->setFocus();
    UpdateActions();
}

void HelpWindow::Show(int context) {
    // A new topic ends the way forward, as in a web browser.
    if (!history.empty())
        history.resize(current + 1);
    if (history.empty() || history.back() != context)
        history.push_back(context);
    current = history.size() - 1;
    ShowPage(context);
    UpdateActions();
    // Placed once shown, when its frame is known.
    const bool appearing = !window->isVisible();
    window->show();
    PlaceBesideNeighbour(asking, appearing);
    window->raise();
    window->activateWindow();
}

void HelpWindow::SetUnitName(const std::string& unit) {
    unitName = unit;
    if (browser != nullptr && !history.empty())
        ShowPage(history[current]);
}

void HelpWindow::ShowPage(int context) {
    const std::string html =
        context == IndexContext ? helpFile.IndexHtml() : helpFile.TopicHtml(context);
    browser->setHtml(
        QString::fromStdString(unitName.empty() ? html : resources::WithUnit(html, unitName)));
    KeepWordsWhole(*browser->document());
}

void HelpWindow::UpdateActions() {
    back->setEnabled(current > 0);
    forward->setEnabled(current + 1 < history.size());
}

void HelpWindow::PlaceBesideNeighbour(platform::Window* owner, bool appearing) {
    if (!neighbour)
        return;
    QWidget* target = neighbour(owner);
    if (!target || !target->isVisible())
        return;
    const QRect covered = target->frameGeometry();
    // A viewer that the user put somewhere stays there, unless it covers the window that asks.
    if (!appearing && !window->frameGeometry().intersects(covered))
        return;
    const QScreen* screen = target->screen();
    if (!screen)
        return;
    constexpr QSize Preferred(560, 520);
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QRect place = HelpWindowGeometry(covered, screen->availableGeometry(), Preferred + frame);
    window->resize(place.size() - frame);
    window->move(place.topLeft());
}

QRect HelpWindowGeometry(const QRect& target, const QRect& available, const QSize& preferred) {
    constexpr int Gap = 8;
    // Narrower or lower than this the viewer is of little use; it then rather covers the target.
    constexpr int MinimumWidth = 300;
    constexpr int MinimumHeight = 240;
    const QSize size = preferred.boundedTo(available.size());
    const int right = available.right() - target.right() - Gap;
    const int left = target.left() - available.left() - Gap;
    const int below = available.bottom() - target.bottom() - Gap;
    const int above = target.top() - available.top() - Gap;
    const int top = std::clamp(target.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - size.height()));
    const int startX = std::clamp(target.left(), available.left(),
                                  std::max(available.left(), available.right() + 1 - size.width()));

    auto onRight = [&](int width) {
        return QRect(target.right() + 1 + Gap, top, width, size.height());
    };
    auto onLeft = [&](int width) {
        return QRect(target.left() - Gap - width, top, width, size.height());
    };
    if (right >= size.width())
        return onRight(size.width());
    if (left >= size.width())
        return onLeft(size.width());
    if (std::max(right, left) >= MinimumWidth)
        return right >= left ? onRight(right) : onLeft(left);
    if (std::max(below, above) >= MinimumHeight) {
        const int height = std::min(size.height(), std::max(below, above));
        const int y = below >= above ? target.bottom() + 1 + Gap : target.top() - Gap - height;
        return QRect(startX, y, size.width(), height);
    }
    // No room beside the target: at the screen's edge on the side with the most room, so as
    // little of it as possible is covered.
    const int x = right >= left ? available.right() + 1 - size.width() : available.left();
    return QRect(x, top, size.width(), size.height());
}

} // namespace finvista::qt
