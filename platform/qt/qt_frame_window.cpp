#include "platform/qt/qt_frame_window.h"

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_editor_widget.h"
#include "platform/qt/qt_fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace finvista::qt {

namespace {

// The editor shows 80 columns and 25 lines at its start size.
constexpr int StartColumns = 80;
constexpr int StartLines = 25;

// F1 in an open menu asks for help on the highlighted item; the menu then takes an Enter, which
// chooses the item (its command arrives as help) or opens a popup (no command arrives).
void PostEnter(QWidget* target) {
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}

// The help index, command 401 of the menu, for F1 outside the menu.
constexpr int HelpIndexCommand = 401;

// The menu bar puts the popups after a separator at its right end when its style says that it
// draws separators; this style says so and leaves everything else to the application's style.
class MenuBarStyle : public QProxyStyle {
public:
    explicit MenuBarStyle(const QString& key) : QProxyStyle(key) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DrawMenuBarSeparator)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

FrameWidget::FrameWidget(platform::FrameWindow& frame)
    : frame(frame), editor(new EditorWidget(this)), fileLink(new QLabel(this)) {
    setWindowTitle(QString::fromStdString(frame.Title()));
    editor->setFont(EditorFont());
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setTabChangesFocus(false);
    setCentralWidget(editor);
    editor->installEventFilter(this);
    statusBar()->setSizeGripEnabled(true);
    fileLink->setTextFormat(Qt::RichText);
    fileLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    fileLink->hide();
    statusBar()->addWidget(fileLink, 1);
    connect(fileLink, &QLabel::linkActivated, this, [this] {
        if (openFile)
            openFile();
    });
    menuBar()->installEventFilter(this);
    auto* menuBarStyle = new MenuBarStyle(QApplication::style()->name());
    menuBarStyle->setParent(menuBar());
    menuBar()->setStyle(menuBarStyle);

    PlaceOnScreen();

    // The menu is reached with F10, as the welcome text says.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const auto actions = menuBar()->actions();
        for (QAction* action : actions)
            if (action->menu() && action->isVisible()) {
                menuBar()->setActiveAction(action);
                return;
            }
    });
}

void FrameWidget::PlaceOnScreen() {
    const QFontMetrics metrics(editor->font());
    const int frameWidth =
        2 * editor->frameWidth() + 2 * static_cast<int>(editor->document()->documentMargin());
    QSize size(metrics.horizontalAdvance(QLatin1Char('0')) * StartColumns + frameWidth + 24,
               metrics.lineSpacing() * StartLines + frameWidth + 60);
    // On a small screen the window takes at most 85 % of the room beside the panels, which
    // leaves room for the window manager's frame, and it opens in the middle of that room.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        size = size.boundedTo(room.size() * 17 / 20);
        resize(size);
        move(room.center() - QPoint(size.width() / 2, size.height() / 2));
        return;
    }
    resize(size);
}

void FrameWidget::ShowFileLink(const QString& text, const QString& file,
                               std::function<void()> open) {
    statusBar()->clearMessage();
    openFile = std::move(open);
    fileLink->setText(
        text.toHtmlEscaped() +
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), file.toHtmlEscaped()));
    fileLink->setToolTip(QStringLiteral("Öffnet die Datei im PDF-Betrachter"));
    fileLink->show();
}

void FrameWidget::ClearStatus() {
    statusBar()->clearMessage();
    fileLink->hide();
    fileLink->clear();
    openFile = nullptr;
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    if (closing) {
        event->accept();
        return;
    }
    event->ignore();
    frame.OnCloseRequest();
}

bool FrameWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // With no menu open, F1 in the editor opens the help index.
        if (watched == editor) {
            if (static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier)
                return false;
            ClearStatus();
            frame.OnCommand(HelpIndexCommand);
            return true;
        }
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            frame.OnMenuHelpKey();
            PostEnter(menu);
            return true;
        }
        // The menu bar has the keyboard only while a popup title is highlighted without its popup.
        if (watched == menuBar() && menuBar()->activeAction()) {
            frame.OnMenuHelpKey();
            PostEnter(menuBar());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

FramePeer::FramePeer(Backend& backend, platform::FrameWindow& frame)
    : backend(backend), frame(frame), widget(std::make_unique<FrameWidget>(frame)),
      editControl(widget->Editor()) {
    backend.RegisterWidget(frame, widget.get());
}

FramePeer::~FramePeer() {
    backend.ForgetFrame(frame);
    backend.UnregisterWidget(frame);
}

void FramePeer::SetMenu(const platform::Menu& menu) {
    QMenuBar* bar = widget->menuBar();
    bar->clear();
    for (const auto& popup : menu.popups) {
        // A separator in the menu bar puts what follows at its right end.
        if (popup.rightAligned)
            bar->addSeparator();
        QMenu* qmenu = bar->addMenu(QString::fromStdString(popup.text));
        qmenu->installEventFilter(widget.get());
        for (const auto& item : popup.items) {
            if (item.separator) {
                qmenu->addSeparator();
                continue;
            }
            // QMenu shows what follows a tab as the item's shortcut text; the keys themselves
            // are the accelerators.
            QAction* action = qmenu->addAction(QString::fromStdString(item.text));
            const int id = item.id;
            QObject::connect(action, &QAction::triggered, widget.get(), [this, id] {
                widget->ClearStatus();
                frame.OnCommand(id);
            });
        }
    }
}

void FramePeer::SetAccelerators(const platform::AcceleratorTable& table) {
    for (const auto& entry : table.entries) {
        const QKeySequence keys(QString::fromStdString(entry.key), QKeySequence::PortableText);
        if (keys.isEmpty())
            continue;
        auto* shortcut = new QShortcut(keys, widget.get());
        shortcut->setContext(Qt::WindowShortcut);
        const int command = entry.command;
        QObject::connect(shortcut, &QShortcut::activated, widget.get(), [this, command] {
            widget->ClearStatus();
            frame.OnCommand(command);
        });
    }
}

namespace {

void SetProgramIcon(QWidget& widget) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/finvista-48.png"));
    icon.addFile(QStringLiteral(":/icons/finvista-256.png"));
    widget.setWindowIcon(icon);
}

// Gives the window its icon right after its first exposure (at once when it is already
// exposed).
class IconOnExposure : public QObject {
public:
    explicit IconOnExposure(QWidget& widget) : QObject(&widget), widget(widget) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, &widget, [this] {
                SetProgramIcon(widget);
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& widget;
};

void SetIconWhenShown(QWidget& widget) {
    QWindow* window = widget.windowHandle();
    if (window == nullptr || window->isExposed()) {
        SetProgramIcon(widget);
        return;
    }
    window->installEventFilter(new IconOnExposure(widget));
}

} // namespace

void FramePeer::SetIcon(const std::string& iconName) {
    // The program has one icon, "ICON_FINVW"; resource names are matched without regard to case.
    if (QString::fromStdString(iconName).compare(QStringLiteral("ICON_FINVW"),
                                                 Qt::CaseInsensitive) != 0)
        return;
    iconPending = !widget->isVisible();
    if (!iconPending)
        SetIconWhenShown(*widget);
}

void FramePeer::Show() {
    widget->show();
    if (iconPending) {
        iconPending = false;
        SetIconWhenShown(*widget);
    }
    widget->activateWindow();
    widget->Editor().setFocus();
}

void FramePeer::SetStatusText(const std::string& text) {
    widget->ClearStatus();
    widget->statusBar()->showMessage(QString::fromStdString(text));
}

std::string FramePeer::Geometry() const {
    return widget->saveGeometry().toBase64().toStdString();
}

void FramePeer::RestoreGeometry(const std::string& geometry) {
    const QByteArray::FromBase64Result bytes = QByteArray::fromBase64Encoding(
        QByteArray::fromStdString(geometry), QByteArray::AbortOnBase64DecodingErrors);
    // restoreGeometry refuses what is no saved geometry and brings a window that would stand
    // off the screens back onto one.
    if (bytes && !bytes.decoded.isEmpty())
        widget->restoreGeometry(bytes.decoded);
}

void FramePeer::Destroy() {
    widget->AllowClose();
    widget->close();
}

} // namespace finvista::qt
